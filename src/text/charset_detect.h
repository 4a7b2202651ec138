#pragma once

#include <string_view>

#include "text/charsets.h"

namespace dolmira::text {

// The charset that `text` (the texts of a record, without a header naming their charset) is
// most likely written in, `home` being the one its format usually has:
// - UTF-8 when the text is well-formed UTF-8 (pure ASCII gives `home`);
// - else, of the charsets that decode the whole text, the one under which most of its
//   characters are the common ones of its language: Hangul syllables of KS X 1001 for code page
//   949, the hanzi of GB2312 for GBK, kana and kanji for Shift_JIS. A tie goes to `home`, then
//   to code page 949, GBK and Shift_JIS in that order;
// - `home` when none decodes it.
// Korean text in EUC-KR is also well-formed GB2312 whose characters are all common hanzi, so
// it counts as much for both; such a tie is why `home` matters.
Charset DetectCharset(std::string_view text, Charset home);

}  // namespace dolmira::text
