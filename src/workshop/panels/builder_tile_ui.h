/*
 * Holds an item and a lock flag that change only through their setters, each of which calls an
 * empty hook for derived tiles to override. A press is merely passed on as an event; the tile
 * unlocks nothing itself.
 */
#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "workshop/builders/part_builder.h"

/// Shows one item of a builder.
class BuilderTileUI : public Component {
 public:
  Event<BuilderTileUI&> UnlockClicked;

  Ref<Build::IBuilderItem> Item() const { return _item; }
  void SetItem(Build::IBuilderItem* item);
  bool Locked() const { return _locked; }
  void SetLocked(bool locked);

  void OnClickUnlocked() { UnlockClicked.Raise(*this); }

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  virtual void OnUpdateLockedState() {}
  virtual void OnUpdateItem() {}

  std::vector<Ref<GameObject>> lockedEffects;

 private:
  Ref<Build::IBuilderItem> _item;
  bool _locked = false;
};
