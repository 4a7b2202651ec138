/*
 * Installs the JPEG decoder and glyph rasterizer for the calling thread, and phrases the warning
 * for characters no font could draw.
 */
#include "drawing_tools.h"

#include <algorithm>

#include "platform/glyph_rasterizer.h"
#include "platform/image_decoder.h"
#include "render/builtin_pictures.h"
#include "text/codec.h"

namespace dolmira::cli {

DrawingTools::DrawingTools() {
  platform::InstallJpegDecoder(&jpeg_);
  render::LoadBuiltinPictures();
  platform::InstallGlyphRasterizer(&glyphs_);
}

DrawingTools::~DrawingTools() {
  // Both are set back to nullptr before the members are destroyed, in the reverse order of
  // installing.
  platform::InstallGlyphRasterizer(nullptr);
  platform::InstallJpegDecoder(nullptr);
}

std::string MissingFontWarning(const std::u16string& missing) {
  if (missing.empty()) return {};
  std::string shown;
  for (const char16_t c : missing)
    shown += (shown.empty() ? "" : " ") + text::Utf16ToUtf8(std::u16string(1, c));
  // These ranges lie in Unicode's Hangul Jamo, Hangul Compatibility Jamo and Hangul Syllables
  // blocks; a missing character in any of them adds the font package hint.
  const bool hangul = std::any_of(missing.begin(), missing.end(), [](char16_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0xAC00 && c <= 0xD7A3);
  });
  return "warning: no installed font has " + shown + "; drawn as boxes (install a font that " +
         "has them" + (hangul ? ", for Hangul the package fonts-nanum" : "") + ")";
}

}  // namespace dolmira::cli
