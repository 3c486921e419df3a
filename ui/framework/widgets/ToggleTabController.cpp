#include "ui/framework/widgets/ToggleTabController.h"

#include "platform/engine/CloneMap.h"
#include "ui/framework/popups/UiSounds.h"

namespace Harrowind::TQV {

void ToggleButtonView::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(Button);
  map.Remap(OnContainer);
  map.Remap(OffContainer);
}

void ToggleButtonView::SetOn(bool on) {
  if (OnContainer) OnContainer->SetActive(on);
  if (OffContainer) OffContainer->SetActive(!on);
}

void ToggleTabController::RemapReferences(const Engine::CloneMap& map) {
  for (Tab& tab : tabs) {
    map.Remap(tab.Button);
    map.Remap(tab.Content);
  }
}

void ToggleTabController::Awake() {
  visibleTabs_.clear();
  for (const Tab& entry : tabs) {
    Tab tab = entry;
    if (tab.Identifier.empty() && tab.Button) tab.Identifier = tab.Button->gameObject()->name;
    if (tab.Button && tab.Button->Button) {
      const Engine::Ref<ToggleTabController> self(this);
      tab.Button->Button->onClick.AddListener([self, identifier = tab.Identifier] {
        if (!self) return;
        UISystem::PlayButtonSound();
        self->SelectTab(self->TabIndexForIndentifier(identifier), self->TabSwitchFadeTime);
      });
    }
    visibleTabs_.push_back(tab);
  }
  tabs = visibleTabs_;
}

int32_t ToggleTabController::TabIndexForIndentifier(const std::string& identifier) const {
  if (identifier.empty()) return -1;
  for (size_t i = 0; i < visibleTabs_.size(); ++i)
    if (visibleTabs_[i].Identifier == identifier) return static_cast<int32_t>(i);
  return -1;
}

void ToggleTabController::SelectTab(int32_t index, float fadeTime) {
  (void)fadeTime;
  if (index == selectedTabIndex_) return;
  selectedTabIndex_ = index;
  for (size_t i = 0; i < visibleTabs_.size(); ++i) {
    const bool selected = static_cast<int32_t>(i) == index;
    if (visibleTabs_[i].Content) visibleTabs_[i].Content->gameObject()->SetActive(selected);
    if (visibleTabs_[i].Button) visibleTabs_[i].Button->SetOn(selected);
  }
}

void ToggleTabController::SelectTab(const std::string& identifier) {
  const int32_t index = TabIndexForIndentifier(identifier);
  if (index >= 0) SelectTab(index, 0.0f);
}

}  // namespace Harrowind::TQV
