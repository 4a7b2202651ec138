#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace dolmira {

// A text record held a zero byte with more of the record after it. The readers of text records
// stop at a zero byte, so reading on would cut the record there without a word: such a record
// is refused instead. Zero bytes that only pad the end of a file lose nothing and are no error.
class ZeroByteError : public std::runtime_error {
 public:
  explicit ZeroByteError(std::size_t offset);

  // The position of the zero byte from the start of the record, counted from 0.
  std::size_t Offset() const { return offset_; }

 private:
  std::size_t offset_;
};

// Throws ZeroByteError for the first zero byte of `bytes` that has another byte than a zero
// byte after it; `base` is added to the offset it reports.
void RefuseInnerZeroByte(std::string_view bytes, std::size_t base = 0);

}  // namespace dolmira
