#pragma once
// The on-screen memory read-out: the device, the time since it was shown, the memory figures and
// the timed notes (each scene load adds its seconds) in a label, once a second of real time. The
// game has no managed heap, so the heap figures are the process's: its resident size and the
// bytes its allocator hands out.
#include <cstdint>
#include <map>
#include <string>

#include "foundation/core/SingletonMono.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/system/Event.h"

namespace Engine {
class Text;
}

class MemoryTester : public Harrowind::Utilities::SingletonMono<MemoryTester> {
 public:
  Engine::Ref<Engine::Text> debugText;
  int64_t PeakMemory = 0;
  int64_t UsageMemory = 0;
  float startTime = 0.0f;
  bool resigered = false;
  std::map<std::string, std::string> timeLogs;

  bool isRunning() const { return isRunning_; }
  // Whether the read-out shows: on the scene's label, else in a box over the game.
  bool labelShown() const { return labelShown_; }
  const std::string& text() const { return text_; }
  void StartTest();
  void Show();
  void Hide();
  void RecordTime(const std::string& key);
  void RecordLog(const std::string& key, const std::string& text);
  // Nothing to collect or unload: the engine keeps no managed heap and frees assets with their
  // last holder.
  void GabageCollect() {}
  void UnloadAll() {}

  // The label's text from the figures as they stand.
  std::string ReadOut() const;
  // The process's resident bytes and the bytes its allocator has handed out.
  static int64_t ResidentBytes();
  static int64_t AllocatedBytes();

 protected:
  void OnDestroy() override;

 private:
  Engine::Routine UpdateText();
  void OnGUI();
  bool isRunning_ = false;
  bool labelShown_ = false;
  bool drawing_ = false;
  std::string text_;
  Engine::RoutineHandle routine_;
  uint64_t sceneToken_ = 0;
};
