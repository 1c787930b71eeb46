#include "weapons/shotgun/shell_tube.h"

#include "engine/assets/fields.h"
#include "weapons/require.h"

void ShellTube::Describe(Fields& fields) {
  SimpleBulletProvider::Describe(fields);
  fields.Add("_nextShell", _nextShell);
}

void ShellTube::Validate() {
  SimpleBulletProvider::Validate();
  Require(_nextShell, "_nextShell must be set");
  Require(MaxReloadableBullet() == MaxBullets(), "_maxReloadableBullet must equal _maxBullets");
}
