#pragma once

#include "weapons/ammunition/bullet_provider.h"

/// A shotgun's tube, which shows its next shell for as long as it has one.
class ShellTube : public SimpleBulletProvider {
 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnLateFrame() override { _nextShell->SetActive(CurrentBullets() > 0); }

 private:
  Ref<GameObject> _nextShell;
};
