#include "platform/engine/Debug.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/MainThread.h"

namespace Engine {

Logger Debug::unityLogger;

namespace {
std::mutex outputMutex;
// Read without the lock by IsHeard, which is asked far more often than a line is written.
std::atomic<bool> consoleOutput = true;
Debug::ConsoleSink consoleSink;
thread_local bool raising = false;

const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Error: return "[Error] ";
    case LogType::Assert: return "[Assert] ";
    case LogType::Warning: return "[Warning] ";
    case LogType::Log: return "[Log] ";
    case LogType::Exception: return "[Exception] ";
  }
  return "";
}

void Raise(const std::string& message, LogType type) {
  if (raising) return;  // a listener that logs does not re-enter the listeners
  raising = true;
  try {
    Application::logMessageReceived(message, std::string(), type);
  } catch (...) {
  }
  raising = false;
}
}  // namespace

bool Logger::IsLogTypeAllowed(LogType type) const {
  if (!logEnabled) return false;
  if (type == LogType::Exception) return true;
  if (filterLogType == LogType::Exception) return false;
  return static_cast<int>(type) <= static_cast<int>(filterLogType);
}

void Debug::Write(LogType type, std::string_view message) {
  const bool allowed = unityLogger.IsLogTypeAllowed(type);
  // A failure the player or designer must see reaches stderr even with the log switched off;
  // only the debug chatter is silenced by the filter.
  if (!allowed && type == LogType::Log) return;
  {
    std::lock_guard lock(outputMutex);
    if (consoleSink) {
      consoleSink(type, message);
    } else if (consoleOutput) {
      std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
      std::fflush(stderr);
    }
  }
  if (!allowed) return;
  if (MainThread::IsMainThread()) {
    // The copy is made only for a listener.
    if (!Application::logMessageReceived.Empty()) Raise(std::string(message), type);
  } else {
    MainThread::Post([text = std::string(message), type] { Raise(text, type); });
  }
}

bool Debug::IsHeard(LogType type) {
  const bool allowed = unityLogger.IsLogTypeAllowed(type);
  if (!allowed && type == LogType::Log) return false;
  if (consoleOutput.load(std::memory_order_acquire)) return true;
  if (!allowed) return false;
  // A line from another thread is raised in a later frame, to the listeners of then.
  if (!MainThread::IsMainThread()) return true;
  return !raising && !Application::logMessageReceived.Empty();
}

void Debug::Log(std::string_view message, const Object*) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message, const Object*) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message, const Object*) { Write(LogType::Error, message); }
void Debug::LogAssertion(std::string_view message, const Object*) { Write(LogType::Assert, message); }
void Debug::LogException(const std::exception& e, const Object*) { Write(LogType::Exception, e.what()); }

void Debug::LogException(std::exception_ptr e, const Object* context) {
  if (!e) return;
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    LogException(ex, context);
  } catch (...) {
    Write(LogType::Exception, "unknown exception");
  }
}

void Debug::SetConsoleSink(ConsoleSink sink) {
  std::lock_guard lock(outputMutex);
  consoleSink = std::move(sink);
}

void Debug::SetConsoleOutput(bool enabled) {
  std::lock_guard lock(outputMutex);
  consoleOutput.store(enabled, std::memory_order_release);
}

}  // namespace Engine
