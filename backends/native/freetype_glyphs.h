#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/glyph_rasterizer.h"

namespace dolmira::native {

// FreeType or fontconfig could not start.
class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The font file a face name leads to.
struct ResolvedFace {
  std::string file;
  int index = 0;
  // The family name the font gives itself first (UTF-8); empty when nothing was found.
  std::string family;
};

// Glyphs drawn by FreeType from the fonts fontconfig finds. An instance keeps its own FreeType
// library and fontconfig configuration and is used by one thread at a time: a program that
// draws on several threads gives each thread its own instance.
//
// A face name (code page 949) is matched by family through fontconfig's substitution rules, with
// Korean as the language, regular weight and upright slant: "Arial" finds its metric-compatible
// face, "굴림" and unknown names a Korean sans face. Characters the face lacks come from the
// face fontconfig matches for the same name when Hangul is required. Characters neither face has
// are drawn as the face's missing glyph (a box) and remembered, so that a program can say which
// font to install. Where fontconfig finds no face at all, the built-in glyphs draw the text.
//
// Sizes follow the platform's font of a given character height: for a scalable face the
// character height (cell height without internal leading) is the em, so the em is `height`
// pixels; the cell height is the face's Windows ascent plus descent (or its horizontal header's
// when it has no OS/2 table) at that em, each rounded. A requested average width stretches the
// glyphs horizontally by averageWidth / natural average width, the natural one being the
// frequency-weighted width of the face's lowercase letters and space at that em (the OS/2
// xAvgCharWidth where the table's version defines it so). Glyphs are hinted and drawn with grey
// levels: narrowed move numbers stay legible that way where two-level glyphs merge their strokes,
// and the browser draws its text smoothed too. They advance by whole pixels, without kerning, as
// the platform's plain text output does.
class FreeTypeGlyphRasterizer : public platform::GlyphRasterizer {
 public:
  // Starts nothing yet: FreeType and fontconfig's configuration, whose loading costs more than
  // reading a record, start on the first call below that needs a font, so a program that never
  // draws text never pays for them. That call throws FontError when either cannot start.
  FreeTypeGlyphRasterizer();
  ~FreeTypeGlyphRasterizer() override;
  FreeTypeGlyphRasterizer(const FreeTypeGlyphRasterizer&) = delete;
  FreeTypeGlyphRasterizer& operator=(const FreeTypeGlyphRasterizer&) = delete;

  // An empty mask when the height is not positive, the text is empty, no font is found, the
  // height or the em width is over 4096 pixels or the mask would exceed 2^24 pixels.
  // Throws FontError when the fonts cannot start.
  platform::TextMask Rasterize(const platform::FontSpec& font, std::string_view text) override;
  // Renders each character of the line once and lays into the mask only the glyphs that reach
  // the window, so a line far wider than its window costs little more than its characters.
  platform::TextMask RasterizeCentred(const platform::FontSpec& font, std::string_view text,
                                      int width) override;

  // The face `face` (code page 949) resolves to.
  ResolvedFace Resolve(const std::string& face);
  // The face the characters come from that the face of `face` lacks.
  ResolvedFace ResolveFallback(const std::string& face);

  // The characters asked for so far that no face found had, each once, in the order met.
  const std::u16string& MissingCharacters() const;

 private:
  struct Impl;
  // The fonts, started on first use.
  Impl& Started();
  std::unique_ptr<Impl> impl_;
};

}  // namespace dolmira::native
