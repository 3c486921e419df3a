/*
 * Answers program-wide questions: which folders to use, whether to quit and with what code, which
 * language the environment asks for, and how to open a web page. The state mostly sits in one
 * AppState object reached through Detail::App(), while the signal flag, the reachability value and
 * the URL opener are kept here. Folder paths are worked out when asked for, and a path given to a
 * setter takes precedence over the environment.
 */
#include "platform/engine/Application.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/engine/detail/AppState.h"

namespace Engine {

int Application::targetFrameRate = -1;
bool Application::runInBackground = false;
System::Event<const std::string&, const std::string&, LogType> Application::logMessageReceived;
System::Event<> Application::quitting;

namespace {
// Kept outside AppState because a signal handler may write a volatile sig_atomic_t, but must not
// trigger the first-use construction of a function-local static. Nothing here clears it, so after
// one signal quitRequested() stays true.
volatile std::sig_atomic_t quitSignalled = 0;
// Holds just what SetInternetReachability last stored; the network itself is not probed here.
NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

// An empty variable counts as unset. With XDG_DATA_HOME unset and HOME=/home/u the result is
// /home/u/.local/share/dwimbles. The path is only composed; no folder is created.
std::string DefaultPersistentPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return (std::filesystem::path(xdg) / "dwimbles").string();
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return (std::filesystem::path(home) / ".local" / "share" / "dwimbles").string();
  }
  return (std::filesystem::temp_directory_path() / "dwimbles").string();
}

// The program does not move while it runs, so the folder found beside it is looked up once.
const std::string& DataRootBesideProgram() {
  static const std::string root = [] {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
      auto dir = exe.parent_path();
      // Tries at most five folders, going upwards. For /opt/game/bin/run these are
      // /opt/game/bin/data, /opt/game/data, /opt/data and /data; there the walk ends, because the
      // root folder is its own parent.
      for (int up = 0; up < 5 && !dir.empty(); ++up) {
        const auto candidate = dir / "data";
        if (std::filesystem::is_directory(candidate, ec)) return candidate.string();
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
      }
    }
    // Reached when the link cannot be read or no folder on the way up holds "data"; this result is
    // relative to the working directory.
    return std::string("./data");
  }();
  return root;
}
}  // namespace

// Built on the first call, so static initialisers in other source files can use it whatever order
// they run in.
Detail::AppState& Detail::App() {
  static AppState state;
  return state;
}

const std::string& Application::persistentDataPath() {
  auto& app = Detail::App();
  // A separate flag, not a test for an empty string, marks the path as chosen, so an empty path
  // given to the setter is kept too. Once the default is stored, later changes to the environment
  // have no effect.
  if (!app.persistentDataPathSet) {
    app.persistentDataPath = DefaultPersistentPath();
    app.persistentDataPathSet = true;
  }
  return app.persistentDataPath;
}

void Application::SetPersistentDataPath(const std::string& path) {
  auto& app = Detail::App();
  app.persistentDataPath = path;
  app.persistentDataPathSet = true;
  Detail::UnloadPlayerPrefs();
}

// Leaves dataPathSet alone, since that flag marks only a choice made through SetDataPath. Until
// then each call may rewrite the string behind the returned reference, so copy it if the value
// must not change.
const std::string& Application::dataPath() {
  auto& app = Detail::App();
  if (!app.dataPathSet) {
    // Read each time, so that a tool or test that points it elsewhere is followed at once.
    const char* env = std::getenv("DW_DATA_ROOT");
    app.dataPath = (env != nullptr && *env != '\0') ? std::string(env) : DataRootBesideProgram();
  }
  return app.dataPath;
}

void Application::SetDataPath(const std::string& path) {
  Detail::App().dataPath = path;
  Detail::App().dataPathSet = true;
}

const std::string& Application::temporaryCachePath() {
  auto& app = Detail::App();
  if (app.temporaryCachePath.empty()) {
    app.temporaryCachePath = (std::filesystem::temp_directory_path() / "dwimbles-cache").string();
  }
  return app.temporaryCachePath;
}

bool Application::isPlaying() { return Detail::App().playing; }
bool Application::isFocused() { return Detail::App().focused; }
bool Application::isPaused() { return Detail::App().paused; }
void Application::Quit(int32_t exitCode) {
  auto& app = Detail::App();
  app.quitRequested = true;
  // The last non-zero code wins: Quit(3), Quit(0), Quit(4) ends with 4, and without the last call
  // with 3.
  if (exitCode != 0) app.exitCode = exitCode;
}
int32_t Application::exitCode() { return Detail::App().exitCode; }
bool Application::isBatchMode() { return Detail::App().batchMode; }
void Application::SetBatchMode(bool batchMode) { Detail::App().batchMode = batchMode; }
bool Application::isEditor() { return Detail::App().editor; }
void Application::SetEditor(bool editor) { Detail::App().editor = editor; }
void Application::QuitFromSignal() { quitSignalled = 1; }

namespace {
std::function<void(const std::string&)>& UrlOpener() {
  static std::function<void(const std::string&)> opener;
  return opener;
}
}  // namespace

void Application::OpenURL(const std::string& url) {
  Debug::Log("Open URL " + url);
  // Calling an empty std::function throws std::bad_function_call, so the test is what lets a run
  // without an opener go on after the log line.
  if (UrlOpener()) UrlOpener()(url);
}

void Application::SetURLOpener(std::function<void(const std::string&)> opener) { UrlOpener() = std::move(opener); }
// Joins the two sources of a quit: Quit() from normal code and the flag set by a signal, which
// leaves the exit code as it was.
bool Application::quitRequested() { return Detail::App().quitRequested || quitSignalled != 0; }

const std::string& Application::version() { return Detail::App().version; }
void Application::SetVersion(const std::string& v) { Detail::App().version = v; }

const std::string& Application::productName() {
  static const std::string name = "Dwimbles Thistlewick";
  return name;
}

const std::string& Application::identifier() {
  static const std::string id = "dwimbles";
  return id;
}

SystemLanguage Application::systemLanguage() {
  const char* value = nullptr;
  // The first non-empty variable decides alone, even when its language is not in the list below:
  // LANGUAGE=nl with LANG=fr_FR gives English, not French.
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v != nullptr && *v != '\0') {
      value = v;
      break;
    }
  }
  if (value == nullptr) return SystemLanguage::English;
  const std::string_view text(value);
  // Two letters are enough to drop region and encoding: "pt_BR.UTF-8" becomes "pt". A shorter
  // value such as "C" is taken whole and falls through to English.
  const std::string_view code = text.substr(0, 2);
  if (code == "fr") return SystemLanguage::French;
  if (code == "de") return SystemLanguage::German;
  if (code == "it") return SystemLanguage::Italian;
  if (code == "ja") return SystemLanguage::Japanese;
  if (code == "ko") return SystemLanguage::Korean;
  if (code == "pt") return SystemLanguage::Portuguese;
  if (code == "ru") return SystemLanguage::Russian;
  if (code == "es") return SystemLanguage::Spanish;
  if (code == "zh") return SystemLanguage::ChineseSimplified;
  return SystemLanguage::English;
}

NetworkReachability Application::internetReachability() { return reachability; }
void Application::SetInternetReachability(NetworkReachability value) { reachability = value; }

}  // namespace Engine
