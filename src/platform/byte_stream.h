#pragma once

#include <cstddef>
#include <cstdint>

namespace dolmira::platform {

// A seekable stream of bytes with a current position, as the file readers use it.
class ByteStream {
 public:
  virtual ~ByteStream() = default;

  // Copies up to `n` bytes from the current position into `dst` and moves past them; returns
  // how many were copied, fewer than `n` only at the end of the stream.
  virtual std::size_t Read(void* dst, std::size_t n) = 0;

  // The current position, in bytes from the start of the stream.
  virtual std::int64_t Position() const = 0;

  // Moves to `position`; a position before the start or after the end is clamped to 0..Size().
  virtual void Seek(std::int64_t position) = 0;

  // The number of bytes in the stream.
  virtual std::int64_t Size() const = 0;
};

}  // namespace dolmira::platform
