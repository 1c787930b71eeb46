#pragma once

#include "foundation/panels/panel.h"

/// Holds the panels that serve every scene: loading, settings and the pop-up.
class SharedUIManager : public Core::SingletonUIManager<SharedUIManager> {};
