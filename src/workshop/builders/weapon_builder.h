#pragma once

#include "weapons/builder.h"
#include "workshop/builders/part_builder.h"

/// Gives each new copy of a weapon its saved dressing, and saves every change at once.
class WeaponBuilder : public Game::MonoBehaviour, public IBuilder {
 public:
  Weapon* GetWeapon() const { return _weapon; }
  std::vector<Build::PartBuilder*> Builders() const override {
    return {_builders.begin(), _builders.end()};
  }
  Event<>& SkinUpdated() override { return _skinUpdated; }
  static std::string GetSaveForBuilder(const std::string& id);

 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  void OnUpdated(Build::IPartBuilder& builder);

  std::vector<Ref<Build::PartBuilder>> _builders;
  Ref<Weapon> _weapon;
  Event<> _skinUpdated;
};
