/*
 * Returns the version string that the build defines as DOLMIRA_VERSION.
 */
#include "dolmira/version.h"

namespace dolmira {

const char* version() {
  return DOLMIRA_VERSION;
}

}  // namespace dolmira
