#pragma once

#include <string>
#include <utility>

#include "platform/byte_stream.h"

namespace dolmira::platform {

// A byte stream over a byte string it owns; it starts at position 0.
class MemoryStream : public ByteStream {
 public:
  explicit MemoryStream(std::string bytes) : bytes_(std::move(bytes)) {}

  std::size_t Read(void* dst, std::size_t n) override;
  std::int64_t Position() const override { return static_cast<std::int64_t>(position_); }
  void Seek(std::int64_t position) override;
  std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }

  // The stream's bytes.
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  std::size_t position_ = 0;
};

}  // namespace dolmira::platform
