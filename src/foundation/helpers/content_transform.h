#pragma once

#include "engine/assets/fields.h"

/// Tells where the things put into its object belong.
class ContentTransform : public Component {
 public:
  Ref<Transform> Content() const { return _contentParent; }

 protected:
  void Describe(Fields& fields) override { fields.Add("_contentParent", _contentParent); }

 private:
  Ref<Transform> _contentParent;
};
