// SDL itself is opened on its first use instead of at the program's start: with the sound servers,
// display protocols and codecs it pulls in (some fifty libraries), it and SDL_ttf cost the loader
// some fourteen million instructions on every start, and a headless run never calls them. Each SDL function the game calls is
// defined here and goes on to the library's own; without the library it fails as SDL does when it
// cannot start, and SDL_GetError() says why. SDL_ttf's are with the sound and picture libraries'.
#include <SDL.h>

#include <cstdarg>
#include <cstdio>

#include "platform/system/OnDemandLibrary.h"

namespace {

// This is the runtime name of the library on Linux; the plain libSDL2.so usually comes only with
// development packages.
constexpr const char* kFile = "libSDL2-2.0.so.0";

// One library object serves every function below. As a function-local static it is built on the
// first call, so it is ready even if an SDL function is called while other static objects are
// still being constructed.
System::OnDemandLibrary& Core() {
  static System::OnDemandLibrary library(kFile);
  return library;
}

}  // namespace

extern "C" {

// Each function looks its namesake up once, typed as the header declares it.

// Without the library there is no error store: the reason is the missing library.
const char* SDLCALL SDL_GetError(void) {
  // The static is set once, and C++ makes that first initialisation safe between threads. A null
  // result is kept as well, so a failed lookup is not tried again for the rest of the process. The
  // same holds for each lookup below.
  static const auto found = Core().Find<decltype(&SDL_GetError)>("SDL_GetError");
  // The text repeats the name in kFile, so the two have to be changed together.
  return found != nullptr ? found() : "libSDL2-2.0.so.0 is not available";
}
// The text is formatted here: a variable argument list cannot be passed on.
int SDLCALL SDL_SetError(const char* fmt, ...) {
  // The lookup comes before the formatting, so without the library the arguments are never read.
  // SDL's own function returns -1 every time, so callers that write "return SDL_SetError(...)" get
  // the same value on both paths.
  static const auto found = Core().Find<decltype(&SDL_SetError)>("SDL_SetError");
  if (found == nullptr) return -1;
  // vsnprintf cuts longer messages to fit: at most 1023 characters and the terminating zero are
  // kept.
  char text[1024];
  va_list values;
  va_start(values, fmt);
  std::vsnprintf(text, sizeof text, fmt, values);
  va_end(values);
  // The finished text goes in as an argument and not as the format. A message such as "100% done"
  // would otherwise have its percent sign read as a conversion a second time.
  return found("%s", text);
}

// SDL_BlitSurface is a macro for this name in SDL 2, so calls written that way arrive here too.
int SDLCALL SDL_UpperBlit(SDL_Surface* src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect) {
  static const auto found = Core().Find<decltype(&SDL_UpperBlit)>("SDL_UpperBlit");
  return found != nullptr ? found(src, srcrect, dst, dstrect) : -1;
}
// The result is a new surface that the caller has to free; the source stays the caller's as well.
// Null means that no copy was made.
SDL_Surface* SDLCALL SDL_ConvertSurfaceFormat(SDL_Surface* src, Uint32 pixel_format, Uint32 flags) {
  static const auto found = Core().Find<decltype(&SDL_ConvertSurfaceFormat)>("SDL_ConvertSurfaceFormat");
  return found != nullptr ? found(src, pixel_format, flags) : nullptr;
}
// No geometry is worked out here, so without the library even overlapping rectangles report
// SDL_FALSE, and result is left unwritten.
SDL_bool SDLCALL SDL_IntersectRect(const SDL_Rect* a, const SDL_Rect* b, SDL_Rect* result) {
  static const auto found = Core().Find<decltype(&SDL_IntersectRect)>("SDL_IntersectRect");
  return found != nullptr ? found(a, b, result) : SDL_FALSE;
}
// Null is also SDL's own answer when it cannot create the surface, so one check by the caller
// covers both cases.
SDL_Surface* SDLCALL SDL_CreateRGBSurfaceWithFormat(Uint32 flags, int width, int height, int depth, Uint32 format) {
  static const auto found = Core().Find<decltype(&SDL_CreateRGBSurfaceWithFormat)>("SDL_CreateRGBSurfaceWithFormat");
  return found != nullptr ? found(flags, width, height, depth, format) : nullptr;
}
// Null is returned as for a window that cannot get a renderer, and nothing needs destroying
// afterwards.
SDL_Renderer* SDLCALL SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
  static const auto found = Core().Find<decltype(&SDL_CreateRenderer)>("SDL_CreateRenderer");
  return found != nullptr ? found(window, index, flags) : nullptr;
}
// The renderer draws into the given surface, so that surface has to outlive it.
SDL_Renderer* SDLCALL SDL_CreateSoftwareRenderer(SDL_Surface* surface) {
  static const auto found = Core().Find<decltype(&SDL_CreateSoftwareRenderer)>("SDL_CreateSoftwareRenderer");
  return found != nullptr ? found(surface) : nullptr;
}
SDL_Texture* SDLCALL SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
  static const auto found = Core().Find<decltype(&SDL_CreateTexture)>("SDL_CreateTexture");
  return found != nullptr ? found(renderer, format, access, w, h) : nullptr;
}
// SDL copies the pixels into the texture and leaves the surface with the caller, who still has to
// free it.
SDL_Texture* SDLCALL SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  static const auto found = Core().Find<decltype(&SDL_CreateTextureFromSurface)>("SDL_CreateTextureFromSurface");
  return found != nullptr ? found(renderer, surface) : nullptr;
}
// A null window has to be caught by the caller before a renderer is created for it.
SDL_Window* SDLCALL SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  static const auto found = Core().Find<decltype(&SDL_CreateWindow)>("SDL_CreateWindow");
  return found != nullptr ? found(title, x, y, w, h, flags) : nullptr;
}
// Without the library this returns at once, so a loop that paces itself with it does not pause.
void SDLCALL SDL_Delay(Uint32 ms) {
  static const auto found = Core().Find<decltype(&SDL_Delay)>("SDL_Delay");
  if (found != nullptr) found(ms);
}
// The destroying and freeing functions do nothing without the library. The creating functions here
// return null in that case, so there is no object of theirs left to release.
void SDLCALL SDL_DestroyRenderer(SDL_Renderer* renderer) {
  static const auto found = Core().Find<decltype(&SDL_DestroyRenderer)>("SDL_DestroyRenderer");
  if (found != nullptr) found(renderer);
}
void SDLCALL SDL_DestroyTexture(SDL_Texture* texture) {
  static const auto found = Core().Find<decltype(&SDL_DestroyTexture)>("SDL_DestroyTexture");
  if (found != nullptr) found(texture);
}
void SDLCALL SDL_DestroyWindow(SDL_Window* window) {
  static const auto found = Core().Find<decltype(&SDL_DestroyWindow)>("SDL_DestroyWindow");
  if (found != nullptr) found(window);
}
// A null rect fills the whole surface. The color is a pixel value already in the surface's format,
// as SDL_MapRGBA produces it.
int SDLCALL SDL_FillRect(SDL_Surface* dst, const SDL_Rect* rect, Uint32 color) {
  static const auto found = Core().Find<decltype(&SDL_FillRect)>("SDL_FillRect");
  return found != nullptr ? found(dst, rect, color) : -1;
}
void SDLCALL SDL_FreeSurface(SDL_Surface* surface) {
  static const auto found = Core().Find<decltype(&SDL_FreeSurface)>("SDL_FreeSurface");
  if (found != nullptr) found(surface);
}
// SDL also returns null while no video driver is running, so the result has to be checked before
// it is used as text.
const char* SDLCALL SDL_GetCurrentVideoDriver(void) {
  static const auto found = Core().Find<decltype(&SDL_GetCurrentVideoDriver)>("SDL_GetCurrentVideoDriver");
  return found != nullptr ? found() : nullptr;
}
// On -1 from the missing library the rect is not written, so the caller should read it only after
// a result of 0.
int SDLCALL SDL_GetDisplayUsableBounds(int displayIndex, SDL_Rect* rect) {
  static const auto found = Core().Find<decltype(&SDL_GetDisplayUsableBounds)>("SDL_GetDisplayUsableBounds");
  return found != nullptr ? found(displayIndex, rect) : -1;
}
// The constant 0 makes the difference between two readings 0, so no time appears to pass without
// the library.
Uint64 SDLCALL SDL_GetPerformanceCounter(void) {
  static const auto found = Core().Find<decltype(&SDL_GetPerformanceCounter)>("SDL_GetPerformanceCounter");
  return found != nullptr ? found() : 0;
}
// The fallback is 1 and not 0 because callers divide by the frequency: with the counter's
// fallback, an elapsed time comes out as (0 - 0) / 1 = 0 seconds.
Uint64 SDLCALL SDL_GetPerformanceFrequency(void) {
  static const auto found = Core().Find<decltype(&SDL_GetPerformanceFrequency)>("SDL_GetPerformanceFrequency");
  return found != nullptr ? found() : 1;
}
// Null also stands for the default target in SDL. Code that saves the target and later hands it
// back to SDL_SetRenderTarget therefore has to accept null as a normal value.
SDL_Texture* SDLCALL SDL_GetRenderTarget(SDL_Renderer* renderer) {
  static const auto found = Core().Find<decltype(&SDL_GetRenderTarget)>("SDL_GetRenderTarget");
  return found != nullptr ? found(renderer) : nullptr;
}
// Without the library info keeps whatever it held before, so its fields mean something only after
// a result of 0.
int SDLCALL SDL_GetRendererInfo(SDL_Renderer* renderer, SDL_RendererInfo* info) {
  static const auto found = Core().Find<decltype(&SDL_GetRendererInfo)>("SDL_GetRendererInfo");
  return found != nullptr ? found(renderer, info) : -1;
}
// The size is in pixels and can differ from SDL_GetWindowSize on high-DPI screens. On the -1
// fallback neither w nor h is written.
int SDLCALL SDL_GetRendererOutputSize(SDL_Renderer* renderer, int* w, int* h) {
  static const auto found = Core().Find<decltype(&SDL_GetRendererOutputSize)>("SDL_GetRendererOutputSize");
  return found != nullptr ? found(renderer, w, h) : -1;
}
// There is no return value to report failure, and without the library w and h stay untouched.
// Callers need to give them starting values.
void SDLCALL SDL_GetWindowSize(SDL_Window* window, int* w, int* h) {
  static const auto found = Core().Find<decltype(&SDL_GetWindowSize)>("SDL_GetWindowSize");
  if (found != nullptr) found(window, w, h);
}
// The -1 is what SdlLibraries relies on: its test for 0 fails, TTF_Init is skipped by the short
// circuit, baseOk becomes false and the text from SDL_GetError is logged.
int SDLCALL SDL_Init(Uint32 flags) {
  static const auto found = Core().Find<decltype(&SDL_Init)>("SDL_Init");
  return found != nullptr ? found(flags) : -1;
}
// SdlLibraries treats a result other than 0 as a failed video start and sets its ok_ to false.
int SDLCALL SDL_InitSubSystem(Uint32 flags) {
  static const auto found = Core().Find<decltype(&SDL_InitSubSystem)>("SDL_InitSubSystem");
  return found != nullptr ? found(flags) : -1;
}
// The fallback 0 is also a possible pixel value, so a caller cannot recognise failure from the
// result alone.
Uint32 SDLCALL SDL_MapRGBA(const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  static const auto found = Core().Find<decltype(&SDL_MapRGBA)>("SDL_MapRGBA");
  return found != nullptr ? found(format, r, g, b, a) : 0;
}
int SDLCALL SDL_OpenURL(const char* url) {
  static const auto found = Core().Find<decltype(&SDL_OpenURL)>("SDL_OpenURL");
  return found != nullptr ? found(url) : -1;
}
// 0 means that no event is waiting, so a loop that drains the queue ends at once without the
// library.
int SDLCALL SDL_PollEvent(SDL_Event* event) {
  static const auto found = Core().Find<decltype(&SDL_PollEvent)>("SDL_PollEvent");
  return found != nullptr ? found(event) : 0;
}
// SDL uses 1 for a queued event, 0 for a filtered one and a negative number for an error, so -1 is
// not mistaken for filtering.
int SDLCALL SDL_PushEvent(SDL_Event* event) {
  static const auto found = Core().Find<decltype(&SDL_PushEvent)>("SDL_PushEvent");
  return found != nullptr ? found(event) : -1;
}
// The SdlLibraries destructor calls this even when the start failed, so it has to be harmless
// without the library. It does not reset Core() or the stored pointers, and a later SDL_Init goes
// through the same ones.
void SDLCALL SDL_Quit(void) {
  static const auto found = Core().Find<decltype(&SDL_Quit)>("SDL_Quit");
  if (found != nullptr) found();
}
void SDLCALL SDL_QuitSubSystem(Uint32 flags) {
  static const auto found = Core().Find<decltype(&SDL_QuitSubSystem)>("SDL_QuitSubSystem");
  if (found != nullptr) found(flags);
}
// Null looks the same as a file that cannot be opened; SDL_GetError tells the two apart.
SDL_RWops* SDLCALL SDL_RWFromFile(const char* file, const char* mode) {
  static const auto found = Core().Find<decltype(&SDL_RWFromFile)>("SDL_RWFromFile");
  return found != nullptr ? found(file, mode) : nullptr;
}
int SDLCALL SDL_RWclose(SDL_RWops* context) {
  static const auto found = Core().Find<decltype(&SDL_RWclose)>("SDL_RWclose");
  return found != nullptr ? found(context) : -1;
}
// Clears with the current draw color and ignores the clip rectangle, so SDL_SetRenderDrawColor has
// to come first.
int SDLCALL SDL_RenderClear(SDL_Renderer* renderer) {
  static const auto found = Core().Find<decltype(&SDL_RenderClear)>("SDL_RenderClear");
  return found != nullptr ? found(renderer) : -1;
}
int SDLCALL SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect, const SDL_Rect* dstrect) {
  static const auto found = Core().Find<decltype(&SDL_RenderCopy)>("SDL_RenderCopy");
  return found != nullptr ? found(renderer, texture, srcrect, dstrect) : -1;
}
// The angle is in degrees and turns clockwise; a null center means the middle of dstrect.
int SDLCALL SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect, const SDL_FRect* dstrect, const double angle, const SDL_FPoint* center, const SDL_RendererFlip flip) {
  static const auto found = Core().Find<decltype(&SDL_RenderCopyExF)>("SDL_RenderCopyExF");
  return found != nullptr ? found(renderer, texture, srcrect, dstrect, angle, center, flip) : -1;
}
int SDLCALL SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect, const SDL_FRect* dstrect) {
  static const auto found = Core().Find<decltype(&SDL_RenderCopyF)>("SDL_RenderCopyF");
  return found != nullptr ? found(renderer, texture, srcrect, dstrect) : -1;
}
int SDLCALL SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  static const auto found = Core().Find<decltype(&SDL_RenderFillRect)>("SDL_RenderFillRect");
  return found != nullptr ? found(renderer, rect) : -1;
}
int SDLCALL SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect) {
  static const auto found = Core().Find<decltype(&SDL_RenderFillRectF)>("SDL_RenderFillRectF");
  return found != nullptr ? found(renderer, rect) : -1;
}
// With indices given, each group of three picks the corners of one triangle; with null, the
// vertices are taken in order.
int SDLCALL SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int num_vertices, const int* indices, int num_indices) {
  static const auto found = Core().Find<decltype(&SDL_RenderGeometry)>("SDL_RenderGeometry");
  return found != nullptr ? found(renderer, texture, vertices, num_vertices, indices, num_indices) : -1;
}
// SDL batches draw calls, and this sends the waiting ones on, which matters before code outside
// SDL touches the same graphics state.
int SDLCALL SDL_RenderFlush(SDL_Renderer* renderer) {
  static const auto found = Core().Find<decltype(&SDL_RenderFlush)>("SDL_RenderFlush");
  return found != nullptr ? found(renderer) : -1;
}
// The back buffer's contents are undefined after this in SDL, so each frame has to be drawn
// afresh.
void SDLCALL SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto found = Core().Find<decltype(&SDL_RenderPresent)>("SDL_RenderPresent");
  if (found != nullptr) found(renderer);
}
// The caller owns pixels and has to provide at least pitch bytes for each row read. Nothing is
// written there without the library.
int SDLCALL SDL_RenderReadPixels(SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch) {
  static const auto found = Core().Find<decltype(&SDL_RenderReadPixels)>("SDL_RenderReadPixels");
  return found != nullptr ? found(renderer, rect, format, pixels, pitch) : -1;
}
// A null rect switches clipping off, so null is passed on as a meaningful value.
int SDLCALL SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  static const auto found = Core().Find<decltype(&SDL_RenderSetClipRect)>("SDL_RenderSetClipRect");
  return found != nullptr ? found(renderer, rect) : -1;
}
// SDL_FALSE is also SDL's answer when a hint was not set, so a caller that ignores the result
// behaves the same either way.
SDL_bool SDLCALL SDL_SetHint(const char* name, const char* value) {
  static const auto found = Core().Find<decltype(&SDL_SetHint)>("SDL_SetHint");
  return found != nullptr ? found(name, value) : SDL_FALSE;
}
int SDLCALL SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode blendMode) {
  static const auto found = Core().Find<decltype(&SDL_SetRenderDrawBlendMode)>("SDL_SetRenderDrawBlendMode");
  return found != nullptr ? found(renderer, blendMode) : -1;
}
int SDLCALL SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  static const auto found = Core().Find<decltype(&SDL_SetRenderDrawColor)>("SDL_SetRenderDrawColor");
  return found != nullptr ? found(renderer, r, g, b, a) : -1;
}
int SDLCALL SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
  static const auto found = Core().Find<decltype(&SDL_SetRenderTarget)>("SDL_SetRenderTarget");
  return found != nullptr ? found(renderer, texture) : -1;
}
int SDLCALL SDL_SetSurfaceBlendMode(SDL_Surface* surface, SDL_BlendMode blendMode) {
  static const auto found = Core().Find<decltype(&SDL_SetSurfaceBlendMode)>("SDL_SetSurfaceBlendMode");
  return found != nullptr ? found(surface, blendMode) : -1;
}
// The alpha stays on the texture and multiplies into later copies: 255 leaves them unchanged and
// 128 gives about half. It has to be set back if the texture is shared.
int SDLCALL SDL_SetTextureAlphaMod(SDL_Texture* texture, Uint8 alpha) {
  static const auto found = Core().Find<decltype(&SDL_SetTextureAlphaMod)>("SDL_SetTextureAlphaMod");
  return found != nullptr ? found(texture, alpha) : -1;
}
int SDLCALL SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode blendMode) {
  static const auto found = Core().Find<decltype(&SDL_SetTextureBlendMode)>("SDL_SetTextureBlendMode");
  return found != nullptr ? found(texture, blendMode) : -1;
}
int SDLCALL SDL_SetTextureColorMod(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b) {
  static const auto found = Core().Find<decltype(&SDL_SetTextureColorMod)>("SDL_SetTextureColorMod");
  return found != nullptr ? found(texture, r, g, b) : -1;
}
int SDLCALL SDL_SetTextureScaleMode(SDL_Texture* texture, SDL_ScaleMode scaleMode) {
  static const auto found = Core().Find<decltype(&SDL_SetTextureScaleMode)>("SDL_SetTextureScaleMode");
  return found != nullptr ? found(texture, scaleMode) : -1;
}
// 0 reads as a timeout with no event, but without the library it comes back immediately and not
// after the given milliseconds.
int SDLCALL SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
  static const auto found = Core().Find<decltype(&SDL_WaitEventTimeout)>("SDL_WaitEventTimeout");
  return found != nullptr ? found(event, timeout) : 0;
}
// An empty mask says that no subsystem is running, which is true when the library could not be
// opened.
Uint32 SDLCALL SDL_WasInit(Uint32 flags) {
  static const auto found = Core().Find<decltype(&SDL_WasInit)>("SDL_WasInit");
  return found != nullptr ? found(flags) : 0;
}

}  // extern "C"
