/*
 * Plays the game without a window through a list of screens, saves a picture of each state that
 * shows, and collects the faults found on it. RunGallery boots the game on a throwaway player
 * folder, then steps frames until the director asks for a picture; just for that moment it
 * attaches a canvas, draws, saves and runs the checks. What the game logs meanwhile is held by
 * LogCapture and charged to the next picture taken. The shots end up in index.html beside the
 * pictures and in the returned result, which RunGalleryCommand prints and turns into an exit code.
 */
#include "app/GalleryRun.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>

#include "app/GameBoot.h"
#include "backend/offline/LocalFileAccountService.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/render/GraphicsDevice.h"
#include "platform/engine/render/RenderPass.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "tools/gallery/GalleryChecks.h"
#include "tools/gallery/GalleryDirector.h"
#include "tools/gallery/GalleryReading.h"
#include "tools/gallery/GalleryStage.h"
#include "tutorial/data/TutorialManager.h"

namespace Dwimbles {

namespace {

// A run that outlasts this much game time is stuck.
constexpr double kMostSeconds = 3600.0;
// Only timers and tweens move between the states' steps: frames jump ahead at most this far.
constexpr double kFastForward = 0.25;

// Keeps the warnings and errors the game logs, instead of stderr, for as long as it lives.
class LogCapture {
 public:
  // The sink holds this object's address, so the object can't be copied and the destructor must
  // take the sink away. The message is a view, so its text is copied into lines_.
  LogCapture() {
    Engine::Debug::SetConsoleSink([this](Engine::LogType, std::string_view message) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(message);
    });
  }
  ~LogCapture() { Engine::Debug::SetConsoleSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The lines logged since the last call.
  std::vector<std::string> TakeNew() {
    // Lines are marked as taken, not removed, so all() can still return the full log at the end.
    // With 5 lines logged and taken_ at 3, this returns the last 2 and moves taken_ to 5.
    std::lock_guard lock(mutex_);
    std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(taken_), lines_.end());
    taken_ = lines_.size();
    return fresh;
  }
  std::vector<std::string> all() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  size_t taken_ = 0;
};

// Works for text and for double-quoted attributes. Going character by character keeps the added
// ampersands from being escaped again: a<b&c becomes a&lt;b&amp;c.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

void WriteIndex(const std::filesystem::path& dir, const AppOptions& options, const GalleryResult& result) {
  std::ofstream html(dir / "index.html");
  html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Dwimbles Thistlewick screens</title>\n"
       << "<style>body{font-family:sans-serif} figure{display:inline-block;vertical-align:top;margin:8px;width:280px}"
       << " img{width:270px;border:1px solid #888} .fault{color:#B00020;font-size:12px}</style></head><body>\n"
       << "<h1>Screens at " << options.gallerySize << ", language " << Escape(options.galleryLanguage) << "</h1>\n";
  for (const GalleryResult::Shot& shot : result.shots) {
    html << "<figure><a href=\"" << Escape(shot.file) << "\">";
    // A state that never showed has no picture, but its figure still carries the title and the
    // faults.
    if (!shot.file.empty()) html << "<img src=\"" << Escape(shot.file) << "\" alt=\"" << Escape(shot.name) << "\">";
    html << "</a><figcaption><b>" << Escape(shot.name) << "</b>: " << Escape(shot.title);
    for (const std::string& fault : shot.faults) html << "<div class=\"fault\">" << Escape(fault) << "</div>";
    html << "</figcaption></figure>\n";
  }
  html << "</body></html>\n";
}

// Turns a code such as "fr" into the name "French", the form used for the saved setting and the
// wording check. An unknown code becomes English in both.
std::string LanguageName(const std::string& code) {
  for (const auto& [known, name] : GalleryLanguages()) {
    if (known == code) return name;
  }
  return "English";
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& GalleryLanguages() {
  static const std::vector<std::pair<std::string, std::string>> languages{
      {"en", "English"}, {"fr", "French"},     {"de", "German"}, {"es", "Spanish"},
      {"it", "Italian"}, {"pt", "Portuguese"}, {"ko", "Korean"}, {"ja", "Japanese"}};
  return languages;
}

GalleryResult RunGallery(const AppOptions& options, const Gallery::GalleryScreens& screens) {
  GalleryResult result;
  const std::filesystem::path dir(options.gallery);
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  // mkdtemp creates the folder and writes its final name over the X's in this string, so pattern
  // is the player folder's real path from then on.
  std::string pattern = (std::filesystem::temp_directory_path() / "dwimbles-gallery-XXXXXX").string();
  if (error || mkdtemp(pattern.data()) == nullptr) {
    result.error = "cannot make the folder " + dir.string();
    return result;
  }
  const int width = options.galleryWidth, height = options.galleryHeight;
  Engine::Sdl::OffscreenCanvas canvas(width, height, {static_cast<float>(width), static_cast<float>(height)});
  if (!canvas.ok()) {
    result.error = "cannot draw into memory";
    return result;
  }
  {
    // Declared before the runtime and so destroyed after it, which keeps lines logged during the
    // runtime's teardown out of stderr. The block closes before the player folder is deleted.
    LogCapture log;
    Engine::HeadlessRuntime runtime;
    runtime.SetFastForward(kFastForward);
    Engine::Screen::SetResolution(width, height);
    // Lives never run out: the gallery plays many levels and gives many up. A week outlasts any run.
    const int32_t livesBefore = Harrowind::LocalFileService::LocalFileAccountService::debugUnlimitedLivesSeconds;
    Harrowind::LocalFileService::LocalFileAccountService::debugUnlimitedLivesSeconds = 7 * 24 * 3600;
    // A copy of the options pointed at the temporary folder, so the run doesn't play on the data
    // folder the caller named.
    AppOptions boot = options;
    boot.dataDir = pattern;
    // A new player who chose the language.
    Engine::Application::SetPersistentDataPath(boot.dataDir);
    Engine::PlayerPrefs::SetString("language", LanguageName(options.galleryLanguage));
    // A list that begins with the first start meets the consent and the first level's tutorial;
    // else the player accepted the consent and the gallery starts on the map.
    const bool firstStart = !screens.all().empty() && screens.all().front().place == Gallery::GalleryPlace::FirstStart;
    // Set on every run, true or false, because the value is static and would otherwise carry over
    // from an earlier run.
    Harrowind::TQV::TutorialManager::isEnabled = firstStart;
    if (!firstStart) Gallery::GalleryStage::EndFirstStart();
    Engine::PlayerPrefs::Save();
    // Comes after the language and first-start settings are saved, so the game starts up with them
    // in place.
    BootGame(boot);
    Gallery::GalleryDirector* director = Gallery::GalleryDirector::Create(screens.all());
    const Gallery::Wording wording = Gallery::WordingOf(LanguageName(options.galleryLanguage));
    // Ends when the director has been through its states or at the time limit, which counts the
    // runtime's virtual seconds, not real ones.
    while (!director->finished() && runtime.virtualRealtime() < kMostSeconds) {
      const Gallery::GalleryScreen* due = director->pictureDue();
      if (due == nullptr) {
        runtime.RunFrames(1);
        continue;
      }
      // Drawn only for the picture: the frame before lays the texts out with the real fonts.
      Engine::SetGraphicsDevice(canvas.device());
      runtime.RunFrames(2);
      GalleryResult::Shot shot{due->name, due->title, due->name + ".png", {}};
      if (!canvas.device()->SaveScreenshot((dir / shot.file).string())) result.error = "cannot write " + shot.file;
      // Read while the frames just run are still the latest, so the checks judge the same drawing
      // that the picture shows.
      const std::vector<Engine::DrawnGraphic> drawn = Engine::RenderPass::DrawnGraphics();
      shot.faults = Gallery::LayoutFaults(drawn);
      // Developer tools and editor screens skip the reading check against the language's wording;
      // layout and log faults still count for them.
      if (!due->developerTool && due->place != Gallery::GalleryPlace::Editor)
        for (std::string& fault : Gallery::ReadingFaults(Gallery::SeeDrawn(drawn), wording)) shot.faults.push_back(std::move(fault));
      // Takes everything logged since the previous picture, so lines from booting land on the
      // first one.
      for (std::string& fault : Gallery::LogFaults(log.TakeNew())) shot.faults.push_back(std::move(fault));
      Engine::SetGraphicsDevice(nullptr);
      result.shots.push_back(std::move(shot));
      // Called last, once the shot has its own copies of the name and title, as due belongs to the
      // director.
      director->PictureTaken();
    }
    // The states that never showed, each with what it waited for.
    for (const Gallery::GalleryDirector::Outcome& outcome : director->outcomes()) {
      if (outcome.shown) continue;
      const auto& all = screens.all();
      // Outcomes carry no title, so it is looked up by name. The empty file name marks the shot as
      // having no picture.
      const auto it = std::find_if(all.begin(), all.end(), [&](const auto& s) { return s.name == outcome.name; });
      result.shots.push_back({outcome.name, it != all.end() ? it->title : std::string(), std::string(),
                              {"never showed: waited for " + outcome.waitedFor}});
    }
    if (!director->finished()) result.error = "the gallery did not finish in " + std::to_string(kMostSeconds) + " s";
    // Writes the whole log, including lines already charged to pictures, while LogCapture still
    // exists.
    std::ofstream(dir / "gallery.log") << [&] {
      std::string text;
      for (const std::string& line : log.all()) text += line + "\n";
      return text;
    }();
    runtime.Quit();
    Harrowind::LocalFileService::LocalFileAccountService::debugUnlimitedLivesSeconds = livesBefore;
  }
  // The error code overload doesn't throw, and its result isn't read: a folder that can't be
  // deleted doesn't fail the run.
  std::filesystem::remove_all(pattern, error);
  WriteIndex(dir, options, result);
  return result;
}

// Faults are printed and counted but leave the exit code at 0; it becomes 1 when the run itself
// reports an error, such as an unwritable picture or the time limit.
int RunGalleryCommand(const AppOptions& options) {
  const GalleryResult result = RunGallery(options, Gallery::AllScreens());
  size_t faults = 0;
  for (const GalleryResult::Shot& shot : result.shots) {
    for (const std::string& fault : shot.faults) {
      std::cout << shot.name << ": " << fault << "\n";
      ++faults;
    }
  }
  std::cout << "gallery: " << result.shots.size() << " screens in " << options.gallery << ", " << faults << " faults"
            << std::endl;
  if (!result.error.empty()) {
    std::cerr << "dwimbles: --gallery: " << result.error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace Dwimbles
