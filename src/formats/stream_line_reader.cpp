/*
 * Reads a byte stream line by line through a buffer filled in 512-byte blocks. Once 4096 bytes
 * before the next line's start have gathered, they are dropped. ReadLine asks ByteAt for each byte
 * and, at a CR, calls LfBefore. LfBefore keeps where its last scan stopped, so a later search
 * resumes there instead of scanning again. ByteAt gives 0 past the end, so the end of the stream
 * stops a line just as a zero byte does.
 */
#include "formats/stream_line_reader.h"

namespace dolmira {
namespace {

constexpr std::int64_t kMaxLineBytes = 2048;
constexpr std::size_t kBlockSize = 512;
// Bytes before the next line's start are dropped once this many have gathered.
constexpr std::int64_t kDropAfter = 4096;

}  // namespace

StreamLineReader::StreamLineReader(platform::ByteStream& stream)
    : stream_(stream), keptStart_(stream.Position()), position_(keptStart_), stopAt_(keptStart_) {}

unsigned char StreamLineReader::ByteAt(std::int64_t at) {
  while (!ended_ && at >= keptStart_ + static_cast<std::int64_t>(kept_.size())) {
    // Only bytes before position_ go, since no caller asks for one before the next line's start.
    // Waiting for 4096 of them keeps the erase from running on every block.
    if (position_ - keptStart_ >= kDropAfter) {
      kept_.erase(0, static_cast<std::size_t>(position_ - keptStart_));
      keptStart_ = position_;
    }
    const std::size_t had = kept_.size();
    kept_.resize(had + kBlockSize);
    const std::size_t got = stream_.Read(kept_.data() + had, kBlockSize);
    kept_.resize(had + got);
    // A block that comes back short ends the stream for the reader.
    ended_ = got < kBlockSize;
  }
  const std::int64_t offset = at - keptStart_;
  if (offset >= static_cast<std::int64_t>(kept_.size())) return 0;
  return static_cast<unsigned char>(kept_[static_cast<std::size_t>(offset)]);
}

bool StreamLineReader::LfBefore(std::int64_t from, std::int64_t limit) {
  // What an earlier search found still holds from `from` on: lines only move forward.
  if (stopAt_ < from) {
    // A scan that stopped before `from` says nothing about the bytes after it, so it starts again
    // at `from`.
    stopAt_ = from;
    stopKnown_ = false;
  }
  while (!stopKnown_ && stopAt_ < limit) {
    const unsigned char c = ByteAt(stopAt_);
    if (c == '\0' || c == '\n') {
      stopKnown_ = true;
      stopIsLf_ = c == '\n';
    } else {
      ++stopAt_;
    }
  }
  // False when a zero byte or the end of the stream comes first, or when the scan reaches `limit`
  // first.
  return stopKnown_ && stopIsLf_ && stopAt_ < limit;
}

void StreamLineReader::ReadLine(std::string& line) {
  line.clear();
  const std::int64_t start = position_;
  const std::int64_t limit = start + kMaxLineBytes;
  bool crMet = false;
  bool lfMet = false;
  for (std::int64_t at = start; at < limit; ++at) {
    const unsigned char c = ByteAt(at);
    if (c == '\0') break;
    if (c == '\n') {
      lfMet = true;
      break;
    }
    if (c == '\r') {
      crMet = true;
      lfMet = LfBefore(at + 1, limit);
      break;
    }
    line.push_back(static_cast<char>(c));
  }
  // For "ab\r\ncd", the line is "ab", LfBefore finds the LF at 3, and the next line starts at 0 +
  // 2 + 1 + 1 = 4.
  position_ = start + static_cast<std::int64_t>(line.size()) + (crMet ? 1 : 0) + (lfMet ? 1 : 0);
}

}  // namespace dolmira
