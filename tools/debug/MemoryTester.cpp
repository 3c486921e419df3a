/*
 * Samples the process's memory once a second in a routine and builds one text from the figures and
 * the timed notes. The text goes to the label if one is set, and otherwise to a box drawn by a GUI
 * overlay callback. Show starts the routine afresh unless it is marked as running, and the routine
 * sets that mark itself. Hide clears the mark and the display but leaves the routine sampling.
 */
#include "tools/debug/MemoryTester.h"

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "foundation/actions/SystemPlatform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Time.h"
#include "platform/engine/gui/GUI.h"
#include "platform/engine/gui/GuiOverlay.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/Format.h"

namespace {

constexpr double Megabyte = 1048576.0;

const char* ResolutionName(SystemPlatform::RESOLUTION_CLASS value) {
  switch (value) {
    case SystemPlatform::RESOLUTION_CLASS::LOW_RES: return "LOW_RES";
    case SystemPlatform::RESOLUTION_CLASS::MED_RES: return "MED_RES";
    case SystemPlatform::RESOLUTION_CLASS::HIGH_RES: return "HIGH_RES";
    case SystemPlatform::RESOLUTION_CLASS::HD_RES: return "HD_RES";
    default: return "NONE";
  }
}

}  // namespace

// Finds the line that begins with "VmRSS:" and reads the number after it, which is in kilobytes:
// "VmRSS: 2048 kB" gives 2,097,152. Returns 0 if the file cannot be opened or has no such line.
int64_t MemoryTester::ResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) != 0) continue;
    std::istringstream fields(line.substr(6));
    int64_t kilobytes = 0;
    fields >> kilobytes;
    return kilobytes * 1024;
  }
  return 0;
}

int64_t MemoryTester::AllocatedBytes() {
  const struct mallinfo2 info = mallinfo2();
  // The allocator counts large blocks that it maps separately in hblkhd, outside uordblks, so both
  // are needed for the total.
  return static_cast<int64_t>(info.uordblks + info.hblkhd);
}

void MemoryTester::StartTest() {
  StopAllRoutines();
  // Show returns at once while this is set, so it must be cleared first for the restart to happen.
  isRunning_ = false;
  Show();
}

void MemoryTester::Show() {
  if (isRunning_) return;
  labelShown_ = true;
  if (debugText) debugText->gameObject()->SetActive(true);
  // The overlay is registered once and stays through Hide; OnGUI draws nothing while the label is
  // off. The callback looks the tester up through its Ref on each call instead of keeping a bare
  // pointer.
  if (!debugText && !drawing_) {
    drawing_ = true;
    const Engine::Ref<MemoryTester> self(this);
    Engine::GuiOverlay::Register(this, [self] {
      if (MemoryTester* tester = self.get()) tester->OnGUI();
    });
  }
  StopAllRoutines();
  routine_ = StartRoutine(UpdateText());
}

void MemoryTester::Hide() {
  isRunning_ = false;
  labelShown_ = false;
  if (debugText) debugText->gameObject()->SetActive(false);
}

void MemoryTester::RecordTime(const std::string& key) {
  timeLogs[key] = System::Format("{0:N1} sec ", Engine::Time::realtimeSinceStartup() - startTime);
}

void MemoryTester::RecordLog(const std::string& key, const std::string& text) { timeLogs[key] = text; }

void MemoryTester::OnDestroy() {
  Harrowind::Utilities::SingletonMono<MemoryTester>::OnDestroy();
  if (resigered) Engine::SceneManager::sceneLoaded.Remove(sceneToken_);
  if (drawing_) Engine::GuiOverlay::Unregister(this);
}

void MemoryTester::OnGUI() {
  if (!labelShown_ || !isActiveAndEnabled()) return;
  Engine::GUILayout::BeginArea({10.0f, 200.0f, 330.0f, 260.0f}, Engine::GUIStyle::box());
  Engine::GUILayout::Label(text_);
  Engine::GUILayout::EndArea();
}

std::string MemoryTester::ReadOut() const {
  std::string text;
  text.reserve(100);
  text += Engine::SystemInfo::deviceModel() + "\n";
  text += System::Format("Time : {0:N1} sec\n", Engine::Time::realtimeSinceStartup() - startTime);
  // The desktop engine reports no graphics memory.
  text += System::Format("Graphic Memory : {0:N0} MB\n", 0);
  text += System::Format("System Memory : {0:N0} MB\n", Engine::SystemInfo::systemMemorySize());
  text += System::Format("Peak Memory : {0:N1} MB\n", static_cast<double>(PeakMemory) / Megabyte);
  text += System::Format("GC Memory : {0:N1} MB\n", static_cast<double>(UsageMemory) / Megabyte);
  // Divides as integers, so the figure is cut to whole megabytes: 1,572,864 bytes show as 1.
  text += System::Format("Total allocated Memory: {0:N0} MB\n", AllocatedBytes() / static_cast<int64_t>(Megabyte));
  text += std::string("Res Class : ") + ResolutionName(SystemPlatform::GetDeviceResolutionClass()) + "\n";
  // The map is sorted, so the notes come in order of their keys, not of their times.
  for (const auto& [key, value] : timeLogs) text += key + " = " + value + "\n";
  return text;
}

Engine::Routine MemoryTester::UpdateText() {
  // The routine can be started many times, and this flag keeps it to one scene handler. A restart
  // counts time from zero again but keeps the peak and the notes.
  if (!resigered) {
    resigered = true;
    const Engine::Ref<MemoryTester> self(this);
    sceneToken_ = Engine::SceneManager::sceneLoaded.Add([self](Engine::Scene scene, Engine::LoadSceneMode) {
      if (MemoryTester* tester = self.get()) tester->RecordTime(scene.name());
    });
  }
  isRunning_ = true;
  startTime = Engine::Time::realtimeSinceStartup();
  if (debugText) debugText->raycastTarget = false;
  while (true) {
    UsageMemory = ResidentBytes();
    PeakMemory = std::max(PeakMemory, UsageMemory);
    text_ = ReadOut();
    if (debugText) debugText->text = text_;
    co_await Engine::Wait::RealSeconds(1.0f);
  }
}
