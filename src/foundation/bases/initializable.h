#pragma once

/// Something with a one-time initialisation, which may take several frames.
class IInitializable {
 public:
  virtual bool Initialized() const = 0;
  virtual void Init() = 0;

 protected:
  ~IInitializable() = default;
};

namespace InitializableExtensions {

inline void InitIfNotAlready(IInitializable& initializable) {
  if (!initializable.Initialized()) initializable.Init();
}

}  // namespace InitializableExtensions
