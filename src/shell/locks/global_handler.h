#pragma once

#include "foundation/items/lockable.h"

/// Knows which items are locked, and records unlocks.
namespace GlobalHandler {

bool IsItemLocked(const ILockable& item);
void SetItemLocked(const ILockable& item, bool locked);
/// Throws for an item that does not start locked.
bool UnlockTheItemDirectly(const ILockable& item);
int WatchedVideoCountForItem(const ILockable& item);

}  // namespace GlobalHandler
