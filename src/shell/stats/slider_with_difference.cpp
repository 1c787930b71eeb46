/*
 * Holds a value and its pending change, and sizes and places two images to show them. OnFrame
 * sends the stored progress through the same clamp and draw, so a new colour or maximum shows
 * without a further call.
 */
#include "shell/stats/slider_with_difference.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"

void SliderWithDifference::SetCurrentProgress(Progress progress) {
  // With a maximum of 10, a value of 8 and a gain of 5 keep the 8 and cut the gain to 2.
  if (progress.value + progress.difference > _maxValue) {
    progress.value = std::min(progress.value, _maxValue);
    progress.difference = _maxValue - progress.value;
  }
  progress.difference = std::max(progress.difference, -progress.value);
  // The cut figures are what is stored, so raising the maximum later does not bring back the lost
  // part.
  _currentProgress = progress;
  Draw();
}

void SliderWithDifference::Describe(Fields& fields) {
  fields.Add("_mainValImg", _mainValImg);
  fields.Add("_differenceValImg", _differenceValImg);
  fields.Add("_differenceTxt", _differenceTxt);
  fields.Add("_backgroundTransform", _backgroundTransform);
  fields.Add("_incrementColor", _incrementColor);
  fields.Add("_decrementColor", _decrementColor);
  fields.Add("_maxValue", _maxValue);
}

void SliderWithDifference::Draw() {
  const auto [value, difference] = _currentProgress;
  const Color color = difference > 0 ? _incrementColor : _decrementColor;
  _differenceTxt->GetGameObject().SetActive(difference != 0);
  _differenceTxt->SetText((difference > 0 ? "+" : "") + std::to_string(std::lrint(difference)));
  _differenceTxt->SetColor(color);
  _differenceValImg->GetGameObject().SetActive(difference != 0);
  _differenceValImg->SetColor(color);

  const float unit = _backgroundTransform->Size().x / _maxValue;
  RectTransform& bar = _mainValImg->GetRect();
  RectTransform& change = _differenceValImg->GetRect();
  bar.SetSizeDelta({value * unit, bar.SizeDelta().y});
  change.SetSizeDelta({std::abs(difference * unit), change.SizeDelta().y});
  // A value of 8 with a loss of 3 starts the change at 5 and ends it at 8; a gain starts at 8.
  change.SetAnchoredPosition(
      {(value + std::min(difference, 0.f)) * unit, change.AnchoredPosition().y});
}
