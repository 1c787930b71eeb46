/*
 * Declares the tab that a TabGroup can create for a WeaponFilterOption. The group hands over the
 * model untyped, and TabOf casts it back before SetModel sees it.
 */
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "shell/menu/filter_option.h"
#include "shell/menu/tab.h"

namespace Game::UI {

/// The tab of one weapon filter, which shows that filter's icon.
class GunFilterTab : public TabOf<WeaponFilterOption> {
 public:
  // The effect object's own active flag is the selection state; there is no separate field to keep
  // in step.
  bool Selected() const override { return _selectedEffect->ActiveSelf(); }
  void SetSelected(bool selected) override;
  const WeaponFilterOption& Model() const override { return _model; }
  void SetModel(const WeaponFilterOption& model) override;

 protected:
  void Describe(Fields& fields) override;

 private:
  struct OptionAndIcon {
    GunType type = GunType::Handguns;
    Asset<Sprite> icon;
    // When set, the entry serves the "All" filter and its type is not looked at.
    bool isAll = false;

    void Describe(Fields& fields);
  };

  Asset<Sprite> IconFor(const WeaponFilterOption& option) const;

  Ref<GameObject> _selectedEffect;
  Ref<Image> _image;
  Color _selectedIconColor;
  std::vector<OptionAndIcon> _icons;
  WeaponFilterOption _model;
};

}  // namespace Game::UI
