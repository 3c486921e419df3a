#pragma once
// The command line of the dwimbles program, read once in main.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Dwimbles {

struct AppOptions {
  bool headless = false;
  // Quit after this many frames; none runs until the game quits.
  std::optional<int64_t> frames;
  std::optional<int32_t> seed;
  // Stored settings and saves.
  std::string dataDir;
  // The backend title to play on; empty: the stored setting "title-id", else offline.
  std::string titleId;
  // Where the backend is reached ("http://127.0.0.1:8080"); empty: the stored setting
  // "backend-address", else the title's own address.
  std::string backendAddress;
  // The games sign-in stand-in: "none" (default), "ok" or "fail".
  std::string signIn = "none";
  // The test adverts: empty for ready ones, "none" for none ready, "fail" for failing ones.
  std::string ads;
  // The test consent service: empty or "none" when not required, "required", "fail".
  std::string consent;
  std::string notifications;  // "fail": the local-notification manager stays uninitialised
  // The test store: empty for a working one, "none" for a store that fails to start.
  std::string iap;
  std::string analytics;  // "none": the analytics services are absent; "fail": their start fails
  std::string socialNetwork;  // normal, none or fail; empty: the stored setting "social-network"
  std::string review;  // "fail": the store's review request fails
  // Where the last frame goes as a PNG when the run ends; empty for none.
  std::string screenshot;
  // Headless (or with autoplayWindow): the auto-player plays this many levels from the main menu
  // and prints a results table.
  std::optional<int32_t> autoplay;
  // The auto-player plays in the window: every frame drawn, each a fixed step of 1/60 s (or
  // frameStep) on the virtual clock.
  bool autoplayWindow = false;
  // "win", "lose": the auto-player's options; none given: every level is won.
  std::vector<std::string> autoplayOptions;
  // "playout": the auto-player plays each level by the board's hint, so results depend on the seed.
  std::string autoplayMode;
  // The auto-player plays this one level --autoplay times, seeded --seed, --seed + 1, ...
  std::string autoplayLevel;
  // Where the device clock starts: an ISO UTC time or an offset from now ("+3d", "-12h"); empty:
  // the stored setting "clock", else the real time. Ignored with a backend title.
  std::string clock;
  // Debug grant of the offline account for auto-player runs: lives never run out.
  bool unlimitedLives = false;
  // The auto-player gives up on a play of a level that runs longer than this in virtual seconds.
  double autoplayLimit = 3600.0;
  // With --autoplay: every frame takes this step, as a window's frames do; none: the auto-player's
  // own steps, which skip ahead while nothing the run depends on moves.
  std::optional<double> frameStep;
  // The log console at the foot of the window, with the engine log kept on for it.
  bool logConsole = false;
  // Debug mode: the board's debug taps, the in-level debug menu and the tester's tools.
  bool debug = false;
  // "on" or "off"; empty: the stored setting "network", else on. Off, no ping is answered.
  std::string network;
  // "on" or "off". Off, every page the game opens (store page, survey, privacy) fails and is logged.
  std::string links;
  // The level editor instead of the game: the run is the development environment.
  bool editor = false;
  // Headless: the screen gallery's folder; empty for no gallery.
  std::string gallery;
  // The gallery's screen size in pixels ("1080x1920") and language code ("en", "fr", ...).
  std::string gallerySize = "1080x1920";
  int32_t galleryWidth = 1080;
  int32_t galleryHeight = 1920;
  std::string galleryLanguage = "en";
};

// The default data folder: $XDG_DATA_HOME/dwimbles, else ~/.local/share/dwimbles.
std::string DefaultDataDir();

// Reads the options. Returns the exit code when the program should stop at once: 0 after --help,
// 2 after a bad option (with one line on stderr saying what is wrong).
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options);

}  // namespace Dwimbles
