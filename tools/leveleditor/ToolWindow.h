#pragma once
// The tool window: one toggle per editing tool in a shared group; the tool on is the chosen one.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "tools/leveleditor/EditorEnums.h"

namespace Harrowind::TQV::LevelEditor {

class ToolSlot : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Toggle> toggle;
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Text> label;
  EToolType toolType = EToolType::None;

  void Create(Engine::ToggleGroup* group);
  EToolType Type() const { return toolType; }
  Engine::Toggle* Toggle() const { return toggle.get(); }
};

class ToolWindow : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Transform> container;
  Engine::Ref<Engine::ToggleGroup> toggleGroup;
  std::vector<Engine::Ref<ToolSlot>> toolSlots;

  static ToolWindow* Instance();

  ToolSlot* Selected() const;
  // None when no tool is on.
  EToolType SelectedType() const;
  void SetMode(EToolType type);
  // Lists the tool slots of the container (the window's start).
  void Build();

 protected:
  void Awake() override;
  void Start() override { Build(); }
  void OnDestroy() override;

 private:
  void OnToolChanged(ToolSlot* slot, bool isOn);
};

}  // namespace Harrowind::TQV::LevelEditor
