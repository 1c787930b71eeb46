/*
 * Enters the weapon classes in the engine's component registry, each under a string that equals
 * its class name. The strings are literals, so renaming a class does not change its key, and
 * spellings such as AmericanRiffle or TriggerControllerWithSafty are part of the keys. A new
 * component needs its header included above and a line in the group it belongs to; the groups
 * largely follow the folders of the weapons directory. The calls do nothing but register, and no
 * line uses the result of another.
 */
#include "weapons/components.h"

#include "engine/scene/component_registry.h"
#include "weapons/ammunition/bullet.h"
#include "weapons/ammunition/bullet_provider_holder.h"
#include "weapons/ammunition/magazine_holder.h"
#include "weapons/belts/belt_box.h"
#include "weapons/belts/machine_gun_gun_auto_simulator.h"
#include "weapons/bolts/american_riffle_bolt_carrier.h"
#include "weapons/bolts/simple_bolt_carrier.h"
#include "weapons/bomb/bomb.h"
#include "weapons/catalogue/weapons_manager.h"
#include "weapons/effects/instant_slow.h"
#include "weapons/effects/markers.h"
#include "weapons/effects/special_effects_manager.h"
#include "weapons/guns/american_riffle.h"
#include "weapons/guns/pistol.h"
#include "weapons/launcher/rpg_gun_auto_simulator.h"
#include "weapons/parts/flash_light.h"
#include "weapons/parts/handle.h"
#include "weapons/parts/intractable_build_part_group.h"
#include "weapons/parts/simple_anim_handle.h"
#include "weapons/parts/simple_tap_intractable_gun_part.h"
#include "weapons/revolver/revolver_auto_simulator.h"
#include "weapons/saber/saber_display.h"
#include "weapons/shotgun/shell_tube.h"
#include "weapons/shotgun/shot_gun_auto_simulator.h"
#include "weapons/simulators/rifle_auto_simulators.h"
#include "weapons/sniper/sniper.h"
#include "weapons/sniper/sniper_auto_simulator.h"

void RegisterWeaponComponents() {
  // Variants of one kind get a key each, so two classes that differ in a single detail still need
  // two lines.
  RegisterComponent<Bullet2D>("Bullet2D");
  RegisterComponent<Bullet2DZVelocity>("Bullet2DZVelocity");
  RegisterComponent<Bullet3D>("Bullet3D");
  RegisterComponent<BulletKelTec2D>("BulletKelTec2D");
  RegisterComponent<BulletPKM>("BulletPKM");
  RegisterComponent<SimpleBulletProvider>("SimpleBulletProvider");
  RegisterComponent<SimpleBulletProviderHolder>("SimpleBulletProviderHolder");
  RegisterComponent<Magazine>("Magazine");
  RegisterComponent<MagazineHolder>("MagazineHolder");

  RegisterComponent<BeltBox>("BeltBox");
  RegisterComponent<BulletBelt>("BulletBelt");
  RegisterComponent<M249BulletBeltContent>("M249BulletBeltContent");
  RegisterComponent<M249BulletProviderHolder>("M249BulletProviderHolder");
  RegisterComponent<M249RiffleBulletGate>("M249RiffleBulletGate");
  RegisterComponent<MachineGun>("MachineGun");
  RegisterComponent<MachineGunBoltCarrier>("MachineGunBoltCarrier");
  RegisterComponent<MachineGunGunAutoSimulator>("MachineGunGunAutoSimulator");

  RegisterComponent<Ak47BoltCarrier>("Ak47BoltCarrier");
  RegisterComponent<SimpleBoltCarrier>("SimpleBoltCarrier");
  RegisterComponent<AmericanRiffleBoltCarrier>("AmericanRiffleBoltCarrier");

  RegisterComponent<Bomb>("Bomb");
  RegisterComponent<Saber>("Saber");
  RegisterComponent<SaberDisplay>("SaberDisplay");
  RegisterComponent<SaberLight>("SaberLight");

  // The manager is a component like the rest, because its catalogue is a described field that has
  // to be set on an object, and Validate insists on it.
  RegisterComponent<WeaponsManager>("WeaponsManager");

  // InstantSlow offers InstantDown and InstantUp as named actions, so a button can be wired to it
  // without code that knows the class.
  RegisterComponent<InstantSlow>("InstantSlow");
  RegisterComponent<MarkedObject>("MarkedObject");
  // Silencer has no fields and no methods of its own. Its presence on an object is all the
  // information it carries, so this key is the only thing that data needs to know of it.
  RegisterComponent<Silencer>("Silencer");
  RegisterComponent<SpecialEffectsManager>("SpecialEffectsManager");

  // Gun itself has no line here: it leaves GetGunShootType and GetSafetySwitch pure virtual, so it
  // cannot be instantiated. A class listed here has to implement both, as AmericanRiffle does.
  RegisterComponent<Ak47>("Ak47");
  RegisterComponent<AmericanRiffle>("AmericanRiffle");
  // Its header arrives through american_riffle.h, which holds a reference to the gate.
  RegisterComponent<AmericanRiffleBulletGate>("AmericanRiffleBulletGate");
  RegisterComponent<GunWithMagazineType>("GunWithMagazineType");
  RegisterComponent<Pistol>("Pistol");
  // Gun::Validate requires a reference to a ShootDetailsProvider.
  RegisterComponent<ShootDetailsProvider>("ShootDetailsProvider");

  RegisterComponent<Revolver>("Revolver");
  RegisterComponent<RevolverAutoSimulator>("RevolverAutoSimulator");
  RegisterComponent<RevolverBarrel>("RevolverBarrel");
  RegisterComponent<RevolverBulletProviderHolder>("RevolverBulletProviderHolder");
  RegisterComponent<RevolverHammerHolder>("RevolverHammerHolder");

  RegisterComponent<Sniper>("Sniper");
  RegisterComponent<SniperAutoSimulator>("SniperAutoSimulator");
  RegisterComponent<SniperBoltCarrier>("SniperBoltCarrier");

  RegisterComponent<ShellTube>("ShellTube");
  RegisterComponent<ShotGun>("ShotGun");
  RegisterComponent<ShotGunAutoSimulator>("ShotGunAutoSimulator");
  RegisterComponent<ShotGunHandleBoltCarrier>("ShotGunHandleBoltCarrier");

  RegisterComponent<Rocket>("Rocket");
  RegisterComponent<RocketProvider>("RocketProvider");
  RegisterComponent<RPGGun>("RPGGun");
  RegisterComponent<RPGGunAutoSimulator>("RPGGunAutoSimulator");
  RegisterComponent<RPGHammer>("RPGHammer");

  RegisterComponent<FlashLight>("FlashLight");
  RegisterComponent<Handle>("Handle");
  RegisterComponent<IntractableBuildPartGroup>("IntractableBuildPartGroup");
  // A gun may lack a SafetySwitch, and then IsOnSafe is false. A TriggerController is required by
  // Gun::Validate.
  RegisterComponent<SafetySwitch>("SafetySwitch");
  RegisterComponent<SimpleAnimHandle>("SimpleAnimHandle");
  RegisterComponent<SimpleTapIntractableGunPart>("SimpleTapIntractableGunPart");
  RegisterComponent<TriggerController>("TriggerController");
  RegisterComponent<TriggerControllerWithSafty>("TriggerControllerWithSafty");

  RegisterComponent<GunAutoSimulator>("GunAutoSimulator");
  RegisterComponent<Ak47GunAutoSimulator>("Ak47GunAutoSimulator");
  RegisterComponent<AmericanRiffleAutoSimulator>("AmericanRiffleAutoSimulator");
}
