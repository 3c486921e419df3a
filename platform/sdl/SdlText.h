#pragma once
// Text for the SDL back end: DejaVu Sans (regular, bold, oblique) with a fallback font for the
// Korean, Japanese and other glyphs DejaVu lacks, chosen per run of glyphs. A line is laid out and
// rendered once in its colour into a texture kept in a bounded cache (or, blending into a memory
// surface itself, a surface of its pixels).
// Measuring uses the fonts at the logical size, so layout does not depend on the window's size.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/render/GraphicsDevice.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct _TTF_Font;

namespace Engine::Sdl {

struct FontFiles {
  std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  std::string italic = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
  std::string boldItalic = "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
  // Tried in order for glyphs the main font lacks (Droid has Japanese and Chinese, Nanum Korean);
  // files that are not there are skipped.
  std::vector<std::string> fallbacks = {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                                        "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"};
};

class SdlText {
 public:
  SdlText(SDL_Renderer* renderer, FontFiles files = {});
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // Width of the line and the line height in logical pixels.
  Vector2 Measure(std::string_view utf8, const FontStyle& style);
  // Draws at `topLeft` in output pixels (y down), with the fonts at `scale` output pixels per
  // logical pixel. Returns false when no font could be opened. `clip` (output pixels, inside the
  // output) is the renderer's, needed only when blending into a surface.
  bool Draw(std::string_view utf8, Vector2 topLeft, const FontStyle& style, float scale, Color color,
            const SDL_Rect& clip);
  // From now on lines are kept as pixels and blended into `output` (ARGB8888), not copied by the
  // renderer, which must be drawing into that surface.
  void BlendInto(SDL_Surface* output);

  // Drops every rendered line (the renderer's textures are about to go).
  void ClearTextures();
  // A new frame begins: the lines the last one drew may go when room is needed.
  void NewFrame() { ++frame_; }

  // A run of text drawn with one face.
  struct Run {
    int face = 0;  // 0..3 the main faces (regular, bold, italic, bold italic), 4 on the fallbacks
    std::string text;
  };
  std::vector<Run> SplitRuns(std::string_view utf8, const FontStyle& style, int pixelSize);

 private:
  struct FontCloser {
    void operator()(_TTF_Font* font) const;
  };
  struct TextureCloser {
    void operator()(SDL_Texture* texture) const;
  };
  struct SurfaceCloser {
    void operator()(SDL_Surface* surface) const;
  };
  struct CachedRun {
    std::unique_ptr<SDL_Texture, TextureCloser> texture;
    std::unique_ptr<SDL_Surface, SurfaceCloser> surface;  // instead of the texture, blending into output_
    int width = 0;
    int height = 0;
    int top = 0;  // below the line's top, in output pixels
    std::list<std::string>::iterator age;
    uint64_t frame = 0;  // the last frame that drew it
    int64_t pixels() const { return static_cast<int64_t>(width) * height; }
  };

  _TTF_Font* Font(int face, int pixelSize);
  // The key of a line (of a rendered one, with its colour) in key_, kept from call to call so that
  // finding a kept line allocates nothing.
  std::string& LineKey(int face, int pixelSize, std::string_view utf8, const Color32* color);
  int MainFace(const FontStyle& style) const;
  // The whole line's texture; null when nothing of it could be rendered, with `noFont` set when
  // its main font could not be opened.
  const CachedRun* RenderLine(std::string_view utf8, const FontStyle& style, int pixelSize, Color color,
                              bool& noFont);

  SDL_Renderer* renderer_;
  SDL_Surface* output_ = nullptr;
  std::vector<std::string> faceFiles_;  // the main faces, then each fallback twice (regular, bold)
  struct OpenFont {
    std::unique_ptr<_TTF_Font, FontCloser> font;
    int pixelSize = 0;
  };
  // One font per face, set to the size asked for: a font opened per size kept its own copy of the
  // face's tables and shaping plans, some hundred and fifty kilobytes each.
  std::vector<OpenFont> fonts_;
  std::vector<bool> faceMissing_;
  // The line height of each face and size measured, so that a measure met before needs no font.
  std::map<std::pair<int, int>, int> lineSkips_;
  std::unordered_map<std::string, CachedRun> runs_;
  std::list<std::string> runAges_;  // most recently used first
  int64_t runPixels_ = 0;
  uint64_t frame_ = 0;
  std::unordered_map<std::string, float> widths_;
  std::string key_;
};

}  // namespace Engine::Sdl
