/*
 * Decodes the four shared board pictures the first time any getter asks and hands out references
 * to that single copy. Shared keeps them in a function-local static that std::call_once fills from
 * Decode. The JPEG background goes through the decoder installed at that moment, and the three
 * bitmaps go through ReadBmp over the embedded resource bytes.
 */
#include "render/builtin_pictures.h"

#include <mutex>

#include "platform/image_decoder.h"
#include "render/bmp_reader.h"
#include "render/resources.h"

namespace dolmira::render {
namespace {

struct Pictures {
  platform::Bitmap wood;
  platform::Bitmap back;
  platform::Bitmap black_stone;
  platform::Bitmap white_stone;
};

Pictures Decode() {
  Pictures p;
  // A missing decoder only leaves p.back empty. A bad bitmap resource makes ReadBmp throw BmpError
  // out of call_once, which leaves the flag unset, so the next caller decodes again.
  LoadJpegResource(p.back, kJpgBlank);
  p.wood = ReadBmp(ResourceBytes(kBmpTableWood));
  p.black_stone = ReadBmp(ResourceBytes(kBmpStoneBlack));
  p.white_stone = ReadBmp(ResourceBytes(kBmpStoneWhite));
  return p;
}

// Decoded once by whichever thread asks first; read-only for every thread afterwards.
const Pictures& Shared() {
  static std::once_flag decoded;
  static Pictures pictures;
  std::call_once(decoded, [] { pictures = Decode(); });
  return pictures;
}

}  // namespace

void LoadBuiltinPictures() {
  Shared();
}

const platform::Bitmap& WoodBitmap() {
  return Shared().wood;
}

const platform::Bitmap& BackBitmap() {
  return Shared().back;
}

const platform::Bitmap& BlackStoneBitmap() {
  return Shared().black_stone;
}

const platform::Bitmap& WhiteStoneBitmap() {
  return Shared().white_stone;
}

bool LoadJpegResource(platform::Bitmap& bitmap, std::string_view name) {
  const std::span<const std::uint8_t> bytes = ResourceBytes(name);
  // An unknown name yields an empty span, so the decoder is never asked to decode zero bytes.
  if (!bytes.empty() && platform::CurrentJpegDecoder().Decode(bytes, bitmap)) return true;
  bitmap = platform::Bitmap();
  return false;
}

}  // namespace dolmira::render
