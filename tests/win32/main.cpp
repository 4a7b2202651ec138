// The Windows backend's test program, run under Wine: the platform services without a display,
// and with --windowed (under an X server) the control's windows. Prints "N passed, M failed" and
// exits with 1 when a check failed. --pictures FOLDER writes screenshots of the panel and of a
// user board window there.
#include <cstdio>
#include <cstring>
#include <string>

#include "check.h"
#include "render/builtin_pictures.h"
#include "win32_platform.h"

namespace dolmira::win32::test {

Tally& Results() {
  static Tally tally;
  return tally;
}

void CheckTimers(Win32Platform& platform);
void CheckGlyphs(Win32Platform& platform);
void CheckCentredGlyphs();
void CheckJpeg();
void CheckText();
void CheckSound(Win32Platform& platform);
void CheckHostedPanel(const std::string& pictures);
void CheckMessageBox(Win32Platform& platform);
void CheckClipboard(Win32Platform& platform);

}  // namespace dolmira::win32::test

int main(int argc, char** argv) {
  using namespace dolmira::win32;
  bool windowed = false;
  std::string pictures;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--windowed") == 0) windowed = true;
    if (std::strcmp(argv[i], "--pictures") == 0 && i + 1 < argc) pictures = argv[++i];
  }
  Win32Platform platform;
  dolmira::render::LoadBuiltinPictures();
  test::CheckText();
  test::CheckTimers(platform);
  test::CheckGlyphs(platform);
  test::CheckCentredGlyphs();
  test::CheckJpeg();
  test::CheckSound(platform);
  if (windowed) {
    test::CheckHostedPanel(pictures);
    test::CheckMessageBox(platform);
    test::CheckClipboard(platform);
  }
  const test::Tally& tally = test::Results();
  std::printf("%s: %d passed, %d failed\n", windowed ? "windowed" : "headless", tally.passed,
              tally.failed);
  return tally.failed == 0 ? 0 : 1;
}
