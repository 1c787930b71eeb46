#pragma once

#include <string>
#include <vector>

/// The ids of the catalogue's guns, in its order, read from the baked catalogue without an engine,
/// so that a suite can make one test of each gun. The suite then keeps the guns of its kind.
std::vector<std::string> CatalogueGunIds();
