/*
 * Ties a bullet provider to a visible next shell, and refuses settings under which one reload
 * could not fill the tube: with 8 as `_maxBullets`, a limit of 6 fails.
 */
#include "weapons/shotgun/shell_tube.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "weapons/require.h"

void ShellTube::Describe(Fields& fields) {
  SimpleBulletProvider::Describe(fields);
  fields.Add("_nextShell", _nextShell);
}

void ShellTube::Validate() {
  SimpleBulletProvider::Validate();
  Require(_nextShell, "_nextShell must be set");
  // A reload fills the whole tube.
  Require(MaxReloadableBullet() == MaxBullets(), "_maxReloadableBullet",
          fmt::format("must equal the tube's _maxBullets, {}, not {}", MaxBullets(),
                      MaxReloadableBullet()));
}
