/*
 * Reads copy at most the bytes left and seeks clamp to [0, Size], so the position never passes the
 * end and reading there returns 0.
 */
#include "platform/memory_stream.h"

#include <algorithm>
#include <cstring>

namespace dolmira::platform {

std::size_t MemoryStream::Read(void* dst, std::size_t n) {
  const std::size_t count = std::min(n, bytes_.size() - position_);
  if (count > 0) std::memcpy(dst, bytes_.data() + position_, count);
  position_ += count;
  return count;
}

void MemoryStream::Seek(std::int64_t position) {
  position_ = static_cast<std::size_t>(std::clamp<std::int64_t>(position, 0, Size()));
}

}  // namespace dolmira::platform
