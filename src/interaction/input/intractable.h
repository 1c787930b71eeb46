#pragma once

class IInteractionProvider;

/// Something that listens to a provider of drags and can be switched off.
class IIntractable {
 public:
  virtual ~IIntractable() = default;

  virtual void SetInteractionProvider(IInteractionProvider* provider) = 0;
  virtual bool IsInInteraction() const = 0;
  virtual bool EnableInteraction() const = 0;
  virtual void SetEnableInteraction(bool enable) = 0;
};
