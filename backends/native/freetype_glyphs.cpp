#include "native/freetype_glyphs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include "platform/builtin_glyphs.h"
#include "text/codec.h"

namespace dolmira::native {
namespace {

using platform::FontSpec;
using platform::TextMask;

constexpr int kMaxHeight = 4096;
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 24;

// Fontconfig keeps process-wide state (its object names, the default language) that it fills in
// lazily without a lock a race detector can see; rasterizers on separate threads therefore ask
// it one at a time. They ask only when they meet a face name first, so the lock costs nothing
// while drawing.
std::mutex& FontconfigLock() {
  static std::mutex lock;
  return lock;
}

// Asks fontconfig for the face of `family` (UTF-8), optionally one that has Hangul.
ResolvedFace Match(FcConfig* config, const std::string& family, bool hangul) {
  const std::lock_guard<std::mutex> fontconfig(FontconfigLock());
  FcPattern* pattern = FcPatternCreate();
  if (!family.empty()) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  }
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ko"));
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  if (hangul) {
    FcCharSet* chars = FcCharSetCreate();
    FcCharSetAddChar(chars, 0xAC00);
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcCharSetDestroy(chars);
  }
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  ResolvedFace found;
  if (!match) return found;
  FcChar8* file = nullptr;
  FcChar8* name = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
    found.file = reinterpret_cast<const char*>(file);
    found.family = reinterpret_cast<const char*>(name);
    FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
  }
  FcPatternDestroy(match);
  return found;
}

// The face's ascent and descent in font units, by the Windows metrics where it has them.
std::pair<int, int> AscentDescent(FT_Face face) {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    return {os2->usWinAscent, os2->usWinDescent};
  }
  return {face->ascender, -face->descender};
}

// How often the lowercase letters and the space occur in English text, per thousand.
constexpr std::pair<char, int> kLetterWeights[] = {
    {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14},
    {'h', 42}, {'i', 63}, {'j', 3},  {'k', 6},  {'l', 35},  {'m', 20}, {'n', 56},
    {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49}, {'s', 56},  {'t', 71}, {'u', 31},
    {'v', 10}, {'w', 18}, {'x', 3},  {'y', 18}, {'z', 2},   {' ', 166}};

// The face's natural average character width in font units: the width of the lowercase letters
// and the space weighted by their frequency. Before its version 3 the OS/2 table stated exactly
// that; from version 3 on it averages all glyphs, which differs between faces with equal letter
// widths (the metric-compatible face for "Arial" states 1187 where the letters give 904), so
// there the letters' advances are weighed here. 0 when the face states nothing usable.
double NaturalAverageUnits(FT_Face face) {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const bool stated = os2 && os2->version != 0xFFFF && os2->xAvgCharWidth > 0;
  if (stated && os2->version < 3) return os2->xAvgCharWidth;
  std::int64_t sum = 0;
  for (const auto& [letter, weight] : kLetterWeights) {
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(letter));
    FT_Fixed advance = 0;
    if (index == 0 || FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance) != 0) {
      return stated ? os2->xAvgCharWidth : 0.0;
    }
    sum += advance * weight;
  }
  return static_cast<double>(sum / 1000);
}

// The em width in 26.6 pixels that gives `font` its average width on a face whose natural
// average width is `naturalUnits`; the em height when the natural width is asked for or the
// face's is unknown.
FT_F26Dot6 EmWidth(FT_Face face, double naturalUnits, const FontSpec& font) {
  if (font.averageWidth <= 0 || naturalUnits <= 0) {
    return static_cast<FT_F26Dot6>(font.height) * 64;
  }
  return std::lround(64.0 * font.averageWidth * face->units_per_EM / naturalUnits);
}

// p / q rounded half away from zero, q > 0.
int ScaleUnits(int units, int pixels, int unitsPerEm) {
  return static_cast<int>(std::lround(static_cast<double>(units) * pixels / unitsPerEm));
}

// One rendered glyph, placed relative to the line's box.
struct PlacedGlyph {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

// The glyph in the slot as coverage 0..255 (an embedded bitmap may have two levels), placed at pen
// position `penX` on a line whose baseline lies `ascent` pixels below the box top.
PlacedGlyph Place(const FT_GlyphSlot slot, int penX, int ascent) {
  const FT_Bitmap& bitmap = slot->bitmap;
  PlacedGlyph glyph;
  glyph.left = penX + slot->bitmap_left;
  glyph.top = ascent - slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
  for (int y = 0; y < glyph.height; ++y) {
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < glyph.width; ++x) {
      const int value = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                            ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255
                            : row[x] * 255 / std::max(1, bitmap.num_grays - 1);
      glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] =
          static_cast<std::uint8_t>(value);
    }
  }
  return glyph;
}

// The glyphs laid into one mask; empty when it would be too large.
TextMask Compose(const std::vector<PlacedGlyph>& glyphs, int boxWidth, int boxHeight) {
  TextMask mask;
  mask.boxWidth = boxWidth;
  mask.boxHeight = boxHeight;
  int left = 0, top = 0, right = 0, bottom = 0;
  bool any = false;
  for (const PlacedGlyph& g : glyphs) {
    if (g.width == 0 || g.height == 0) continue;
    left = any ? std::min(left, g.left) : g.left;
    top = any ? std::min(top, g.top) : g.top;
    right = any ? std::max(right, g.left + g.width) : g.left + g.width;
    bottom = any ? std::max(bottom, g.top + g.height) : g.top + g.height;
    any = true;
  }
  if (!any) return mask;
  if (static_cast<std::int64_t>(right - left) * (bottom - top) > kMaxPixels) return TextMask();
  mask.left = left;
  mask.top = top;
  mask.width = right - left;
  mask.height = bottom - top;
  mask.coverage.assign(static_cast<std::size_t>(mask.width) * mask.height, 0);
  for (const PlacedGlyph& g : glyphs) {
    for (int y = 0; y < g.height; ++y) {
      for (int x = 0; x < g.width; ++x) {
        std::uint8_t& to = mask.coverage[static_cast<std::size_t>(g.top - top + y) * mask.width +
                                         (g.left - left + x)];
        to = std::max(to, g.coverage[static_cast<std::size_t>(y) * g.width + x]);
      }
    }
  }
  return mask;
}

// The faces of one line at the size its font asks for, with the box's ascent and descent.
struct LineFont {
  FT_Face primary = nullptr;
  FT_Face fallback = nullptr;
  int height = 0;
  int ascent = 0;
  int descent = 0;
  FT_F26Dot6 emWidth = 0;
};

// One character rendered: its glyph placed at pen position 0, and the advance it takes.
struct RenderedChar {
  bool drawn = false;    // false: the glyph failed to render and takes no place
  bool missing = false;  // neither face has the character; its missing glyph is drawn
  PlacedGlyph glyph;
  FT_Pos advance = 0;
};

// The line font of `font` drawn with `primary` (or `fallback` for the characters it lacks);
// none when the font cannot draw a line.
std::optional<LineFont> OpenLineFont(FT_Face primary, FT_Face fallback, double naturalUnits,
                                     const FontSpec& font) {
  if (!primary) primary = fallback;
  if (!primary) return std::nullopt;
  LineFont line{primary, fallback, font.height};
  const auto [ascentUnits, descentUnits] = AscentDescent(primary);
  line.ascent = ScaleUnits(ascentUnits, font.height, primary->units_per_EM);
  line.descent = ScaleUnits(descentUnits, font.height, primary->units_per_EM);
  line.emWidth = EmWidth(primary, naturalUnits, font);
  if (line.emWidth <= 0 || line.emWidth > FT_F26Dot6{kMaxHeight} * 64) return std::nullopt;
  return line;
}

RenderedChar RenderChar(const LineFont& line, char16_t c) {
  FT_Face face = line.primary;
  FT_UInt index = FT_Get_Char_Index(line.primary, c);
  if (index == 0 && line.fallback && line.fallback != line.primary) {
    const FT_UInt other = FT_Get_Char_Index(line.fallback, c);
    if (other != 0) {
      face = line.fallback;
      index = other;
    }
  }
  RenderedChar rendered;
  rendered.missing = index == 0;
  if (FT_Set_Char_Size(face, line.emWidth, static_cast<FT_F26Dot6>(line.height) * 64, 72, 72) ==
          0 &&
      FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0 &&
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
    rendered.drawn = true;
    rendered.glyph = Place(face->glyph, 0, line.ascent);
    rendered.advance = face->glyph->advance.x;
  }
  return rendered;
}

// The pixel column where a glyph at pen position `pen` (26.6) starts its advance.
int PenPixels(FT_Pos pen) {
  return static_cast<int>((pen + 32) >> 6);
}

}  // namespace

struct FreeTypeGlyphRasterizer::Impl {
  // The two faces a face name leads to; either may be null when no font file was found.
  struct Faces {
    FT_Face primary = nullptr;
    FT_Face fallback = nullptr;
    // The natural average width of the face that sizes the line, in its font units.
    double naturalUnits = 0;
  };

  FT_Library library = nullptr;
  FcConfig* config = nullptr;
  std::u16string missing;
  platform::BuiltinGlyphRasterizer builtin;  // for text no face can draw
  std::map<std::pair<std::string, int>, FT_Face> opened;
  std::map<std::string, Faces> byName;

  ~Impl() {
    for (auto& [where, face] : opened) {
      if (face) FT_Done_Face(face);
    }
    if (library) FT_Done_FreeType(library);
    if (config) {
      const std::lock_guard<std::mutex> fontconfig(FontconfigLock());
      FcConfigDestroy(config);
    }
  }

  FT_Face Open(const ResolvedFace& where) {
    if (where.file.empty()) return nullptr;
    const auto key = std::make_pair(where.file, where.index);
    const auto it = opened.find(key);
    if (it != opened.end()) return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(library, where.file.c_str(), where.index, &face) != 0 ||
        !FT_IS_SCALABLE(face)) {
      if (face) FT_Done_Face(face);
      face = nullptr;
    }
    opened.emplace(key, face);
    return face;
  }

  const Faces& FacesOf(const std::string& name) {
    const auto it = byName.find(name);
    if (it != byName.end()) return it->second;
    const std::string family = text::Cp949ToUtf8(name);
    Faces faces;
    faces.primary = Open(Match(config, family, false));
    faces.fallback = Open(Match(config, family, true));
    if (FT_Face sizing = faces.primary ? faces.primary : faces.fallback) {
      faces.naturalUnits = NaturalAverageUnits(sizing);
    }
    return byName.emplace(name, faces).first->second;
  }

  void NoteMissing(const RenderedChar& rendered, char16_t c) {
    if (rendered.missing && missing.find(c) == std::u16string::npos) missing += c;
  }
};

FreeTypeGlyphRasterizer::FreeTypeGlyphRasterizer() : impl_(std::make_unique<Impl>()) {}

FreeTypeGlyphRasterizer::~FreeTypeGlyphRasterizer() = default;

FreeTypeGlyphRasterizer::Impl& FreeTypeGlyphRasterizer::Started() {
  if (impl_->config) return *impl_;
  if (!impl_->library && FT_Init_FreeType(&impl_->library) != 0) {
    impl_->library = nullptr;
    throw FontError("FreeType cannot start");
  }
  {
    const std::lock_guard<std::mutex> fontconfig(FontconfigLock());
    impl_->config = FcInitLoadConfigAndFonts();
  }
  if (!impl_->config) throw FontError("fontconfig cannot load its configuration");
  return *impl_;
}

ResolvedFace FreeTypeGlyphRasterizer::Resolve(const std::string& face) {
  return Match(Started().config, text::Cp949ToUtf8(face), false);
}

ResolvedFace FreeTypeGlyphRasterizer::ResolveFallback(const std::string& face) {
  return Match(Started().config, text::Cp949ToUtf8(face), true);
}

const std::u16string& FreeTypeGlyphRasterizer::MissingCharacters() const {
  return impl_->missing;
}

TextMask FreeTypeGlyphRasterizer::Rasterize(const FontSpec& font, std::string_view text) {
  if (font.height <= 0 || font.height > kMaxHeight || text.empty()) return TextMask();
  Impl& impl = Started();
  const Impl::Faces& faces = impl.FacesOf(font.face);
  if (!faces.primary && !faces.fallback) return impl.builtin.Rasterize(font, text);
  const std::optional<LineFont> line =
      OpenLineFont(faces.primary, faces.fallback, faces.naturalUnits, font);
  if (!line) return TextMask();

  std::vector<PlacedGlyph> glyphs;
  FT_Pos pen = 0;
  for (const char16_t c : text::Cp949ToUtf16(text)) {
    RenderedChar rendered = RenderChar(*line, c);
    impl.NoteMissing(rendered, c);
    if (!rendered.drawn) continue;
    glyphs.push_back(std::move(rendered.glyph));
    glyphs.back().left += PenPixels(pen);
    pen += rendered.advance;
  }
  return Compose(glyphs, PenPixels(pen), line->ascent + line->descent);
}

TextMask FreeTypeGlyphRasterizer::RasterizeCentred(const FontSpec& font, std::string_view text,
                                                   int width) {
  if (font.height <= 0 || font.height > kMaxHeight || text.empty()) return TextMask();
  Impl& impl = Started();
  const Impl::Faces& faces = impl.FacesOf(font.face);
  if (!faces.primary && !faces.fallback) return impl.builtin.RasterizeCentred(font, text, width);
  const std::optional<LineFont> line =
      OpenLineFont(faces.primary, faces.fallback, faces.naturalUnits, font);
  if (!line) return TextMask();

  // Each character is rendered once, as Rasterize renders it, and placed wherever it occurs.
  std::unordered_map<char16_t, RenderedChar> rendered;
  const auto render = [&](char16_t c) -> const RenderedChar& {
    const auto found = rendered.find(c);
    if (found != rendered.end()) return found->second;
    const RenderedChar& made = rendered.emplace(c, RenderChar(*line, c)).first->second;
    impl.NoteMissing(made, c);
    return made;
  };

  const std::u16string characters = text::Cp949ToUtf16(text);
  FT_Pos pen = 0;
  for (const char16_t c : characters) {
    const RenderedChar& r = render(c);
    if (r.drawn) pen += r.advance;
  }
  const FT_Pos boxWidth = (pen + 32) >> 6;
  if (boxWidth > std::numeric_limits<int>::max()) return TextMask();
  const int from = -platform::CentredBoxLeft(width, static_cast<int>(boxWidth));
  const int to = from + width;

  // Only the glyphs that reach the window are laid into the mask.
  std::vector<PlacedGlyph> glyphs;
  pen = 0;
  for (const char16_t c : characters) {
    const RenderedChar& r = render(c);
    if (!r.drawn) continue;
    const std::int64_t left = ((pen + 32) >> 6) + r.glyph.left;
    if (left < to && left + r.glyph.width > from) {
      glyphs.push_back(r.glyph);
      glyphs.back().left = static_cast<int>(left);
    }
    pen += r.advance;
  }
  return platform::CutColumns(
      Compose(glyphs, static_cast<int>(boxWidth), line->ascent + line->descent), from, to);
}

}  // namespace dolmira::native
