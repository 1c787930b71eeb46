/*
 * Registers each light while it is enabled, and turns the current one into the lighting values
 * that a pass carries.
 */
#include "engine/render/mesh/directional_light.h"

#include "engine/assets/fields.h"
#include "engine/scene/enabled_set.h"

const DirectionalLight* DirectionalLight::Current() {
  const DirectionalLight* last = nullptr;
  // Every light is visited and the last one wins, so the choice rests on the order in which the
  // set visits them.
  EnabledSet<DirectionalLight>::ForEach([&](const DirectionalLight& light) { last = &light; });
  return last;
}

Lighting DirectionalLight::GetLighting() const {
  return {GetTransform().Forward(), _color, _ambient};
}

void DirectionalLight::Describe(Fields& fields) {
  fields.Add("color", _color);
  fields.Add("ambient", _ambient);
  fields.Add("shadowColor", _shadowColor);
  fields.Add("shadowBlur", _shadowBlur);
  fields.Add("floorHeight", _floorHeight);
}

void DirectionalLight::OnEnable() { EnabledSet<DirectionalLight>::Add(*this); }
void DirectionalLight::OnDisable() { EnabledSet<DirectionalLight>::Remove(*this); }
