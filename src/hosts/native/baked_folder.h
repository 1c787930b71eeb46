#pragma once

#include <string>

/// The folder of baked content with that name, beside the running program or beside a folder above
/// it. Throws when there is none.
std::string FindBakedFolder(const std::string& name);
