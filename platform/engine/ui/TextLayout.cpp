/*
 * Turns tagged text into measured, positioned lines in two stages. Parser walks the text once and
 * emits atoms (words, spaces, newlines and possible break points), each piece carrying the style
 * on top of a stack that the tags push and pop. Build then measures the atoms on the device and
 * fills lines from them, moving a run of touching words to the next line as a unit. StripTags uses
 * the same parser and joins the atoms back together, so it agrees with Build on what counts as a
 * tag.
 */
#include "platform/engine/ui/TextLayout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace Engine {
namespace {

struct Style {
  float size = 36.0f;
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
};

// Neighbouring Word atoms with nothing between them form one unbreakable word, which is how a word
// can change style in the middle.
struct Atom {
  // Break: a place a line may end, drawn as nothing (between characters of Chinese and Japanese).
  enum class Kind { Word, Space, Newline, Break } kind = Kind::Word;
  TextPiece piece;
};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

std::optional<float> ParseNumber(std::string_view v) {
  v = Unquote(v);
  float value = 0.0f;
  const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  // The whole value has to be a number: "20" is read, while "20px" is refused and its tag stays as
  // text.
  if (ec != std::errc() || ptr != v.data() + v.size()) return std::nullopt;
  return value;
}

// The code point of the three-byte character at `at` when it is a CJK ideograph, kana, CJK
// punctuation or a full-width form; else 0.
char32_t Ideograph(std::string_view text, size_t at) {
  // Also covers a position at the very end of the text, which Parse asks about after the last
  // character.
  if (at + 3 > text.size()) return 0;
  const auto b = [&](size_t k) { return static_cast<unsigned char>(text[at + k]); };
  if ((b(0) & 0xF0) != 0xE0 || (b(1) & 0xC0) != 0x80 || (b(2) & 0xC0) != 0x80) return 0;
  // Joins the payload bits of the three UTF-8 bytes: E3 81 82 gives 0x3000 + 0x40 + 0x02 = 0x3042,
  // a kana inside the first range below.
  const char32_t cp = (static_cast<char32_t>(b(0) & 0x0F) << 12) | (static_cast<char32_t>(b(1) & 0x3F) << 6) |
                      static_cast<char32_t>(b(2) & 0x3F);
  const bool wide = (cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
  return wide ? cp : 0;
}

// Punctuation that may not begin a line.
bool Closing(char32_t cp) {
  switch (cp) {
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0x300D: case 0x300F:
    case 0xFF09: case 0x30FC: case 0x3063: case 0x30C3: case 0x3083: case 0x3085: case 0x3087:
      return true;
    default:
      return false;
  }
}

// Splits rich text into words, spaces and line breaks, each carrying its style.
class Parser {
 public:
  // Keeps a reference to the settings, so they must outlive the parser. The base style at the
  // bottom of the stack is never popped, so stack_.back() is always valid.
  Parser(const TextLayoutSettings& s) : settings_(s) {
    Style base;
    base.size = s.fontSize;
    base.bold = s.bold;
    base.italic = s.italic;
    stack_.push_back(base);
  }

  // Can be called once per parser, since the atoms are moved out at the end.
  std::vector<Atom> Parse(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
      const char c = text[i];
      if (c == '<' && settings_.richText) {
        const size_t end = text.find('>', i + 1);
        // A refused tag falls through, so its '<' joins the word like any other character and
        // reading goes on right behind it.
        if (end != std::string_view::npos && Tag(text.substr(i + 1, end - i - 1))) {
          i = end + 1;
          continue;
        }
      }
      if (c == '\n') {
        Flush();
        Atom a;
        a.kind = Atom::Kind::Newline;
        a.piece.size = stack_.back().size;
        atoms_.push_back(a);
      } else if (c == ' ' || c == '\t') {
        Flush();
        Atom a;
        a.kind = Atom::Kind::Space;
        a.piece = MakePiece(" ");
        atoms_.push_back(a);
      } else if (const char32_t cp = Ideograph(text, i); cp != 0) {
        // Chinese and Japanese run without spaces: a line may break beside any such character,
        // except before closing punctuation.
        if (!Closing(cp)) BreakHere();
        word_.append(text.substr(i, 3));
        i += 3;
        // Looks ahead so that a character and the closing punctuation after it stay in one word
        // and move to the next line together.
        if (!Closing(Ideograph(text, i))) BreakHere();
        continue;
      } else if (c != '\r') {
        // Carriage returns are dropped, so "\r\n" makes one line break. Bytes of other multi-byte
        // characters arrive one by one and end up whole in the same word.
        word_.push_back(c);
      }
      ++i;
    }
    Flush();
    return std::move(atoms_);
  }

 private:
  TextPiece MakePiece(std::string text) const {
    const Style& s = stack_.back();
    TextPiece p;
    p.text = std::move(text);
    p.size = s.size;
    p.bold = s.bold;
    p.italic = s.italic;
    p.color = s.color;
    return p;
  }

  // A line may break here, with no space drawn.
  void BreakHere() {
    Flush();
    // Only a word can be followed by a break, so the calls after one character and before the next
    // leave a single Break, and none is put at the start or beside a space.
    if (atoms_.empty() || atoms_.back().kind != Atom::Kind::Word) return;
    Atom a;
    a.kind = Atom::Kind::Break;
    atoms_.push_back(a);
  }

  void Flush() {
    if (word_.empty()) return;
    Atom a;
    a.piece = MakePiece(std::move(word_));
    // A moved-from string has no guaranteed content, so it is emptied before the next word is
    // collected.
    word_.clear();
    atoms_.push_back(std::move(a));
  }

  // Applies one tag; false when it is not one we read (it then stays as text).
  bool Tag(std::string_view body) {
    const std::string lower = Lower(body);
    if (lower == "b" || lower == "i") {
      // Text collected so far must leave with the old style before the stack changes; the other
      // tags flush first for the same reason.
      Flush();
      Style s = stack_.back();
      (lower == "b" ? s.bold : s.italic) = true;
      Push(s, lower);
      return true;
    }
    if (lower == "/b" || lower == "/i" || lower == "/color" || lower == "/size") {
      Flush();
      // A closing tag with no open partner changes nothing, but it is still swallowed and not
      // drawn.
      Pop(lower.substr(1));
      return true;
    }
    const size_t eq = body.find('=');
    // The key ends at the first '=' or space, whichever comes first, so both "sprite=1" and
    // "sprite name=x" give "sprite". With neither, the whole body is the key.
    const std::string key = Lower(body.substr(0, std::min(eq, body.find(' '))));
    if (key == "color" && eq != std::string_view::npos) {
      auto color = TextLayout::ParseColor(Unquote(body.substr(eq + 1)));
      // Refused before the flush, so a bad value leaves the current word in one piece.
      if (!color) return false;
      Flush();
      Style s = stack_.back();
      s.color = color;
      Push(s, "color");
      return true;
    }
    if (key == "size" && eq != std::string_view::npos) {
      auto size = ParseNumber(body.substr(eq + 1));
      if (!size || *size <= 0.0f) return false;
      Flush();
      Style s = stack_.back();
      s.size = *size * settings_.sizeScale;
      Push(s, "size");
      return true;
    }
    if (key == "sprite") {
      TextPiece p = MakePiece("");
      const size_t nameAt = lower.find("name=");
      if (nameAt != std::string::npos) {
        // The position found in the lowercase copy is valid in body because Lower changes bytes
        // one for one; reading from body keeps the name's own capitals.
        std::string_view rest = body.substr(nameAt + 5);
        rest = rest.substr(0, rest.find(' '));
        p.spriteName = std::string(Unquote(rest));
        if (p.spriteName.empty()) return false;
      } else {
        if (eq == std::string_view::npos) return false;
        auto index = ParseNumber(body.substr(eq + 1));
        if (!index || *index < 0.0f) return false;
        p.spriteIndex = static_cast<int>(*index);
      }
      // An inline sprite joins the word it touches.
      Flush();
      Atom a;
      a.piece = std::move(p);
      atoms_.push_back(std::move(a));
      return true;
    }
    return false;
  }

  void Push(const Style& s, std::string name) {
    stack_.push_back(s);
    names_.push_back(std::move(name));
  }
  void Pop(const std::string& name) {
    // Closes the innermost tag of that name and everything opened after it.
    for (size_t i = names_.size(); i-- > 0;) {
      if (names_[i] == name) {
        // names_ holds one entry less than stack_, because the base style has no name; both are
        // cut to keep that. After opening b and then i, closing b at i = 0 leaves no names and
        // just the base style, so the italic ends too.
        names_.resize(i);
        stack_.resize(i + 1);
        return;
      }
    }
  }

  const TextLayoutSettings& settings_;
  std::vector<Style> stack_;
  std::vector<std::string> names_;
  std::vector<Atom> atoms_;
  std::string word_;
};

FontStyle FontOf(const TextPiece& p) {
  FontStyle f;
  f.size = p.size;
  f.bold = p.bold;
  f.italic = p.italic;
  return f;
}

}  // namespace

std::optional<Color> TextLayout::ParseColor(std::string_view value) {
  if (!value.empty() && value[0] == '#') {
    std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8 && hex.size() != 3) return std::nullopt;
    std::string full;
    if (hex.size() == 3) {
      // Each short digit is doubled, then full opacity is added: "#F80" becomes "FF8800" and then
      // "FF8800FF", which is 255, 136, 0, 255.
      for (const char c : hex) full += std::string(2, c);
    } else {
      full = std::string(hex);
    }
    if (full.size() == 6) full += "FF";
    uint32_t v = 0;
    const auto [ptr, ec] = std::from_chars(full.data(), full.data() + full.size(), v, 16);
    // Stops at the first character that is not a hex digit, so the end check refuses a value such
    // as "#12345G". Eight digits exactly fill the 32 bits.
    if (ec != std::errc() || ptr != full.data() + full.size()) return std::nullopt;
    return Color(Color32(static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                         static_cast<uint8_t>(v)));
  }
  // Here "green" is the darker 0, 128, 0 and "lime" is the full 0, 255, 0.
  static const std::array<std::pair<const char*, Color32>, 18> names{{
      {"red", {255, 0, 0, 255}},       {"green", {0, 128, 0, 255}},     {"blue", {0, 0, 255, 255}},
      {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},       {"yellow", {255, 255, 0, 255}},
      {"orange", {255, 165, 0, 255}},  {"grey", {128, 128, 128, 255}},  {"gray", {128, 128, 128, 255}},
      {"cyan", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}}, {"purple", {128, 0, 128, 255}},
      {"brown", {165, 42, 42, 255}},   {"lime", {0, 255, 0, 255}},      {"pink", {255, 192, 203, 255}},
      {"navy", {0, 0, 128, 255}},      {"teal", {0, 128, 128, 255}},    {"olive", {128, 128, 0, 255}},
  }};
  const std::string lower = Lower(value);
  for (const auto& [name, c] : names) {
    if (lower == name) return Color(c);
  }
  return std::nullopt;
}

std::string TextLayout::StripTags(std::string_view text) {
  TextLayoutSettings s;
  const std::vector<Atom> atoms = Parser(s).Parse(text);
  std::string out;
  // Break atoms and inline sprites have empty text, so they add nothing. A tab comes out as a
  // space.
  for (const Atom& a : atoms) out += a.kind == Atom::Kind::Newline ? std::string("\n") : a.piece.text;
  return out;
}

TextLayoutResult TextLayout::Build(GraphicsDevice& device, std::string_view text, const TextLayoutSettings& settings) {
  std::vector<Atom> atoms = Parser(settings).Parse(text);
  // The least height of a line: blank lines and lines holding only smaller text still take the
  // height of the base size.
  const float baseHeight = [&] {
    FontStyle f;
    f.size = settings.fontSize;
    return device.MeasureText("A", f).y;
  }();
  for (Atom& a : atoms) {
    if (a.kind == Atom::Kind::Break) continue;
    TextPiece& p = a.piece;
    const FontStyle f = FontOf(p);
    p.height = device.MeasureText("A", f).y;
    if (a.kind == Atom::Kind::Newline) continue;
    // An inline sprite is a square as wide as its text size.
    p.width = p.isSprite() ? p.size : device.MeasureText(p.text, f).x;
  }

  TextLayoutResult result;
  TextLine line;
  // Width of spaces seen since the last word. It is added only when another word follows on the
  // same line, so spaces at either end of a line take no room.
  float pendingSpace = 0.0f;
  auto finish = [&] {
    line.fontHeight = baseHeight;
    for (const TextPiece& p : line.pieces) line.fontHeight = std::max(line.fontHeight, p.height);
    line.height = line.fontHeight * settings.lineSpacing;
    result.width = std::max(result.width, line.width);
    result.height += line.height;
    // The line is moved away, so it is replaced with a fresh one before more pieces are added.
    result.lines.push_back(std::move(line));
    line = TextLine{};
    pendingSpace = 0.0f;
  };
  const bool wrap = settings.wrapWidth > 0.0f;
  size_t i = 0;
  while (i < atoms.size()) {
    const Atom& a = atoms[i];
    if (a.kind == Atom::Kind::Newline) {
      finish();
      ++i;
      continue;
    }
    if (a.kind == Atom::Kind::Space) {
      pendingSpace += a.piece.width;
      ++i;
      continue;
    }
    if (a.kind == Atom::Kind::Break) {
      ++i;
      continue;
    }
    // Measures the whole run of touching words before placing it, so a style change or sprite
    // inside a word cannot split it.
    size_t j = i;
    float wordWidth = 0.0f;
    while (j < atoms.size() && atoms[j].kind == Atom::Kind::Word) wordWidth += atoms[j++].piece.width;
    // With words of 79.2, spaces of 19.8 and a wrap width of 230, two words take 178.2 and a third
    // would reach 277.2, so it starts a new line. A word on an empty line is placed whatever its
    // width, which avoids finishing empty lines.
    if (wrap && !line.pieces.empty() && line.width + pendingSpace + wordWidth > settings.wrapWidth + 0.01f) finish();
    float x = line.pieces.empty() ? 0.0f : line.width + pendingSpace;
    for (size_t k = i; k < j; ++k) {
      // Moving the piece leaves the atom's kind intact, which the check on the last atom after the
      // loop still reads.
      TextPiece p = std::move(atoms[k].piece);
      p.x = x;
      x += p.width;
      line.pieces.push_back(std::move(p));
    }
    line.width = x;
    pendingSpace = 0.0f;
    i = j;
  }
  // Finishes the last open line. Text ending in a newline gets an empty line after it, so "a\n"
  // has two lines, and text made up only of spaces or tags gets one blank line.
  if (!line.pieces.empty() || result.lines.empty() || (!atoms.empty() && atoms.back().kind == Atom::Kind::Newline)) {
    finish();
  }
  // Empty text has no lines and no height, unlike text that merely shows nothing, so the blank
  // line just added is taken out again.
  if (text.empty()) {
    result.lines.clear();
    result.height = 0.0f;
  }
  return result;
}

}  // namespace Engine
