#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// A bar with a gain drawn beyond its end, or a loss drawn inside it.
class SliderWithDifference : public Component {
 public:
  struct Progress {
    float value = 0;
    float difference = 0;
  };

  Color IncrementColor() const { return _incrementColor; }
  void SetIncrementColor(Color color) { _incrementColor = color; }
  Color DecrementColor() const { return _decrementColor; }
  void SetDecrementColor(Color color) { _decrementColor = color; }
  float MaxValue() const { return _maxValue; }
  void SetMaxValue(float value) { _maxValue = value; }

  Progress CurrentProgress() const { return _currentProgress; }
  /// The value, and its sum with the difference, are held to the bar.
  void SetCurrentProgress(Progress progress);

 protected:
  void Describe(Fields& fields) override;
  void OnFrame() override { SetCurrentProgress(_currentProgress); }

 private:
  void Draw();

  Ref<Image> _mainValImg;
  Ref<Image> _differenceValImg;
  Ref<Text> _differenceTxt;
  Ref<RectTransform> _backgroundTransform;
  Color _incrementColor{0, 1, 0};
  Color _decrementColor{1, 0, 0};
  float _maxValue = 1;
  Progress _currentProgress;
};
