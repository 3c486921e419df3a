/*
 * Turns the command line into a filled AppOptions, or into an exit code. CLI11 keeps references to
 * the caller's fields and writes most values straight into them during the parse; a few go through
 * locals and are copied over afterwards. Checks that involve several options, or need more than a
 * CLI11 validator, follow the parse, and some of them read fields that earlier steps set. The data
 * folder is settled and created last. A stop part-way leaves the struct partly filled, so it is
 * complete only when no exit code comes back.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/GameBoot.h"
#include "platform/system/Clock.h"

namespace Dwimbles {

std::string DefaultDataDir() {
  // An empty variable counts as unset; otherwise the result would be the bare relative path
  // "dwimbles" instead of the HOME fallback.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return (std::filesystem::path(xdg) / "dwimbles").string();
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return (std::filesystem::path(home) / ".local" / "share" / "dwimbles").string();
  }
  // With neither variable usable the folder is relative, so it lands in whatever directory the
  // program was started from.
  return "dwimbles-data";
}

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options) {
  CLI::App app{"Dwimbles Thistlewick, a match-three puzzle game", "dwimbles"};
  // The same groups, in the same order, as the README's table of options.
  const std::string kPlay = "Play", kAutomation = "Automation", kStandIns = "Stand-ins for the phone's services",
                    kOnline = "Online", kTools = "Tools";
  // Read as text and converted here: a number past the 64-bit range is refused, not clamped.
  std::string framesText;
  // The target is a local because options.seed must tell "not given" from 0: "--seed 0" stores 0,
  // while leaving the option out keeps the optional empty. The autoplay and frameStep locals below
  // work the same way.
  int32_t seed = 0;
  app.add_flag("--headless", options.headless, "Run without a window, as fast as frames go")->group(kPlay);
  // The option is bound to a string, so the type name is set by hand for the help to show INT.
  auto* framesOption = app.add_option("--frames", framesText, "Quit after N frames (0 or more)")->type_name("INT")->group(kPlay);
  auto* seedOption = app.add_option("--seed", seed, "Seed of the shared random generator")->group(kPlay);
  app.add_option("--data-dir", options.dataDir, "Folder of stored settings and saves")->group(kPlay);
  app.add_option("--screenshot", options.screenshot,
                 "Save the last frame as a PNG file when the run ends (window or --headless)")
      ->type_name("FILE")->group(kPlay);
  int32_t autoplay = 0;
  auto* autoplayOption = app.add_option("--autoplay", autoplay, "With --headless or --autoplay-window: the auto-player plays N levels")
                             ->check(CLI::Range(1, 1000000))->group(kAutomation);
  // The delimiter splits one argument, so "win,lose" becomes two entries, and the membership check
  // applies to each entry rather than to the joined text.
  app.add_option("--autoplay-options", options.autoplayOptions, "The auto-player's options: win, lose")
      ->delimiter(',')
      ->check(CLI::IsMember({"win", "lose"}))->group(kAutomation);
  app.add_option("--autoplay-mode", options.autoplayMode, "playout: the auto-player plays by the board's hint")
      ->check(CLI::IsMember({"playout"}))->group(kAutomation);
  auto* windowOption = app.add_flag("--autoplay-window", options.autoplayWindow,
                                    "With --autoplay: it plays in the window, every frame drawn and 1/60 s long")
                           ->group(kAutomation);
  auto* levelOption =
      app.add_option("--autoplay-level", options.autoplayLevel, "The auto-player plays only this level (e.g. Level0001)")
          ->type_name("NAME")->group(kAutomation);
  auto* clockOption = app.add_option("--clock", options.clock,
                                     "Start the clock at an ISO UTC time or an offset such as +3d (offline only)")
                          ->type_name("TIME")->group(kPlay);
  auto* livesOption =
      app.add_flag("--unlimited-lives", options.unlimitedLives, "With --autoplay: the offline account grants unlimited lives")->group(kAutomation);
  auto* limitOption =
      app.add_option("--autoplay-limit", options.autoplayLimit,
                     "With --autoplay: give up on a level played longer than this many virtual seconds (3600)")
          ->type_name("SECONDS")
          ->check(CLI::Range(1.0, 1.0e9))->group(kAutomation);
  double frameStep = 0.0;
  auto* stepOption =
      app.add_option("--frame-step", frameStep, "With --autoplay: every frame takes this many virtual seconds (e.g. 0.0166667)")
          ->type_name("SECONDS")
          ->check(CLI::Range(0.001, 1.0))->group(kAutomation);
  app.add_option("--sign-in", options.signIn, "Games sign-in stand-in: none (no provider), ok (signs in) or fail (refused)")
      ->check(CLI::IsMember({"none", "ok", "fail"}))->group(kStandIns);
  app.add_option("--ads", options.ads, "Test adverts: none (never ready) or fail (fail when shown)")
      ->check(CLI::IsMember({"none", "fail"}))->group(kStandIns);
  app.add_option("--consent", options.consent,
                 "Test advertising consent: none (not required), required (a form until answered) or fail (the update fails)")
      ->check(CLI::IsMember({"none", "required", "fail"}))->group(kStandIns);
  app.add_option("--notifications", options.notifications,
                 "Test notifications: fail (the notification manager stays uninitialised)")
      ->check(CLI::IsMember({"fail"}))->group(kStandIns);
  app.add_option("--analytics", options.analytics, "Test analytics: none (absent) or fail (their start fails)")
      ->check(CLI::IsMember({"none", "fail"}))->group(kStandIns);
  // "normal" is a value of its own: it fills the field, whereas leaving the option out keeps it
  // empty, which stands for the stored setting.
  app.add_option("--social-network", options.socialNetwork,
                 "Test social network: none (never initialises) or fail (logins fail); default: the setting \"social-network\"")
      ->check(CLI::IsMember({"normal", "none", "fail"}))->group(kStandIns);
  app.add_option("--iap", options.iap, "Test store: none (purchases fail to start) or disconnected (its service is lost as it starts)")
      ->check(CLI::IsMember({"none", "disconnected"}))
      ->group(kStandIns);
  app.add_option("--review", options.review, "Test store review: fail (the review request fails)")
      ->check(CLI::IsMember({"fail"}))->group(kStandIns);
  app.add_flag("--log-console", options.logConsole,
               "Keep the engine log on and show it in a console at the foot of the window (Tab shows or hides it)")->group(kPlay);
  app.add_flag("--debug", options.debug, "Debug mode: the in-level debug menu and debug taps (also the console's \"debug on\")")->group(kPlay);
  app.add_option("--network", options.network, "off: pings go unanswered (default: the setting \"network\", else on)")
      ->check(CLI::IsMember({"on", "off"}))->group(kStandIns);
  app.add_option("--links", options.links, "off: every web page or store page the game opens fails and is logged")
      ->check(CLI::IsMember({"on", "off"}))->group(kStandIns);
  app.add_option("--title-id", options.titleId, "Backend title to play on (default: the setting \"title-id\", else offline)")->group(kOnline);
  app.add_option("--backend-address", options.backendAddress, "Where the backend is reached (default: the title's own address)")->group(kOnline);
  auto* editorOption = app.add_flag("--editor", options.editor, "Open the level editor instead of the game (level-design mode)")->group(kTools);
  app.add_option("--gallery", options.gallery, "Draw every screen and popup offscreen into this folder, then quit")
      ->type_name("DIR")->group(kTools);
  auto* sizeOption =
      app.add_option("--size", options.gallerySize, "With --gallery: the screen size in pixels (default 1080x1920)")
          ->type_name("WxH")->group(kTools);
  auto* languageOption =
      app.add_option("--language", options.galleryLanguage, "With --gallery: the language (en fr de es it pt ko ja)")
          ->check(CLI::IsMember({"en", "fr", "de", "es", "it", "pt", "ko", "ja"}))
          ->type_name("CODE")->group(kTools);

  // CallForHelp derives from ParseError, so its handler has to come first; in the other order
  // --help would print an error and return 2. Help goes to stdout and errors to stderr.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "dwimbles: " << e.what() << " (see --help)\n";
    return 2;
  }
  // from_chars must consume the whole text. "12x" stops at the x and empty text converts nothing,
  // so both are "not a whole number". A number too long for 64 bits is still read to its last
  // digit, which is how the range message is told apart: twenty nines are out of range, but twenty
  // nines and an x are not a number. "-5" converts and is refused by the sign check.
  if (framesOption->count() > 0) {
    int64_t frames = 0;
    const char* first = framesText.data();
    const char* last = first + framesText.size();
    const auto [end, error] = std::from_chars(first, last, frames);
    if (error == std::errc::result_out_of_range && end == last) {
      std::cerr << "dwimbles: --frames: " << framesText << " is out of range (see --help)\n";
      return 2;
    }
    if (error != std::errc() || end != last) {
      std::cerr << "dwimbles: --frames: " << framesText << " is not a whole number (see --help)\n";
      return 2;
    }
    if (frames < 0) {
      std::cerr << "dwimbles: --frames: " << frames << " is below 0 (see --help)\n";
      return 2;
    }
    options.frames = frames;
  }
  if (seedOption->count() > 0) options.seed = seed;
  // The result is only tested here, not kept; options.clock carries the text on unchanged.
  if (clockOption->count() > 0 && !ClockStartTicks(options.clock, System::Clock::UtcNowTicks())) {
    std::cerr << "dwimbles: --clock: " << options.clock
              << " is neither an ISO UTC time nor an offset such as +3d (see --help)\n";
    return 2;
  }
  if (editorOption->count() > 0 && autoplayOption->count() > 0) {
    std::cerr << "dwimbles: --editor and --autoplay cannot run together (see --help)\n";
    return 2;
  }
  // An auto-player run needs exactly one of the two modes: "--autoplay 5" alone returns 2, as does
  // adding both flags, while "--autoplay 5 --headless" stores 5.
  if (autoplayOption->count() > 0) {
    if (!options.headless && !options.autoplayWindow) {
      std::cerr << "dwimbles: --autoplay needs --headless or --autoplay-window (see --help)\n";
      return 2;
    }
    if (options.headless && options.autoplayWindow) {
      std::cerr << "dwimbles: --headless and --autoplay-window cannot run together (see --help)\n";
      return 2;
    }
    options.autoplay = autoplay;
  }
  if (stepOption->count() > 0) options.frameStep = frameStep;
  // This has to run after options.autoplay is set above, or it would refuse these options even
  // beside --autoplay. The first given option in list order is the one named in the message.
  for (const auto* needsAutoplay : {levelOption, livesOption, limitOption, stepOption, windowOption}) {
    if (needsAutoplay->count() > 0 && !options.autoplay) {
      std::cerr << "dwimbles: " << needsAutoplay->get_name() << " needs --autoplay (see --help)\n";
      return 2;
    }
  }

  for (const auto* needsGallery : {sizeOption, languageOption}) {
    if (needsGallery->count() > 0 && options.gallery.empty()) {
      std::cerr << "dwimbles: " << needsGallery->get_name() << " needs --gallery (see --help)\n";
      return 2;
    }
  }
  // The size text is parsed only for a gallery run, and the default "1080x1920" takes the same
  // path as a given size.
  if (!options.gallery.empty()) {
    const size_t x = options.gallerySize.find('x');
    int32_t width = 0, height = 0;
    const char* text = options.gallerySize.data();
    const char* end = text + options.gallerySize.size();
    // The npos test comes first because the pointer arithmetic after it needs a real position.
    // Error codes need no look: when from_chars fails it leaves the number at 0, which the minimum
    // of 200 refuses. So "x1920", "1080x" and a width too big for 32 bits all fail there, while
    // "1080x1920x2" fails because the height stops before the end. Both limits are inclusive.
    const bool sized = x != std::string::npos && std::from_chars(text, text + x, width).ptr == text + x &&
                       std::from_chars(text + x + 1, end, height).ptr == end && width >= 200 && height >= 200 &&
                       width <= 4096 && height <= 4096;
    if (!sized) {
      std::cerr << "dwimbles: --size: " << options.gallerySize << " is not WIDTHxHEIGHT of 200 to 4096 pixels (see --help)\n";
      return 2;
    }
    options.galleryWidth = width;
    options.galleryHeight = height;
  }

  // Nothing is created on disk until the other checks have passed, so --help or a bad option
  // leaves no folder behind. An empty --data-dir also gets the default.
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  std::error_code error;
  // The error_code overload reports failure without throwing, and a folder that already exists is
  // no error. The is_directory test still catches a path that is not a folder when no error was
  // set; the message then ends without a reason.
  std::filesystem::create_directories(options.dataDir, error);
  if (error || !std::filesystem::is_directory(options.dataDir)) {
    std::cerr << "dwimbles: --data-dir: cannot use folder " << options.dataDir
              << (error ? ": " + error.message() : std::string()) << "\n";
    return 2;
  }
  // An empty result tells the caller to carry on, with options.dataDir naming an existing folder.
  return std::nullopt;
}

}  // namespace Dwimbles
