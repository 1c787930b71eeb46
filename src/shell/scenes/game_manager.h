#pragma once

#include <string>

#include "engine/shared.h"
#include "foundation/bases/singleton.h"

class Weapon;

namespace SceneNames {
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kBuild = "Build";
inline constexpr const char* kBounce = "Bounce";
}  // namespace SceneNames

/// The weapon that the menu lends to the workshop.
struct BuildLoadGunDetails {
  std::string weaponId;
  Ref<Weapon> TransferWeapon;
};

/// The gun that the mini-game is played with.
struct BounceLoadDetails {
  std::string gunId = "TOLV_1";
};

/// Carries what one scene hands to the next, and takes the game's requests for scene loads.
class GameManager : public Singleton<GameManager> {
 public:
  /// The weapon that the workshop hands back.
  struct MenuLoadDetails {
    Ref<Weapon> TransferWeapon;
  };

  static const BuildLoadGunDetails& GetBuildLoadGunDetails() {
    return Shared<BuildLoadGunDetails>();
  }
  static void SetBuildLoadGunDetails(BuildLoadGunDetails details) {
    Shared<BuildLoadGunDetails>() = std::move(details);
  }
  static const MenuLoadDetails& MenuDetails() { return Shared<MenuLoadDetails>(); }
  static void SetMenuDetails(MenuLoadDetails details) { Shared<MenuLoadDetails>() = details; }
  static const BounceLoadDetails& GetBounceLoadDetails() { return Shared<BounceLoadDetails>(); }
  static void SetBounceLoadDetails(BounceLoadDetails details) {
    Shared<BounceLoadDetails>() = std::move(details);
  }

  /// Loads it as the only scene. Without `forceDismiss` the loading panel ends on its button.
  static void LoadScene(const std::string& scene, bool forceDismiss);
  /// Loads the menu with the workshop beside it.
  static void LoadGame(bool forceDismiss);
  static void LoadBounce(const std::string& gunId);
  /// Loads the workshop as the only scene, without the loading panel.
  static void LoadBuildScene(const std::string& weaponId);
  static void LoadBuildScene();
};
