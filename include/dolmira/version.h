#pragma once

#include "dolmira/export.h"

namespace dolmira {

// The library's version, "major.minor.patch".
DOLMIRA_API const char* version();

}  // namespace dolmira
