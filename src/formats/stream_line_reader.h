#pragma once

#include <cstdint>
#include <string>

#include "platform/byte_stream.h"

namespace dolmira {

// Reads a stream line by line, from the stream's position when it is made. A line is at most
// 2048 bytes, up to a zero byte or the end of the stream (both left unread) or an LF (read). The
// line ends at its first CR; bytes from the CR to the LF are dropped, and the next line starts
// at start + line length + 1 if a CR was met + 1 if the line ended at an LF within its 2048
// bytes. Whatever it reads of the stream beyond the next line's start it keeps, and it looks at
// each byte after a CR only once, so a whole stream takes time in proportion to its length. The
// stream is left wherever the reader read up to.
class StreamLineReader {
 public:
  explicit StreamLineReader(platform::ByteStream& stream);

  void ReadLine(std::string& line);
  // Where the next line starts, in bytes from the start of the stream.
  std::int64_t Position() const { return position_; }

 private:
  // The byte at `at` (not before the next line's start); 0 past the end of the stream.
  unsigned char ByteAt(std::int64_t at);
  // Whether an LF comes at or after `from` and before `limit`, with no zero byte or end of the
  // stream before it.
  bool LfBefore(std::int64_t from, std::int64_t limit);

  platform::ByteStream& stream_;
  std::string kept_;        // the bytes read from the stream, from keptStart_ on
  std::int64_t keptStart_;  // where kept_ starts in the stream
  bool ended_ = false;      // the stream gave no more bytes than kept_ holds
  std::int64_t position_;
  // Bytes from the last search for an LF: none of [searched from, stopAt_) is an LF or a zero
  // byte; when stopKnown_, the byte at stopAt_ is one of them (an LF when stopIsLf_).
  std::int64_t stopAt_;
  bool stopKnown_ = false;
  bool stopIsLf_ = false;
};

}  // namespace dolmira
