#pragma once
// Keeps SDL, SDL_ttf and SDL_image initialised while any holder exists, so that windows, offscreen
// canvases and tests can come and go in one process without tearing each other's libraries down.
namespace Engine::Sdl {

class SdlLibraries {
 public:
  // `video` also starts SDL's video subsystem (a window needs it; a software canvas does not).
  explicit SdlLibraries(bool video = false);
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;

  // False when a library failed to start (the reason was logged).
  bool ok() const { return ok_; }

 private:
  bool video_ = false;
  bool ok_ = false;
};

}  // namespace Engine::Sdl
