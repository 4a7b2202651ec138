#pragma once

#include <string>

#include "native/freetype_glyphs.h"
#include "native/jpeg_decoder.h"

namespace dolmira::cli {

// What pictures need on the thread that draws them: a JPEG decoder for the wood and FreeType's
// glyphs for the numbers and labels, installed for the calling thread while the object lives.
// The first one made also decodes the built-in pictures.
class DrawingTools {
 public:
  DrawingTools();
  ~DrawingTools();
  DrawingTools(const DrawingTools&) = delete;
  DrawingTools& operator=(const DrawingTools&) = delete;

  // The characters this thread's pictures asked for that no installed font has.
  const std::u16string& MissingCharacters() const { return glyphs_.MissingCharacters(); }

 private:
  native::LibJpegDecoder jpeg_;
  native::FreeTypeGlyphRasterizer glyphs_;
};

// The warning for characters no installed font has (UTF-16), naming the package to install;
// empty when none is missing.
std::string MissingFontWarning(const std::u16string& missing);

}  // namespace dolmira::cli
