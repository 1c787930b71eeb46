/*
 * Parses the keys of one animated property and blends them by time. The constructor takes the mode
 * from the property's prefix, then has `ReadValue` store one value for each key, so the indices in
 * a `Blend` of `_keys` also index `_numbers` or `_sprites`.
 */
#include "engine/animation/track.h"

#include "engine/assets/fields.h"

Track::Track(std::string objectPath, const std::string& property, const FieldReader& keys)
    : _objectPath(std::move(objectPath)), _place(keys.Place()) {
  if (property.starts_with('+')) _mode = Mode::Add;
  if (property.starts_with('*')) _mode = Mode::Multiply;
  _property = property.substr(_mode == Mode::Replace ? 0 : 1);

  _keys.Read(keys);
  for (size_t i = 0; i < _keys.Count(); ++i) {
    const int width = ReadValue(keys.At(i).At(1));
    // Width 0 marks a sprite, so this check also stops a track from mixing sprites and numbers,
    // which would put both arrays out of step with the keys.
    if (i > 0 && width != _width) keys.At(i).Fail("expected a value of the same form as the first");
    _width = width;
  }
}

Vec4 Track::NumbersAt(float time) const {
  const Keyframes::Blend blend = _keys.At(time);
  // A share of 0 keeps a switch at its `from` key, so it never takes a value between false and
  // true.
  return glm::mix(_numbers[blend.from], _numbers[blend.to], _isSwitch ? 0 : blend.share);
}

int Track::ReadValue(const FieldReader& value) {
  constexpr std::string_view kAxes = "xyzw";
  if (value.IsArray()) {
    if (value.Size() < 2 || value.Size() > kAxes.size()) value.Fail("expected 2 to 4 numbers");
    value.AsNumbers(kAxes.substr(0, value.Size()), &_numbers.emplace_back(0).x);
    return static_cast<int>(value.Size());
  }
  if (!value.IsString()) {
    _isSwitch = !value.IsNumber();
    _numbers.emplace_back(_isSwitch ? static_cast<float>(value.AsBool()) : value.AsFloat());
    return 1;
  }
  if (value.AsString().starts_with('#')) {
    const Color color = value.AsColor();
    _numbers.emplace_back(color.r, color.g, color.b, color.a);
    return 4;
  }
  _sprites.push_back(value.As<Asset<Sprite>>());
  return 0;
}
