#pragma once

#include <string>

namespace dolmira::cli {

// The bytes of the record file at `path`, read through one descriptor: the file is opened once,
// without waiting (a named pipe never blocks the open), and what that descriptor names is what
// is read. Anything but a regular file (a pipe, a device, a folder) is refused before a byte is
// read, and a file above the readers' 64 MB is refused with the core's FileTooLargeError, at
// most 64 MB and one byte being read to tell. Throws std::runtime_error saying why; only the
// core's error names the file again.
std::string ReadInputFile(const std::string& path);

// Standard input's bytes, up to 64 MB; throws std::runtime_error when it holds more.
std::string ReadStandardInput();

}  // namespace dolmira::cli
