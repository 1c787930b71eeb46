#pragma once

#include <nlohmann/json_fwd.hpp>

/// JSON that keeps the order of its keys, which is the order of children and of saved fields.
using Json = nlohmann::ordered_json;
