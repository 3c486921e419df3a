#pragma once
// The running application: its folders, platform, language, quit request and the engine's
// log-received event.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/system/Event.h"

namespace Engine {

enum class RuntimePlatform { LinuxPlayer = 13, LinuxEditor = 16 };
enum class SystemLanguage { English = 10, French = 14, German = 15, Italian = 21, Japanese = 22, Korean = 23,
                            Portuguese = 28, Russian = 30, Spanish = 34, ChineseSimplified = 40, Unknown = 43 };
enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class Application {
 public:
  // Where stored settings and save files go. Default: $XDG_DATA_HOME/dwimbles, else
  // ~/.local/share/dwimbles; a headless runtime starts with a fresh temporary folder.
  static const std::string& persistentDataPath();
  // Also drops the loaded stored settings, so the next read comes from the new folder.
  static void SetPersistentDataPath(const std::string& path);
  // The built-in content root, the one lookup every reader of data/ uses: the folder given to
  // SetDataPath, else $DW_DATA_ROOT, else a "data" folder found beside or above the executable,
  // else "./data". It never depends on the current folder when the program sits beside its data.
  static const std::string& dataPath();
  static void SetDataPath(const std::string& path);
  static const std::string& temporaryCachePath();

  static bool isPlaying();
  static bool isFocused();
  static bool isPaused();
  // Asks the runner to stop after the current frame; the program ends with the exit code. A
  // failing code is kept: a later quit with 0 does not turn a failed run into a good one.
  static void Quit(int32_t exitCode = 0);
  static int32_t exitCode();
  // The same request from inside a signal handler (it touches nothing a handler may not).
  static void QuitFromSignal();
  static bool quitRequested();

  static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
  static bool isMobilePlatform() { return false; }
  // No one watches the screen (the program's headless runs): what would wait for a player's
  // answer must end instead.
  static bool isBatchMode();
  static void SetBatchMode(bool batchMode);
  // The program runs as the development environment (the level editor's run).
  static bool isEditor();
  static void SetEditor(bool editor);
  static const std::string& version();
  static void SetVersion(const std::string& version);
  static const std::string& productName();
  static const std::string& identifier();
  // From LANGUAGE / LC_ALL / LC_MESSAGES / LANG; English when unset or unknown.
  static SystemLanguage systemLanguage();
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability value);

  // Opens a web or store page in the device's browser through the opener the window's runner
  // sets; without one (headless runs) the address is only logged.
  static void OpenURL(const std::string& url);
  static void SetURLOpener(std::function<void(const std::string&)> opener);

  static int targetFrameRate;
  static bool runInBackground;

  static System::Event<const std::string&, const std::string&, LogType> logMessageReceived;
  static System::Event<> quitting;
};

}  // namespace Engine
