/*
 * Keeps the lock state of items in the saved preferences, under each item's id. An item without a
 * video unlock counts as unlocked whatever is saved for it.
 */
#include "shell/locks/global_handler.h"

#include "foundation/saves/pref_manager.h"

bool GlobalHandler::IsItemLocked(const ILockable& item) {
  return item.GetLockDetails().hasVideoUnLock && PrefManager::IsLocked(item.Id());
}

void GlobalHandler::SetItemLocked(const ILockable& item, bool locked) {
  // Writes only when the requested state differs from the reported one.
  if (locked != IsItemLocked(item)) PrefManager::SetLocked(item.Id(), locked);
}

bool GlobalHandler::UnlockTheItemDirectly(const ILockable& item) {
  if (!item.GetLockDetails().preLocked) throw InvalidOperation(item.Id() + " is never locked");
  SetItemLocked(item, false);
  return true;
}

int GlobalHandler::WatchedVideoCountForItem(const ILockable& item) {
  return PrefManager::GetInt(item.Id() + "_Videos");
}
