#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

class DrawQueue;

/// The base of every component that a camera sees while it is enabled.
class Renderer : public Component {
 public:
  /// Shared with all who were given it; null stands for the plain look of the renderer's kind.
  const Asset<Material>& GetMaterial() const { return _material; }
  void SetMaterial(Asset<Material> material) { _material = std::move(material); }

  /// Higher orders are drawn over lower ones, whatever their depth.
  int Order() const { return _order; }
  /// Counts up as renderers are made, and so settles ties in depth for good.
  uint64_t Serial() const { return _serial; }

  virtual void Enqueue(DrawQueue& queue) = 0;

 protected:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  const Material* MaterialOr(const Material& plain) const {
    return _material ? _material.get() : &plain;
  }

 private:
  static inline uint64_t _made = 0;

  Asset<Material> _material;
  int _order = 0;
  uint64_t _serial = _made++;
};
