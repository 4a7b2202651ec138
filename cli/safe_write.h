#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace dolmira::cli {

// An output that was not written; the message says why. `exists` tells an output that was left
// alone because something stands at its path (and no replacing was asked for) from one that
// failed.
class WriteError : public std::runtime_error {
 public:
  WriteError(const std::string& message, bool exists)
      : std::runtime_error(message), exists_(exists) {}
  bool Exists() const { return exists_; }

 private:
  bool exists_;
};

// Whether something stands at `path` (a broken symbolic link included).
bool PathExists(const std::string& path);

// Writes `bytes` to `path` so that the file appears only when complete: the bytes go to a file
// without a name in the same folder, which is then given the name. An existing regular file is
// replaced only when `replace` is set; anything else at the path (a folder, a device, a symbolic
// link) is never touched. A failure leaves what stood at the path as it was and no partial file
// behind. Throws WriteError, whose message shows the path as ShownName does.
void WriteFileSafely(const std::string& path, std::string_view bytes, bool replace);

}  // namespace dolmira::cli
