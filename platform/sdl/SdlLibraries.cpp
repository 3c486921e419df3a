/*
 * Living holders are counted in a file-wide counter: the first one starts the base libraries and
 * the last one to go shuts them down. Later holders take the first one's result from baseOk
 * without trying again.
 */
#include "platform/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/engine/Debug.h"

namespace Engine::Sdl {
namespace {
int holders = 0;
bool baseOk = false;
}  // namespace

SdlLibraries::SdlLibraries(bool video) {
  if (holders++ == 0) {
    baseOk = SDL_Init(0) == 0 && TTF_Init() == 0;
    if (!baseOk) Debug::LogError(std::string("SDL could not start: ") + SDL_GetError());
    IMG_Init(IMG_INIT_PNG);
  }
  ok_ = baseOk;
  if (video && ok_) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
      video_ = true;
    } else {
      Debug::LogWarning(std::string("SDL video could not start: ") + SDL_GetError());
      ok_ = false;
    }
  }
}

SdlLibraries::~SdlLibraries() {
  // SDL counts subsystem starts, so this gives back only this holder's own.
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (--holders == 0) {
    IMG_Quit();
    if (TTF_WasInit() > 0) TTF_Quit();
    SDL_Quit();
    baseOk = false;
  }
}

}  // namespace Engine::Sdl
