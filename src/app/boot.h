#pragma once

#include <string>

/// Makes every component class of the engine and the game known to content.
void RegisterAllComponents();

/// Puts a local stand-in behind every outside service that the running engine still lacks.
void InstallStandIns();

/// Starts the game in the running engine: in its first scene, or in `scene` if one is named.
void BootGame(const std::string& scene = "");
