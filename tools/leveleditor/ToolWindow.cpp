/*
 * Keeps the list of editing tools and acts on a change of tool. Build gathers the slots from the
 * holder's children, lets each slot join the toggle group, and then hooks its toggle to
 * OnToolChanged. The chosen tool is stored nowhere: Selected reads it from the toggles each time.
 */
#include "tools/leveleditor/ToolWindow.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tools/leveleditor/BlockLibraryWindow.h"
#include "tools/leveleditor/LevelDesigner.h"

namespace Harrowind::TQV::LevelEditor {

namespace {
Engine::Ref<ToolWindow>& InstanceSlot() {
  static Engine::Ref<ToolWindow> instance;
  return instance;
}
}  // namespace

void ToolSlot::Create(Engine::ToggleGroup* group) {
  if (!toggle) return;
  toggle->SetGroup(group);
  // The listener goes through a Ref and tests it, as it may run when the slot is gone. A toggle
  // that is on stops taking clicks, so a click cannot switch the current tool off.
  const Engine::Ref<ToolSlot> self(this);
  toggle->onValueChanged.AddListener([self](bool on) {
    if (ToolSlot* slot = self.get(); slot != nullptr && slot->toggle) slot->toggle->SetInteractable(!on);
  });
}

ToolWindow* ToolWindow::Instance() { return InstanceSlot().get(); }

void ToolWindow::Awake() {
  // The first window to awake holds the place; a later one leaves it alone, and OnDestroy clears
  // it only for its holder.
  if (!InstanceSlot()) InstanceSlot() = this;
}

void ToolWindow::OnDestroy() {
  if (InstanceSlot().get() == this) InstanceSlot() = nullptr;
}

ToolSlot* ToolWindow::Selected() const {
  for (const auto& slot : toolSlots)
    if (slot && slot->toggle && slot->toggle->isOn()) return slot.get();
  return nullptr;
}

EToolType ToolWindow::SelectedType() const {
  const ToolSlot* slot = Selected();
  return slot != nullptr ? slot->toolType : EToolType::None;
}

void ToolWindow::SetMode(EToolType type) {
  for (const auto& slot : toolSlots)
    if (slot && slot->toolType == type && slot->toggle) {
      slot->toggle->SetIsOn(true);
      break;
    }
}

void ToolWindow::OnToolChanged(ToolSlot* slot, bool isOn) {
  // Toggles report going off as well; only the one going on matters here.
  if (!isOn || slot == nullptr) return;
  // The pointer's cursor shows the chosen block again.
  if (LevelDesigner* designer = LevelDesigner::Instance()) designer->OnChangedCursorBlock();
  if (slot->toolType != EToolType::Put) return;
  BlockLibraryWindow* library = BlockLibraryWindow::Instance();
  // An earlier block choice is kept; block 0 is taken only when nothing is selected.
  if (library != nullptr && library->Selected() == nullptr) library->SelectBlock(0);
}

void ToolWindow::Build() {
  toolSlots.clear();
  Engine::Transform* holder = container ? container.get() : transform();
  const Engine::Ref<ToolWindow> self(this);
  for (int32_t i = 0; i < holder->childCount(); ++i) {
    ToolSlot* slot = holder->GetChild(i)->gameObject()->GetComponent<ToolSlot>();
    if (slot == nullptr) continue;
    slot->Create(toggleGroup.get());
    toolSlots.emplace_back(slot);
    const Engine::Ref<ToolSlot> held(slot);
    if (slot->toggle)
      slot->toggle->onValueChanged.AddListener([self, held](bool on) {
        if (ToolWindow* window = self.get()) window->OnToolChanged(held.get(), on);
      });
  }
  // Comes after the loop so that the listeners are in place when the first tool goes on.
  if (!toolSlots.empty() && toolSlots.front()->toggle) toolSlots.front()->toggle->SetIsOn(true);
}

}  // namespace Harrowind::TQV::LevelEditor
