/*
 * Swaps the caption for an explanation on a tap, and puts the usual text back after a pause.
 */
#include "services/ads/placeholder_link.h"

#include "engine/assets/fields.h"
#include "engine/routines/waits.h"

namespace {
constexpr float kExplanationTime = 2.5f;
}

void PlaceholderLink::Describe(Fields& fields) {
  Button::Describe(fields);
  fields.Add("_caption", _caption);
  fields.Add("_tappedText", _tappedText);
}

void PlaceholderLink::OnClicked() {
  // Without this, an earlier tap's routine would restore the caption too soon. Taps at 0 and 2
  // seconds keep the explanation until 4.5.
  StopAllRoutines();
  StartRoutine(Explain());
  Button::OnClicked();
}

Routine PlaceholderLink::Explain() {
  _caption->SetText(_tappedText);
  co_await Seconds(kExplanationTime);
  _caption->SetText(_usualText);
}
