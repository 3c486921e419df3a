/*
 * Finds a picture's size in its header and keeps it together with the untouched file bytes. Decode
 * tries PNG, then JPEG, and gives null when neither yields a positive size. Pixel data is not
 * examined, so a result promises a readable header and no more.
 */
#include "social/legacy/SocialPictureFile.h"


namespace SocialPictureFile {

namespace {

// The caller must have checked that at + width lies within the bytes.
uint32_t BigEndian(const std::vector<uint8_t>& b, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i) value = (value << 8) | b[at + i];
  return value;
}

bool ReadPng(const std::vector<uint8_t>& b, int32_t& width, int32_t& height) {
  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 24 bytes reach the end of the height: signature 8, chunk length 4, chunk type 4, width 4,
  // height 4.
  if (b.size() < 24) return false;
  for (size_t i = 0; i < 8; ++i)
    if (b[i] != signature[i]) return false;
  if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
  width = static_cast<int32_t>(BigEndian(b, 16, 4));
  height = static_cast<int32_t>(BigEndian(b, 20, 4));
  // A size above the signed 32-bit range turns negative and is refused here too.
  return width > 0 && height > 0;
}

// Walks the JPEG's segments to its first start-of-frame.
bool ReadJpeg(const std::vector<uint8_t>& b, int32_t& width, int32_t& height) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return false;
    const uint8_t marker = b[at + 1];
    const size_t length = BigEndian(b, at + 2, 2);
    if (length < 2) return false;
    // C4, C8 and CC lie in the range but do not start a frame.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) return false;
      height = static_cast<int32_t>(BigEndian(b, at + 5, 2));
      width = static_cast<int32_t>(BigEndian(b, at + 7, 2));
      return width > 0 && height > 0;
    }
    // The length counts its own two bytes but not the marker's: a length of 16 moves 18 bytes on.
    at += 2 + length;
  }
  return false;
}

}  // namespace

std::shared_ptr<const SocialPicture> Decode(const std::vector<uint8_t>& bytes) {
  int32_t width = 0;
  int32_t height = 0;
  if (!ReadPng(bytes, width, height) && !ReadJpeg(bytes, width, height)) return nullptr;
  auto picture = std::make_shared<SocialPicture>();
  picture->bytes = bytes;
  picture->width = width;
  picture->height = height;
  return picture;
}

std::shared_ptr<const SocialPicture> BuiltIn() {
  static const std::shared_ptr<const SocialPicture> picture = [] {
    auto made = std::make_shared<SocialPicture>();
    made->builtInName = "Social Icons/facebook";
    return made;
  }();
  return picture;
}

}  // namespace SocialPictureFile
