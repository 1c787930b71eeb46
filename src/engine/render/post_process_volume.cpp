/*
 * Keeps the enabled volumes in a set and answers with the largest chromatic aberration among them.
 */
#include "engine/render/post_process_volume.h"

#include "engine/assets/fields.h"
#include "engine/scene/enabled_set.h"

float PostProcessVolume::CurrentChromaticAberration() {
  // Volumes do not add up: 0.3 and 0.5 give 0.5, and with none enabled the result is 0.
  float strongest = 0;
  EnabledSet<PostProcessVolume>::ForEach([&](const PostProcessVolume& volume) {
    strongest = std::max(strongest, volume._chromaticAberration);
  });
  return strongest;
}

void PostProcessVolume::Describe(Fields& fields) {
  fields.Add("chromaticAberration", _chromaticAberration);
}

void PostProcessVolume::OnEnable() { EnabledSet<PostProcessVolume>::Add(*this); }
void PostProcessVolume::OnDisable() { EnabledSet<PostProcessVolume>::Remove(*this); }
