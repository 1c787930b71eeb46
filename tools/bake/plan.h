#pragma once

#include <string>
#include <vector>

#include "bake/job.h"

namespace bake {

/// The jobs that a content folder asks for, and what is wrong with the sources that gave none.
struct Plan {
  std::vector<Job> jobs;
  std::vector<std::string> errors;
};

Plan PlanJobs(const Path& content);

}  // namespace bake
