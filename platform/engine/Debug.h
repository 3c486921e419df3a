#pragma once
// Logging: lines go to stderr with their type ("[Warning] ...") and to
// Application::logMessageReceived, after the logger's filter (Debug::unityLogger): when logEnabled
// is false nothing passes; exceptions always pass otherwise; other types pass when at or below
// filterLogType in the order Error, Assert, Warning, Log. Warnings, errors, asserts and exceptions
// that the filter stops still go to stderr; plain log lines do not. Safe from any thread: lines
// from other threads reach the event on the main thread, in the next frame.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Object;

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct Logger {
  bool logEnabled = true;
  LogType filterLogType = LogType::Log;
  bool IsLogTypeAllowed(LogType type) const;
};

class Debug {
 public:
  static Logger unityLogger;

  static void Log(std::string_view message, const Object* context = nullptr);
  static void LogWarning(std::string_view message, const Object* context = nullptr);
  static void LogError(std::string_view message, const Object* context = nullptr);
  static void LogAssertion(std::string_view message, const Object* context = nullptr);
  static void LogException(const std::exception& e, const Object* context = nullptr);
  static void LogException(std::exception_ptr e, const Object* context = nullptr);
  static void Write(LogType type, std::string_view message);
  // Whether a line of the type would reach the console or a listener now; a caller may skip
  // building a line that nothing would read.
  static bool IsHeard(LogType type);

  // Whether lines are copied to stderr (tests may quiet it); the event is raised either way.
  static void SetConsoleOutput(bool enabled);
  // Where console lines go instead of stderr (a tool that keeps the run's log); empty: stderr.
  using ConsoleSink = std::function<void(LogType type, std::string_view message)>;
  static void SetConsoleSink(ConsoleSink sink);
};

}  // namespace Engine
