/*
 * Keeps renderers in the enabled set while they are enabled, and describes the fields they share.
 */
#include "engine/render/renderer.h"

#include "engine/assets/fields.h"
#include "engine/scene/enabled_set.h"

void Renderer::Describe(Fields& fields) {
  fields.Add("material", _material);
  fields.Add("order", _order);
}

void Renderer::OnEnable() { EnabledSet<Renderer>::Add(*this); }
void Renderer::OnDisable() { EnabledSet<Renderer>::Remove(*this); }
