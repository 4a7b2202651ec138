/*
 * Looks pictures up by their exact file bytes, in the order they were added; the first entry that
 * matches wins.
 */
#include "web_jpeg.h"

#include <algorithm>

namespace dolmira::web {

void PredecodedJpegDecoder::Add(std::vector<std::uint8_t> bytes, platform::Bitmap picture) {
  entries_.push_back({std::move(bytes), std::move(picture)});
}

bool PredecodedJpegDecoder::Decode(std::span<const std::uint8_t> bytes, platform::Bitmap& picture) {
  for (const Entry& entry : entries_) {
    // The four-iterator form also compares lengths, so a prefix of a stored file does not match.
    if (std::equal(bytes.begin(), bytes.end(), entry.bytes.begin(), entry.bytes.end())) {
      picture = entry.picture;
      return true;
    }
  }
  // Bytes that were never added leave an empty bitmap and report failure.
  picture = platform::Bitmap();
  return false;
}

}  // namespace dolmira::web
