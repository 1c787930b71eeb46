#pragma once

#include "engine/assets/field_reader.h"

/// An object's JSON with every "extends" merged in and every parameter filled.
Json ExpandTree(const FieldReader& source);
