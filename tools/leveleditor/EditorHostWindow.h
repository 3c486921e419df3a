#pragma once
// The editor's host panel, drawn immediate-mode at the top of the screen: the level category, the
// file format, Load and Save of the named level, the settings check, the colour preview and the
// switch that loads the backup at start. It answers the editor's three window notices, and in the
// development run hands the designer the pointer's presses, drags and releases and the key presses.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/system/Event.h"

namespace Harrowind::TQV::LevelEditor {

class EditorHostWindow : public Engine::MonoBehaviour {
 public:
  // Whether the panel is drawn (brought up by the editor's start).
  bool shown = false;
  // The category index of the level's files (Episodes 0 ... DevTest 4) and the format.
  int32_t category = 0;
  bool bytesToo = false;
  // What the last Load or Save said, shown under the buttons.
  std::string status;

  void Load();
  void Save();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Draw();
  void Refresh();

  // The button held since its press, -1 for none, and where the pointer was last.
  int32_t held_ = -1;
  Engine::Vector2 last_;
  // The editor's window notices this window answers.
  System::Event<>::Token bringUp_ = 0, refresh_ = 0, reload_ = 0;
};

}  // namespace Harrowind::TQV::LevelEditor
