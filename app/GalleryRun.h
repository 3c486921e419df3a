#pragma once
// The screen gallery: the whole game booted offline for a new player, drawn offscreen at the
// asked size and in the asked language, every state of the gallery's list played through the
// real scenes, one PNG written per state with the faults its checks find, and an index.html
// naming them.
//
//   dwimbles --gallery out/gallery --size 1536x2048 --language fr
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "tools/gallery/GalleryScreens.h"

namespace Dwimbles {

struct GalleryResult {
  struct Shot {
    std::string name;
    std::string title;
    // Empty when the state never showed.
    std::string file;
    std::vector<std::string> faults;
  };
  std::vector<Shot> shots;
  // The run could not draw or write its pictures.
  std::string error;
};

// The language codes the gallery knows, and the game's name of each ("fr" -> "French").
const std::vector<std::pair<std::string, std::string>>& GalleryLanguages();

// Plays the states into options.gallery (made when missing). Its own fresh data folder each run.
GalleryResult RunGallery(const AppOptions& options, const Gallery::GalleryScreens& screens);

// dwimbles --gallery: the whole list; one line per fault on stdout. Exit code 1 when the pictures
// could not be made, else 0.
int RunGalleryCommand(const AppOptions& options);

}  // namespace Dwimbles
