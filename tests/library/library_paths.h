#pragma once

#include <string>

namespace dolmira::test {

// A file of the project's samples/ folder.
inline std::string SamplePath(const std::string& name) {
  return std::string(DOLMIRA_SAMPLES_DIR) + "/" + name;
}

}  // namespace dolmira::test
