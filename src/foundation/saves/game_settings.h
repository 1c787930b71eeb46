/*
 * Reads and writes four on/off preferences through `PrefManager`, keeping no copy here. The getter
 * and setter of a switch must use the same key text. Until a value is stored, shake-to-fire and
 * smoke read as on, vibration and unlimited ammo as off.
 */
#pragma once

#include "foundation/saves/pref_manager.h"

/// The four switches of the settings panel.
namespace GameSettings {

inline bool EnableShakeToFire() { return PrefManager::GetBool("EnableShakeToFire", true); }
inline bool EnableVibration() { return PrefManager::GetBool("EnableVibration", false); }
inline bool EnableSmokeFX() { return PrefManager::GetBool("EnableSmokeFX", true); }
inline bool EnableUnlimitedAmmo() { return PrefManager::GetBool("EnableUnlimitedAmmo", false); }

inline void SetEnableShakeToFire(bool on) { PrefManager::SetBool("EnableShakeToFire", on); }
inline void SetEnableVibration(bool on) { PrefManager::SetBool("EnableVibration", on); }
inline void SetEnableSmokeFX(bool on) { PrefManager::SetBool("EnableSmokeFX", on); }
inline void SetEnableUnlimitedAmmo(bool on) { PrefManager::SetBool("EnableUnlimitedAmmo", on); }

}  // namespace GameSettings
