/*
 * Breaks a label's text by measuring it on the label itself. SetText and SetWidth lead to
 * FitToWidth, which splits the text at its newlines and hands the pieces to wrapLine. wrapLine
 * gets its widths from CharacterWidth, and that call overwrites the label's text. The label is
 * thus both ruler and output, so the source has to be copied before measuring starts and the
 * result written last.
 */
#include "ui/framework/presentation/WordWrapTextMesh.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Harrowind::TQV {

namespace {

// The UTF-8 characters of s, so that a wide script is measured one glyph at a time.
std::vector<std::string> Characters(const std::string& s) {
  // The lead byte gives the length: 0xE3 is at least 0xE0, so three bytes are kept together. A
  // stray byte below 0xC0 counts as one character, so the loop still advances.
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t length = 1;
    if (lead >= 0xF0) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
    }
    // Text that ends inside a character yields the bytes that are left.
    length = std::min(length, s.size() - i);
    out.push_back(s.substr(i, length));
    i += length;
  }
  return out;
}

}  // namespace

Engine::Text* WordWrapTextMesh::label() const { return GetComponent<Engine::Text>(); }

std::string WordWrapTextMesh::Text() const {
  const Engine::Text* text = label();
  return text != nullptr ? text->text : std::string();
}

void WordWrapTextMesh::SetText(const std::string& value) {
  Engine::Text* text = label();
  if (text == nullptr) return;
  text->text = value;
  // Empty text is not fitted, since FitToWidth would turn it into a newline.
  if (!value.empty()) FitToWidth(_Width);
}

void WordWrapTextMesh::SetWidth(float value) {
  _Width = value;
  if (!Text().empty()) FitToWidth(value);
}

float WordWrapTextMesh::CharacterWidth(const std::string& character) {
  Engine::Text* text = label();
  if (text == nullptr) return 0.0f;
  text->text = character;
  return text->preferredWidth();
}

void WordWrapTextMesh::FitToWidth(float wantedWidth) {
  Engine::Text* text = label();
  if (text == nullptr) return;
  const std::string source = text->text;
  text->text.clear();
  std::string result;
  size_t start = 0;
  while (true) {
    const size_t end = source.find('\n', start);
    const std::string piece = source.substr(start, end == std::string::npos ? std::string::npos : end - start);
    result += wrapLine(piece, wantedWidth);
    result += "\n";
    if (end == std::string::npos) break;
    start = end + 1;
  }
  text->text = result;
}

std::string WordWrapTextMesh::wrapLine(const std::string& s, float w) {
  if (w == 0.0f || s.empty()) return s;
  Engine::Text* text = label();
  const std::string kept = text != nullptr ? text->text : std::string();
  // Measuring goes through the label, so a character that repeats is measured once per call.
  std::map<std::string, float> widths;
  auto widthOf = [&](const std::string& c) {
    auto found = widths.find(c);
    if (found == widths.end()) found = widths.emplace(c, CharacterWidth(c)).first;
    return found->second;
  };

  const std::vector<std::string> chars = Characters(s);
  float lineWidth = 0.0f;
  std::string word;
  float wordWidth = 0.0f;
  std::string result;
  for (size_t i = 0; i < chars.size(); ++i) {
    const std::string& c = chars[i];
    const bool space = c == " ";
    if (space || i + 1 == chars.size()) {
      if (!space) {
        word += c;
        wordWidth += widthOf(c);
      }
      // With characters 10 wide and w = 50, "ab cd" gives 20, then 20 + 30 = 50. That is not below
      // 50, so the space before cd becomes a newline. A first word without a leading space gets no
      // break, however wide it is.
      if (lineWidth + wordWidth < w) {
        lineWidth += wordWidth;
      } else {
        // A word carries its leading space, so the break comes before the word.
        for (char& ch : word) {
          if (ch == ' ') ch = '\n';
        }
        lineWidth = wordWidth;
      }
      result += word;
      word.clear();
      wordWidth = 0.0f;
      // The last character was taken above; only a space starts the next word.
      if (!space) continue;
    }
    word += c;
    wordWidth += widthOf(c);
  }
  if (text != nullptr) text->text = kept;
  return result;
}

}  // namespace Harrowind::TQV
