#pragma once
// The on-screen log console: it takes every line the engine log reports, keeps the newest
// maxEntries of them with counters by group (messages, warnings, errors), shows itself when a
// warning or error arrives while hidden, and lays out a window with a toolbar (clear, collapse,
// auto-scroll, the three counters that filter) over a scrolling list whose rows open to show their
// stack traces. The window stands at the foot of the screen, windowheight GUI units high, on the
// GUI overlay; showByKey shows or hides it. It writes no file.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "foundation/core/SingletonMono.h"
#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/system/Event.h"
#include "platform/system/NotSupportedException.h"
#include "platform/system/Format.h"

namespace Harrowind::Utilities {

class Log : public SingletonMono<Log> {
 public:
  enum class Position { Bottom = 0, Top = 1 };

  struct LogMask {
    bool message = false;
    bool warning = false;
    bool error = false;
    LogMask() = default;
    LogMask(bool message, bool warning, bool error) : message(message), warning(warning), error(error) {}
    // Kinds outside 0 to 4 belong to no group and pass.
    bool Filter(Engine::LogType kind) const;
  };

  struct Entry {
    std::string key;
    std::string log;
    std::string logSpaced;
    std::string stacktrace;
    std::string stacktraceTabed;
    Engine::LogType type = Engine::LogType::Log;
    bool expanded = false;
  };

  // The distinct entries of the list in order, each key once (its first entry).
  class CollapsedEntries {
   public:
    void Build(const Log& log);
    const std::vector<Entry*>& entries() const { return entries_; }

   private:
    std::vector<Entry*> entries_;
    std::unordered_set<std::string_view> keys_;
  };

  static const std::array<Engine::Color, 5> typeColors;
  static constexpr float WINDOW_MARGIN_X = 10.0f;
  static constexpr float WINDOW_MARGIN_Y = 10.0f;

  bool isCaptureLog = true;
  bool isEchoToConsole = true;
  LogMask captureLogMask{true, true, true};
  LogMask filterLogMask{true, true, true};
  LogMask autoShowOnLogMask{false, true, true};
  int32_t maxEntries = 1000;
  bool collapse = false;
  bool autoScroll = true;
  bool unlockCursorWhenVisible = true;
  // Where the window stands and how it is opened.
  Position position = Position::Bottom;
  float windowheight = 150.0f;
  Engine::KeyCode showByKey = Engine::KeyCode::Tab;
  int32_t guiDepth = 0;
  // A log file's settings; nothing writes one.
  std::string logFile = "Harrowind";
  std::string logFolder = "Logs";
  std::string timeStamp = "{0:yyyy-MM-dd_HH.mm.ss}{1}";
  bool isAddtimeStamp = true;
  bool isDeleteOnStart = true;
  bool isPersistentDataPath = false;

  int32_t messageCount = 0;
  int32_t warningCount = 0;
  int32_t errorCount = 0;
  Engine::Vector2 scrollPosition;

  // Formats with numbered placeholders and writes the text to the engine log as a message, when
  // a console exists and echoes. A format that does not fit its arguments is logged as an error
  // (once per format) and nothing is traced.
  template <typename... Args>
  static void Trace(std::string_view format, const Args&... args) {
    Log* console = Instance();
    if (console == nullptr || !console->isEchoToConsole) return;
    const std::array<System::FormatArg, sizeof...(Args)> list{System::FormatArg(args)...};
    console->TraceList(format, list);
  }

  bool isVisible() const { return _isVisible; }
  void SetIsVisible(bool visible) { SetVisible(visible); }
  void SetVisible(bool visible);
  bool IsCaptureLog() const { return isCaptureLog; }

  void CaptureLog(const std::string& message, const std::string& stackTrace, Engine::LogType kind);
  void Clear();
  // One pass of the window's layout on the running GUI pass; nothing before the list exists.
  void DrawGUI();
  // Always refuses: "Save is not supported on " and the platform's name.
  void Save();
  void Write(const std::string& message, bool withTimeStamp) const;
  void CreatelogFile() const;

  // Clamped to at least 1 (logged); the oldest entries leave when it shrinks.
  void SetMaxEntries(int32_t value);
  // The list, oldest first.
  size_t entryCount() const { return count_; }
  const Entry& entryAt(size_t index) const { return ring_[(head_ + index) % ring_.size()]; }
  Entry& entryAt(size_t index) { return ring_[(head_ + index) % ring_.size()]; }
  bool listMade() const { return !ring_.empty(); }

  std::unique_ptr<Engine::Component> Clone() const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void TraceList(std::string_view format, std::span<const System::FormatArg> args);
  void Count(Engine::LogType kind, int32_t by);
  void Resize(size_t capacity);
  void DrawWindow();
  void DrawCounter(bool& flag, int32_t count, const char* label, Engine::LogType kind);
  void DrawEntry(Entry& entry);

  bool _isVisible = true;
  bool oldLockCursor = true;
  std::vector<Entry> ring_;
  size_t head_ = 0;
  size_t count_ = 0;
  System::Event<const std::string&, const std::string&, Engine::LogType>::Token subscription_ = 0;
  std::unordered_set<std::string> badFormats_;
  CollapsedEntries collapsed_;
};

}  // namespace Harrowind::Utilities
