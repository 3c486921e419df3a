// The sound and picture libraries are opened on their first use instead of at the program's start.
// Between them they pull in some sixty further libraries (codecs, sound servers, picture formats)
// whose loading was half of a first start's CPU time; a headless run, and a start to the menu
// without sound, never needs them. Each of their functions the game calls is defined here and
// goes on to the library's own; without the library it fails as the library would, with the
// reason in SDL_GetError().
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

namespace {

class OnDemandLibrary {
 public:
  explicit OnDemandLibrary(const char* file) : file_(file) {}

  // The library's function `name`, or null (with the reason set as SDL's error).
  template <typename Function>
  Function Find(const char* name) {
    if (!tried_) {
      tried_ = true;
      handle_ = dlopen(file_, RTLD_NOW | RTLD_LOCAL);
    }
    void* found = handle_ != nullptr ? dlsym(handle_, name) : nullptr;
    if (found == nullptr) SDL_SetError("%s: %s is not available", file_, name);
    return reinterpret_cast<Function>(found);
  }

 private:
  const char* file_;
  void* handle_ = nullptr;
  bool tried_ = false;
};

OnDemandLibrary& Mixer() {
  static OnDemandLibrary library("libSDL2_mixer-2.0.so.0");
  return library;
}

OnDemandLibrary& Image() {
  static OnDemandLibrary library("libSDL2_image-2.0.so.0");
  return library;
}

}  // namespace

extern "C" {

// Each function looks its namesake up once, typed as the header declares it.

// ---- SDL_mixer

int SDLCALL Mix_Init(int flags) {
  static const auto found = Mixer().Find<decltype(&Mix_Init)>("Mix_Init");
  return found != nullptr ? found(flags) : 0;
}
void SDLCALL Mix_Quit(void) {
  static const auto found = Mixer().Find<decltype(&Mix_Quit)>("Mix_Quit");
  if (found != nullptr) found();
}
int SDLCALL Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
  static const auto found = Mixer().Find<decltype(&Mix_OpenAudio)>("Mix_OpenAudio");
  return found != nullptr ? found(frequency, format, channels, chunksize) : -1;
}
void SDLCALL Mix_CloseAudio(void) {
  static const auto found = Mixer().Find<decltype(&Mix_CloseAudio)>("Mix_CloseAudio");
  if (found != nullptr) found();
}
int SDLCALL Mix_QuerySpec(int* frequency, Uint16* format, int* channels) {
  static const auto found = Mixer().Find<decltype(&Mix_QuerySpec)>("Mix_QuerySpec");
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
  if (found != nullptr) found(chunk);
}
int SDLCALL Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
  static const auto found = Mixer().Find<decltype(&Mix_PlayChannel)>("Mix_PlayChannel");
  return found != nullptr ? found(channel, chunk, loops) : -1;
}
int SDLCALL Mix_HaltChannel(int channel) {
  static const auto found = Mixer().Find<decltype(&Mix_HaltChannel)>("Mix_HaltChannel");
  return found != nullptr ? found(channel) : 0;
}
int SDLCALL Mix_Playing(int channel) {
  static const auto found = Mixer().Find<decltype(&Mix_Playing)>("Mix_Playing");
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
  return found != nullptr ? found(src, width, height) : nullptr;
}
int SDLCALL IMG_SavePNG(SDL_Surface* surface, const char* file) {
  static const auto found = Image().Find<decltype(&IMG_SavePNG)>("IMG_SavePNG");
  return found != nullptr ? found(surface, file) : -1;
}

}  // extern "C"
