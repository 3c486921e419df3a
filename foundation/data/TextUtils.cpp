#include "foundation/data/TextUtils.h"

#include "platform/system/Number.h"
#include "platform/system/String.h"

namespace {

// UTF-8 to UTF-16 units; a three-byte form of a lone surrogate is read back as that unit, so
// scrambled texts survive the trip.
std::u16string ToUnits(std::string_view s) {
  std::u16string out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    uint32_t cp = c;
    size_t n = 1;
    if (c >= 0xF0 && i + 3 < s.size()) {
      cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
           ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
      n = 4;
    } else if (c >= 0xE0 && i + 2 < s.size()) {
      cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
      n = 3;
    } else if (c >= 0xC0 && i + 1 < s.size()) {
      cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
      n = 2;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
    i += n;
  }
  return out;
}

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string FromUnits(const std::u16string& units) {
  std::string out;
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
      AppendUtf8(out, 0x10000 + ((static_cast<uint32_t>(u) - 0xD800) << 10) + (static_cast<uint32_t>(units[i + 1]) - 0xDC00));
      ++i;
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

}  // namespace

std::u16string TextUtils::ToUtf16(std::string_view text) { return ToUnits(text); }

bool TextUtils::StartsWithAny(std::string_view checkString, const std::vector<char>& checkCharacters) {
  for (char c : checkCharacters)
    if (!checkString.empty() && checkString.front() == c) return true;
  return false;
}

std::string TextUtils::XOREncryptDecrypt(std::string_view text, char16_t encodeChar) {
  std::u16string units = ToUnits(text);
  for (char16_t& u : units) u = static_cast<char16_t>(u ^ encodeChar);
  return FromUnits(units);
}

std::vector<std::string> TextUtils::ExtractParams(std::string_view szString, std::string_view key, std::string_view splitter) {
  const size_t at = szString.find(key);
  if (at == std::string_view::npos) return {};
  return System::String::Split(szString.substr(at), splitter);
}

std::string TextUtils::GetReadableFileSize(int64_t bytes) {
  if (bytes <= 1023) return std::to_string(bytes) + " bytes";
  double x = static_cast<double>(bytes) / 1024.0;
  const char* unit = " KB";
  if (x >= 1024) {
    x /= 1024.0;
    unit = " MB";
    if (x >= 1024) {
      x /= 1024.0;
      unit = " GB";
    }
  }
  return System::Number::ToString(x, "0.0") + unit;
}
