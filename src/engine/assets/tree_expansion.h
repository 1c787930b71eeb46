#pragma once

#include "engine/assets/field_reader.h"

/// An object's JSON with every "extends" merged in, parameter filled and "repeat" made.
Json ExpandTree(const FieldReader& source);
