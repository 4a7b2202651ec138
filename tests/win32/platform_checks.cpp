// Checks of the platform services that need no display: timers, text, JPEG, sound.
#include <algorithm>
#include <memory>

#include "check.h"
#include "platform/builtin_glyphs.h"
#include "platform/glyph_rasterizer.h"
#include "platform/image_decoder.h"
#include "render/resources.h"
#include "text/codec.h"
#include "wide_text.h"
#include "win32_platform.h"

namespace dolmira::win32::test {

void CheckTimers(Win32Platform& platform) {
  auto fast = platform.CreateTimer();
  auto never = platform.CreateTimer();
  int fastTicks = 0, neverTicks = 0;
  fast->SetInterval(10);
  fast->SetOnTimer([&] { ++fastTicks; });
  never->SetOnTimer([&] { ++neverTicks; });
  never->SetInterval(0);  // an interval of 0 never ticks, even enabled
  never->SetEnabled(true);
  CHECK(platform.RunningTimers() == 0);  // the fast one is still disabled
  fast->SetEnabled(true);
  CHECK(platform.RunningTimers() == 1);
  CHECK(PumpUntil([&] { return fastTicks >= 3; }));
  CHECK(neverTicks == 0);
  // A timer that stops itself from its tick ticks no more.
  fast->SetOnTimer([&] {
    ++fastTicks;
    fast->SetEnabled(false);
  });
  const int before = fastTicks;
  CHECK(PumpUntil([&] { return fastTicks > before; }));
  CHECK(!fast->Enabled());
  CHECK(platform.RunningTimers() == 0);
  never.reset();
  fast.reset();
  CHECK(platform.RunningTimers() == 0);
}

void CheckGlyphs(Win32Platform& platform) {
  CHECK(!platform.BuiltinGlyphs());
  platform::GlyphRasterizer& gdi = platform::CurrentGlyphRasterizer();
  CHECK(dynamic_cast<platform::BuiltinGlyphRasterizer*>(&gdi) == nullptr);
  const platform::TextMask digit = gdi.Rasterize({"Arial", 12, 0}, "8");
  CHECK(!digit.Blank());
  // The box is the font's cell: taller than the character height by the internal leading.
  CHECK(digit.boxHeight > 12 && digit.boxHeight < 20);
  CHECK(digit.boxWidth > 3 && digit.boxWidth < 12);
  // The mask lies inside the box (a digit has no overhang).
  CHECK(digit.left >= 0 && digit.top >= 0 && digit.left + digit.width <= digit.boxWidth &&
        digit.top + digit.height <= digit.boxHeight);
  // Ink at full coverage somewhere (the mask is the drawing, not a blank or faint copy).
  CHECK(std::any_of(digit.coverage.begin(), digit.coverage.end(),
                    [](std::uint8_t c) { return c == 255; }));
  const platform::TextMask wide = gdi.Rasterize({"Arial", 12, 12}, "88");
  CHECK(wide.boxWidth > 2 * digit.boxWidth);
  const platform::TextMask korean =
      gdi.Rasterize({text::Utf8ToCp949("굴림"), 13, 0}, text::Utf8ToCp949("가"));
  CHECK(!korean.Blank() && korean.boxWidth >= 10);
  CHECK(gdi.Rasterize({"Arial", 0, 0}, "8").boxWidth == 0);
  CHECK(gdi.Rasterize({"Arial", 12, 0}, "").boxWidth == 0);
  CHECK(gdi.Rasterize({"Arial", 5000, 0}, "8").boxWidth == 0);
  // The test switch selects the built-in glyphs, and back.
  platform.UseBuiltinGlyphs(true);
  CHECK(dynamic_cast<platform::BuiltinGlyphRasterizer*>(&platform::CurrentGlyphRasterizer()));
  platform.UseBuiltinGlyphs(false);
  CHECK(&platform::CurrentGlyphRasterizer() == &gdi);
}

void CheckJpeg() {
  platform::Bitmap picture;
  const auto bytes = render::ResourceBytes(render::kJpgBlank);
  CHECK(platform::CurrentJpegDecoder().Decode(bytes, picture));
  CHECK(picture.Width() == 100 && picture.Height() == 80);
  // The tile is a light picture, not black (a decoder that gave up would leave zeros).
  long long sum = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      sum += platform::GreenOf(picture.Pixel(x, y));
  CHECK(sum / (100 * 80) > 100);
  const std::uint8_t garbage[] = {0xFF, 0xD8, 0xFF, 0x00, 1, 2, 3};
  CHECK(!platform::CurrentJpegDecoder().Decode(garbage, picture));
  CHECK(picture.Empty());
}

void CheckText() {
  const std::string korean = text::Utf8ToCp949("사용자 기보");
  CHECK(WideOf(korean) == L"\uC0AC\uC6A9\uC790 \uAE30\uBCF4");
  CHECK(Cp949Of(WideOf(korean)) == korean);
  CHECK(Cp949Of(L"\u00E9") == "?");  // a character code page 949 lacks
  CHECK(FileNameOf(L"\u00E9.sgf") == "\xC3\xA9.sgf");
}

void CheckSound(Win32Platform& platform) {
  // Asynchronous: the call returns while the click plays (or at once without a sound device);
  // an unknown name is ignored.
  platform.PlaySoundAsync(render::kWavSetStone);
  platform.PlaySoundAsync("NO_SUCH_SOUND");
  CHECK(render::ResourceBytes(render::kWavSetStone).size() > 44);
}

}  // namespace dolmira::win32::test
