/*
 * Builds the error that reports where a zero byte sits, and refuses a byte range whose first zero
 * byte has any nonzero byte after it.
 */
#include "formats/zero_byte_error.h"

#include <string>

namespace dolmira {

ZeroByteError::ZeroByteError(std::size_t offset)
    : std::runtime_error("a zero byte at offset " + std::to_string(offset) +
                         ", which no text record holds (the record would end there)"),
      offset_(offset) {}

void RefuseInnerZeroByte(std::string_view bytes, std::size_t base) {
  const std::size_t zero = bytes.find('\0');
  if (zero == std::string_view::npos) return;
  // Only zeros may follow the first zero: "ab\0\0" passes, while "a\0b" throws with offset base +
  // 1.
  if (bytes.find_first_not_of('\0', zero) != std::string_view::npos) {
    throw ZeroByteError(base + zero);
  }
}

}  // namespace dolmira
