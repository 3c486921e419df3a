// The sound, picture and text libraries are opened on their first use instead of at the program's
// start. Between them they pull in some sixty further libraries (codecs, sound servers, picture
// formats, font shaping) whose loading was half of a first start's CPU time; a headless run, and a
// start to the menu without sound, never needs them. Each of their functions the game calls is defined here and
// goes on to the library's own; without the library it fails as the library would, with the
// reason in SDL_GetError().
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "platform/system/OnDemandLibrary.h"

namespace {

// A function of `library`, or null with the reason set as SDL's error.
class SdlLibrary {
 public:
  // The name goes on to library_ as given; Find reads it back through file() for its error text.
  explicit SdlLibrary(const char* file) : library_(file) {}

  // Function appears in no parameter, so it can't be deduced and the caller has to name it, as in
  // Find<decltype(&Mix_Init)>. It is a pointer type, calling convention included; a wrong one
  // would still compile and only go wrong at the call.
  template <typename Function>
  Function Find(const char* name) {
    const auto found = library_.Find<Function>(name);
    // SDL_mixer, SDL_image and SDL_ttf report through SDL's own error text, so a caller that
    // prints IMG_GetError() or TTF_GetError() shows this message too.
    if (found == nullptr) SDL_SetError("%s: %s is not available", library_.file(), name);
    return found;
  }

 private:
  System::OnDemandLibrary library_;
};

// The object is made at the first call, not at the program's start, and all the Mix_ functions
// below share it. C++ makes that first construction happen once even when several threads arrive
// together.
SdlLibrary& Mixer() {
  static SdlLibrary library("libSDL2_mixer-2.0.so.0");
  return library;
}

// Kept apart from Mixer() and Ttf(), so loading a picture asks for nothing from the sound or text
// library.
SdlLibrary& Image() {
  static SdlLibrary library("libSDL2_image-2.0.so.0");
  return library;
}

SdlLibrary& Ttf() {
  static SdlLibrary library("libSDL2_ttf-2.0.so.0");
  return library;
}

}  // namespace

extern "C" {

// Each function looks its namesake up once, typed as the header declares it.

// ---- SDL_mixer

int SDLCALL Mix_Init(int flags) {
  // The static keeps the answer, null included, so this function does not look again after a
  // failed first try. The name has to be sought in the library itself: within the program,
  // Mix_Init is this very function.
  static const auto found = Mixer().Find<decltype(&Mix_Init)>("Mix_Init");
  // Mix_Init returns the flags that are ready, so 0 says that no decoder is.
  return found != nullptr ? found(flags) : 0;
}
void SDLCALL Mix_Quit(void) {
  static const auto found = Mixer().Find<decltype(&Mix_Quit)>("Mix_Quit");
  if (found != nullptr) found();
}
int SDLCALL Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
  static const auto found = Mixer().Find<decltype(&Mix_OpenAudio)>("Mix_OpenAudio");
  // 0 is this function's success value, so a missing library has to give -1 or the device would
  // seem open.
  return found != nullptr ? found(frequency, format, channels, chunksize) : -1;
}
void SDLCALL Mix_CloseAudio(void) {
  static const auto found = Mixer().Find<decltype(&Mix_CloseAudio)>("Mix_CloseAudio");
  if (found != nullptr) found();
}
int SDLCALL Mix_QuerySpec(int* frequency, Uint16* format, int* channels) {
  static const auto found = Mixer().Find<decltype(&Mix_QuerySpec)>("Mix_QuerySpec");
  // 0 means that no device is open. The three outputs are then left as the caller had them.
  return found != nullptr ? found(frequency, format, channels) : 0;
}
int SDLCALL Mix_AllocateChannels(int numchans) {
  static const auto found = Mixer().Find<decltype(&Mix_AllocateChannels)>("Mix_AllocateChannels");
  return found != nullptr ? found(numchans) : 0;
}
Mix_Chunk* SDLCALL Mix_LoadWAV(const char* file) {
  static const auto found = Mixer().Find<decltype(&Mix_LoadWAV)>("Mix_LoadWAV");
  return found != nullptr ? found(file) : nullptr;
}
void SDLCALL Mix_FreeChunk(Mix_Chunk* chunk) {
  static const auto found = Mixer().Find<decltype(&Mix_FreeChunk)>("Mix_FreeChunk");
  // Without the library Mix_LoadWAV hands out no chunk, so skipping the call leaks nothing.
  if (found != nullptr) found(chunk);
}
int SDLCALL Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
  static const auto found = Mixer().Find<decltype(&Mix_PlayChannel)>("Mix_PlayChannel");
  // The result is the channel used and 0 is a real channel, which leaves -1 for failure.
  return found != nullptr ? found(channel, chunk, loops) : -1;
}
int SDLCALL Mix_HaltChannel(int channel) {
  static const auto found = Mixer().Find<decltype(&Mix_HaltChannel)>("Mix_HaltChannel");
  return found != nullptr ? found(channel) : 0;
}
int SDLCALL Mix_Playing(int channel) {
  static const auto found = Mixer().Find<decltype(&Mix_Playing)>("Mix_Playing");
  // 0 reads as "not playing", so a caller waiting for a sound to end does not wait for ever.
  return found != nullptr ? found(channel) : 0;
}
int SDLCALL Mix_Volume(int channel, int volume) {
  static const auto found = Mixer().Find<decltype(&Mix_Volume)>("Mix_Volume");
  return found != nullptr ? found(channel, volume) : 0;
}
void SDLCALL Mix_Pause(int channel) {
  static const auto found = Mixer().Find<decltype(&Mix_Pause)>("Mix_Pause");
  if (found != nullptr) found(channel);
}
void SDLCALL Mix_Resume(int channel) {
  static const auto found = Mixer().Find<decltype(&Mix_Resume)>("Mix_Resume");
  if (found != nullptr) found(channel);
}

// The callback type is spelled out with SDLCALL to match the header's declaration. The mixer runs
// such a callback on its audio thread; without the library it is not called at all.
void SDLCALL Mix_SetPostMix(void(SDLCALL* mix_func)(void* udata, Uint8* stream, int len), void* arg) {
  static const auto found = Mixer().Find<decltype(&Mix_SetPostMix)>("Mix_SetPostMix");
  if (found != nullptr) found(mix_func, arg);
}

// ---- SDL_image

int SDLCALL IMG_Init(int flags) {
  static const auto found = Image().Find<decltype(&IMG_Init)>("IMG_Init");
  return found != nullptr ? found(flags) : 0;
}
void SDLCALL IMG_Quit(void) {
  static const auto found = Image().Find<decltype(&IMG_Quit)>("IMG_Quit");
  if (found != nullptr) found();
}
SDL_Surface* SDLCALL IMG_Load(const char* file) {
  static const auto found = Image().Find<decltype(&IMG_Load)>("IMG_Load");
  return found != nullptr ? found(file) : nullptr;
}
SDL_Surface* SDLCALL IMG_LoadSizedSVG_RW(SDL_RWops* src, int width, int height) {
  static const auto found = Image().Find<decltype(&IMG_LoadSizedSVG_RW)>("IMG_LoadSizedSVG_RW");
  // src is not closed here with or without the library, so the caller closes it either way, as
  // SdlPictureStore does.
  return found != nullptr ? found(src, width, height) : nullptr;
}
int SDLCALL IMG_SavePNG(SDL_Surface* surface, const char* file) {
  static const auto found = Image().Find<decltype(&IMG_SavePNG)>("IMG_SavePNG");
  return found != nullptr ? found(surface, file) : -1;
}

// ---- SDL_ttf

void SDLCALL TTF_CloseFont(TTF_Font* font) {
  static const auto found = Ttf().Find<decltype(&TTF_CloseFont)>("TTF_CloseFont");
  if (found != nullptr) found(font);
}
int SDLCALL TTF_FontAscent(const TTF_Font* font) {
  static const auto found = Ttf().Find<decltype(&TTF_FontAscent)>("TTF_FontAscent");
  // SdlText gets here only with a font that TTF_OpenFont returned, so the 0 is no line's real
  // ascent.
  return found != nullptr ? found(font) : 0;
}
int SDLCALL TTF_FontLineSkip(const TTF_Font* font) {
  static const auto found = Ttf().Find<decltype(&TTF_FontLineSkip)>("TTF_FontLineSkip");
  return found != nullptr ? found(font) : 0;
}
int SDLCALL TTF_GlyphIsProvided32(TTF_Font* font, Uint32 ch) {
  static const auto found = Ttf().Find<decltype(&TTF_GlyphIsProvided32)>("TTF_GlyphIsProvided32");
  // 0 is the library's own answer for a character the font lacks. The 32-bit form also takes
  // characters above U+FFFF.
  return found != nullptr ? found(font, ch) : 0;
}
int SDLCALL TTF_Init(void) {
  static const auto found = Ttf().Find<decltype(&TTF_Init)>("TTF_Init");
  return found != nullptr ? found() : -1;
}
TTF_Font* SDLCALL TTF_OpenFont(const char* file, int ptsize) {
  static const auto found = Ttf().Find<decltype(&TTF_OpenFont)>("TTF_OpenFont");
  // On null, SdlText::Font marks the face as missing and does not try it again.
  return found != nullptr ? found(file, ptsize) : nullptr;
}
void SDLCALL TTF_Quit(void) {
  static const auto found = Ttf().Find<decltype(&TTF_Quit)>("TTF_Quit");
  if (found != nullptr) found();
}
SDL_Surface* SDLCALL TTF_RenderUTF8_Blended(TTF_Font* font, const char* text, SDL_Color fg) {
  static const auto found = Ttf().Find<decltype(&TTF_RenderUTF8_Blended)>("TTF_RenderUTF8_Blended");
  return found != nullptr ? found(font, text, fg) : nullptr;
}
int SDLCALL TTF_SetFontSize(TTF_Font* font, int ptsize) {
  static const auto found = Ttf().Find<decltype(&TTF_SetFontSize)>("TTF_SetFontSize");
  // SdlText::Font takes any result but 0 as a failed resize.
  return found != nullptr ? found(font, ptsize) : -1;
}
void SDLCALL TTF_SetFontStyle(TTF_Font* font, int style) {
  static const auto found = Ttf().Find<decltype(&TTF_SetFontStyle)>("TTF_SetFontStyle");
  if (found != nullptr) found(font, style);
}
int SDLCALL TTF_SizeUTF8(TTF_Font* font, const char* text, int* w, int* h) {
  static const auto found = Ttf().Find<decltype(&TTF_SizeUTF8)>("TTF_SizeUTF8");
  // w and h stay untouched on this failure, so callers should set them first, as SdlText::Measure
  // does.
  return found != nullptr ? found(font, text, w, h) : -1;
}
int SDLCALL TTF_WasInit(void) {
  static const auto found = Ttf().Find<decltype(&TTF_WasInit)>("TTF_WasInit");
  return found != nullptr ? found() : 0;
}

}  // extern "C"
