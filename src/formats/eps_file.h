#pragma once

#include <string>

#include "board/go_board.h"
#include "platform/byte_stream.h"

namespace dolmira {

// Rebuilds an EPS diagram, read line by line from the stream's position to its end, as preset
// stones with their marks and labels. False, with nothing loaded, when the first two lines are
// not those of the converter that writes these diagrams. Zero bytes may only pad the end: a
// diagram with more after a zero byte throws ZeroByteError, the stones before it loaded.
bool LoadEpsStream(ZBadukTable& table, platform::ByteStream& stream);

// LoadEpsStream over the file `fileName`; throws platform::FileOpenError when it cannot be
// opened.
bool LoadEpsFile(ZBadukTable& table, const std::string& fileName);

}  // namespace dolmira
