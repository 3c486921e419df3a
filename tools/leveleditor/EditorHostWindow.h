#pragma once
// The editor's host panel, drawn immediate-mode at the top of the screen: the level category, the
// file format, Load and Save of the named level, the settings check, the colour preview and the
// switch that loads the backup at start. It answers the editor's three window notices.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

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

 private:
  void Draw();
  void Refresh();
};

}  // namespace Harrowind::TQV::LevelEditor
