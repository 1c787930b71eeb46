/*
 * Draws one weapon filter as a tab: the model picks the icon and the object's name, and selection
 * switches an effect and the icon's colour.
 */
#include "shell/menu/gun_filter_tab.h"

#include "engine/assets/fields.h"

namespace Game::UI {

void GunFilterTab::SetSelected(bool selected) {
  _selectedEffect->SetActive(selected);
  _image->SetColor(selected ? _selectedIconColor : Color{});
}

void GunFilterTab::SetModel(const WeaponFilterOption& model) {
  // Names the object after its filter, for example "Tab_All".
  GetGameObject().SetName("Tab_" + model.Name());
  _image->SetSprite(IconFor(model));
  _model = model;
}

void GunFilterTab::Describe(Fields& fields) {
  Tab::Describe(fields);
  fields.Add("_selectedEffect", _selectedEffect);
  fields.Add("_image", _image);
  fields.Add("_selectedIconColor", _selectedIconColor);
  fields.Add("_icons", _icons);
}

void GunFilterTab::OptionAndIcon::Describe(Fields& fields) {
  fields.Add("type", type);
  fields.Add("icon", icon);
  fields.Add("isAll", isAll);
}

// The first matching entry wins. For the "All" filter the gun type is ignored on both sides;
// without a match the result is null.
Asset<Sprite> GunFilterTab::IconFor(const WeaponFilterOption& option) const {
  for (const OptionAndIcon& entry : _icons) {
    if (entry.isAll == option.IsAll() && (entry.isAll || entry.type == option.GetGunType()))
      return entry.icon;
  }
  return nullptr;
}

}  // namespace Game::UI
