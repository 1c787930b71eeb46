/*
 * Switches on the look whose index is the heading in whole degrees modulo the number of looks: 130
 * degrees with 4 looks gives index 2.
 */
#include "bounce/objects/look_by_heading.h"

#include "engine/assets/fields.h"

namespace Game::Bounce {

void LookByHeading::Describe(Fields& fields) { fields.Add("_looks", _looks); }

void LookByHeading::OnCreate() {
  if (_looks.empty()) return;
  const auto degrees = static_cast<size_t>(ToEuler(GetTransform().Rotation()).y);
  _looks[degrees % _looks.size()]->SetActive(true);
}

}  // namespace Game::Bounce
