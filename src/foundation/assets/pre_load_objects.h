#pragma once

#include <vector>

#include "engine/assets/template.h"

namespace Zentar::Essentials::Infos {

/// The managers and shared panels that exist before the first scene loads.
class PreLoadObjects : public DataAsset {
 public:
  static Asset<PreLoadObjects> Default();
  /// Instantiates the listed templates, in order.
  static void Create();

 protected:
  void Describe(Fields& fields) override;

 private:
  std::vector<Template<>> _objects;
};

}  // namespace Zentar::Essentials::Infos
