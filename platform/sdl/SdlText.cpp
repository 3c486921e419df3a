/*
 * Measures and draws text as single lines, taking characters the main font lacks from fallback
 * fonts. Draw asks RenderLine for the finished line, which comes from a cache or is split into
 * runs of one font, rendered and joined; Measure splits the same way but keeps only the width.
 * Both caches are keyed through LineKey's one shared buffer. Each face has one open font that Font
 * resizes in place, so a returned font keeps its size only until that face is asked for at
 * another. Cached lines are textures, or surfaces once BlendInto has set an output.
 */
#include "platform/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"
#include "platform/sdl/SdlBlend.h"

namespace Engine::Sdl {
namespace {

// Faces 0 to 3 are regular, bold, italic and bold italic. Fallback k follows as a pair: 4 + 2k
// plain, 5 + 2k bold.
constexpr int kFirstFallback = 4;
constexpr size_t kMaxRuns = 1024;
// The lines' textures are bounded by their pixels too: 2 MB of them, the text of far more than a
// screen.
constexpr int64_t kMaxRunPixels = 1 << 19;
constexpr size_t kMaxWidths = 8192;

// Decodes one code point; malformed bytes come out as U+FFFD, one byte at a time.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  // A stray continuation byte has length 0, and a sequence cut off by the end of the text is
  // malformed too. Stepping one byte keeps the callers' loops moving.
  if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
    ++i;
    return 0xFFFD;
  }
  uint32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (int k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    // Only the first byte is given up, so the one that broke the sequence is decoded afresh: C3 41
    // gives U+FFFD, then "A".
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    // Each further byte adds six bits. For EC 95 88: 0x0C, then 0x315, then 0xC548, which is "안".
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<size_t>(len);
  return cp;
}

bool IsNeutral(uint32_t cp) { return cp == ' ' || cp == '\t' || (cp >= 0x21 && cp <= 0x2F) || cp == 0x3000; }

}  // namespace

void SdlText::FontCloser::operator()(_TTF_Font* font) const { TTF_CloseFont(font); }
// SDL_DestroyRenderer frees a renderer's textures itself, so this object has to go before its
// renderer does.
void SdlText::TextureCloser::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlText::SurfaceCloser::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

SdlText::SdlText(SDL_Renderer* renderer, FontFiles files)
    : renderer_(renderer), faceFiles_{files.regular, files.bold, files.italic, files.boldItalic} {
  // Each fallback file is entered twice; Font gives the second entry an artificial bold.
  for (const std::string& fallback : files.fallbacks) {
    faceFiles_.push_back(fallback);
    faceFiles_.push_back(fallback);
  }
  faceMissing_.assign(faceFiles_.size(), false);
  fonts_.resize(faceFiles_.size());
}

SdlText::~SdlText() = default;

TTF_Font* SdlText::Font(int face, int pixelSize) {
  pixelSize = std::max(pixelSize, 1);
  OpenFont& open = fonts_[static_cast<size_t>(face)];
  if (open.font) {
    if (open.pixelSize != pixelSize) {
      // A failed resize leaves the recorded size alone, so the next call tries again.
      if (TTF_SetFontSize(open.font.get(), pixelSize) != 0) return nullptr;
      open.pixelSize = pixelSize;
    }
    return open.font.get();
  }
  const bool fallback = face >= kFirstFallback;
  // A missing bold or italic face falls back to face 0. Face 0 itself yields null, which ends the
  // recursion.
  if (faceMissing_[static_cast<size_t>(face)]) return fallback || face == 0 ? nullptr : Font(0, pixelSize);
  const std::string& file = faceFiles_[static_cast<size_t>(face)];
  std::error_code error;
  // A fallback that is not installed is simply not used.
  TTF_Font* font = fallback && !std::filesystem::exists(file, error) ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
  if (font == nullptr) {
    if (!fallback || std::filesystem::exists(file, error)) {
      Debug::LogWarning("font " + file + " could not be opened: " + TTF_GetError());
    }
    // Remembered so that a missing file costs one attempt and at most one warning, not one for
    // each line of text.
    faceMissing_[static_cast<size_t>(face)] = true;
    return fallback || face == 0 ? nullptr : Font(0, pixelSize);
  }
  if (fallback && (face - kFirstFallback) % 2 == 1) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  open.font.reset(font);
  open.pixelSize = pixelSize;
  return font;
}

int SdlText::MainFace(const FontStyle& style) const {
  return (style.bold ? 1 : 0) + (style.italic ? 2 : 0);
}

std::vector<SdlText::Run> SdlText::SplitRuns(std::string_view utf8, const FontStyle& style, int pixelSize) {
  std::vector<Run> runs;
  const int mainFace = MainFace(style);
  TTF_Font* main = Font(mainFace, pixelSize);
  const int fallbackCount = static_cast<int>(faceFiles_.size() - kFirstFallback) / 2;
  size_t i = 0;
  while (i < utf8.size()) {
    const size_t start = i;
    const uint32_t cp = NextCodepoint(utf8, i);
    int face = mainFace;
    // Spaces and punctuation stay in the fallback run they are in, so "안녕 하세요" is one run.
    const bool keepRun = !runs.empty() && runs.back().face >= kFirstFallback && IsNeutral(cp);
    if (keepRun) {
      face = runs.back().face;
    } else if (main != nullptr && TTF_GlyphIsProvided32(main, cp) == 0) {
      // The first fallback in list order that has the character wins. When none has it, the main
      // face keeps it and draws its own missing-character sign.
      for (int k = 0; k < fallbackCount; ++k) {
        const int candidate = kFirstFallback + 2 * k + (style.bold ? 1 : 0);
        TTF_Font* font = Font(candidate, pixelSize);
        if (font != nullptr && TTF_GlyphIsProvided32(font, cp) != 0) {
          face = candidate;
          break;
        }
      }
    }
    if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
    // The original bytes are copied, so the runs joined together give back the input exactly.
    runs.back().text.append(utf8.substr(start, i - start));
  }
  return runs;
}

// Returns a reference to key_, which the next call overwrites. Measure and RenderLine may hold it
// across Font and SplitRuns because neither builds a key.
std::string& SdlText::LineKey(int face, int pixelSize, std::string_view utf8, const Color32* color) {
  key_.clear();
  if (color != nullptr) {
    for (const uint8_t channel : {color->r, color->g, color->b, color->a}) key_ += static_cast<char>(channel);
  }
  // The fields before the text have fixed lengths, so two different lines cannot run together into
  // the same key.
  key_ += static_cast<char>(face);
  char size[sizeof pixelSize];
  std::memcpy(size, &pixelSize, sizeof size);
  key_.append(size, sizeof size);
  key_.append(utf8);
  return key_;
}

Vector2 SdlText::Measure(std::string_view utf8, const FontStyle& style) {
  const int pixelSize = std::max(1, static_cast<int>(std::lround(style.size)));
  const auto sizeKey = std::make_pair(MainFace(style), pixelSize);
  auto skip = lineSkips_.find(sizeKey);
  if (skip == lineSkips_.end()) {
    TTF_Font* main = Font(MainFace(style), pixelSize);
    // With no font the size is guessed from the byte count and not cached: 10 bytes at size 20
    // give 110 by 24.
    if (main == nullptr) return {0.55f * style.size * static_cast<float>(utf8.size()), 1.2f * style.size};
    skip = lineSkips_.emplace(sizeKey, TTF_FontLineSkip(main)).first;
  }
  const float lineHeight = static_cast<float>(skip->second);
  if (utf8.empty()) return {0.0f, lineHeight};

  std::string& key = LineKey(MainFace(style), pixelSize, utf8, nullptr);
  const auto hit = widths_.find(key);
  if (hit != widths_.end()) return {hit->second, lineHeight};

  int total = 0;
  for (const Run& run : SplitRuns(utf8, style, pixelSize)) {
    int w = 0;
    int h = 0;
    if (TTF_Font* font = Font(run.face, pixelSize); font != nullptr && TTF_SizeUTF8(font, run.text.c_str(), &w, &h) == 0) {
      total += w;
    }
  }
  // Widths carry no age, so a full table is dropped whole and fills again.
  if (widths_.size() >= kMaxWidths) widths_.clear();
  widths_.emplace(key, static_cast<float>(total));
  return {static_cast<float>(total), lineHeight};
}

const SdlText::CachedRun* SdlText::RenderLine(std::string_view utf8, const FontStyle& style, int pixelSize,
                                              Color color, bool& noFont) {
  // The colour is rendered in: a plain blended copy is far faster than a modulated one on the
  // software renderer.
  const Color32 c = color;
  const std::string& key = LineKey(MainFace(style), pixelSize, utf8, &c);
  const auto hit = runs_.find(key);
  if (hit != runs_.end()) {
    // Splicing moves the list node without invalidating its iterator, so the stored age stays
    // good.
    runAges_.splice(runAges_.begin(), runAges_, hit->second.age);
    hit->second.frame = frame_;
    return &hit->second;
  }
  TTF_Font* main = Font(MainFace(style), pixelSize);
  if (main == nullptr) {
    noFont = true;
    return nullptr;
  }
  const int mainAscent = TTF_FontAscent(main);
  // Each run of one font, placed on the main font's baseline, then joined into one texture.
  struct Piece {
    SDL_Surface* surface;
    int x;
    int y;
  };
  std::vector<Piece> pieces;
  int width = 0;
  int top = 0;
  int bottom = 0;
  for (const Run& run : SplitRuns(utf8, style, pixelSize)) {
    TTF_Font* font = Font(run.face, pixelSize);
    if (font == nullptr) continue;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{c.r, c.g, c.b, c.a});
    if (surface == nullptr) continue;
    // Lines up the baselines: with a main ascent of 20 and a fallback ascent of 24, the piece
    // starts at -4, above the line's top.
    const int y = mainAscent - TTF_FontAscent(font);
    pieces.push_back({surface, width, y});
    // The first piece sets top outright; starting from 0 would leave empty rows above a line whose
    // pieces all begin lower.
    top = pieces.size() == 1 ? y : std::min(top, y);
    bottom = std::max(bottom, y + surface->h);
    width += surface->w;
  }
  CachedRun cached;
  if (!pieces.empty() && width > 0 && bottom > top) {
    if (SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, width, bottom - top, 32, SDL_PIXELFORMAT_ARGB8888)) {
      SDL_FillRect(line, nullptr, 0);
      for (const Piece& piece : pieces) {
        // Copies colour and alpha unchanged. Blending onto the transparent line would darken the
        // soft edges, which are blended again when the line is drawn.
        SDL_SetSurfaceBlendMode(piece.surface, SDL_BLENDMODE_NONE);
        SDL_Rect at{piece.x, piece.y - top, piece.surface->w, piece.surface->h};
        SDL_BlitSurface(piece.surface, nullptr, line, &at);
      }
      cached.width = line->w;
      cached.height = line->h;
      cached.top = top;
      if (output_ != nullptr) {
        cached.surface.reset(line);
      } else {
        cached.texture.reset(SDL_CreateTextureFromSurface(renderer_, line));
        SDL_FreeSurface(line);
      }
    }
  }
  for (const Piece& piece : pieces) SDL_FreeSurface(piece.surface);
  if (!cached.texture && !cached.surface) return nullptr;
  if (cached.texture) SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);

  // Never a line the current frame has drawn: a frame with more text than the budget would render
  // its lines again every frame.
  while (!runAges_.empty() && (runs_.size() >= kMaxRuns || runPixels_ + cached.pixels() > kMaxRunPixels)) {
    const auto oldest = runs_.find(runAges_.back());
    // The list runs from newest to oldest use, so once the last entry belongs to this frame, all
    // the others do too. The budget may then be exceeded.
    if (oldest->second.frame == frame_) break;
    runPixels_ -= oldest->second.pixels();
    runs_.erase(oldest);
    runAges_.pop_back();
  }
  runPixels_ += cached.pixels();
  runAges_.push_front(key);
  cached.age = runAges_.begin();
  cached.frame = frame_;
  return &runs_.emplace(key, std::move(cached)).first->second;
}

// False means only that no font could be had. A line too small to show, or one that gave no
// picture, still counts as drawn.
bool SdlText::Draw(std::string_view utf8, Vector2 topLeft, const FontStyle& style, float scale, Color color,
                   const SDL_Rect& clip) {
  // Shrunk below a pixel (a label popping in from nothing) it shows nothing, not a one-pixel smear.
  if (std::lround(style.size * scale) < 1) return true;
  const int pixelSize = static_cast<int>(std::lround(style.size * scale));
  // A line drawn before needs no font: only a new one sets the font to its size.
  bool noFont = false;
  const CachedRun* line = RenderLine(utf8, style, pixelSize, color, noFont);
  if (noFont) return false;
  if (line == nullptr) return true;
  const SDL_FRect dst{topLeft.x, topLeft.y + static_cast<float>(line->top), static_cast<float>(line->width),
                      static_cast<float>(line->height)};
  // The flush below carries out the renderer's queued drawing first; otherwise it would land
  // later, on top of text written straight into the output.
  if (line->surface) {
    // Where the renderer puts a copy: its corner cut to whole pixels.
    SDL_RenderFlush(renderer_);
    BlendCopy(*line->surface, *output_, static_cast<int>(dst.x), static_cast<int>(dst.y), clip);
  } else {
    // clip serves only the direct blend above; here the renderer's own clip rectangle applies.
    SDL_RenderCopyF(renderer_, line->texture.get(), nullptr, &dst);
  }
  return true;
}

void SdlText::BlendInto(SDL_Surface* output) {
  // Kept lines are of the kind the old output needed, and a surface left over after switching to
  // null would make Draw dereference a null output_.
  ClearTextures();
  output_ = output;
}

void SdlText::ClearTextures() {
  // The map, the age list and the pixel total describe the same lines and have to be emptied
  // together. Widths and line heights stay, since they don't depend on the renderer.
  runs_.clear();
  runAges_.clear();
  runPixels_ = 0;
}

}  // namespace Engine::Sdl
