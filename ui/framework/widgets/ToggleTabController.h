#pragma once
// A row of tabs, each a toggle button with a content panel; selecting one lights its button and
// shows its content, fading the old panel out and the new one in when a fade time is given. Tabs
// are named by identifier ("episodes", "collections"); an entry without one is named after its
// button's object. The "collections" tab stays locked until the player can collect stickers.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"

namespace Harrowind::TQV {

class ToggleButtonView : public Engine::Cloneable<ToggleButtonView, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Button> Button;
  Engine::Ref<Engine::GameObject> OnContainer;
  Engine::Ref<Engine::GameObject> OffContainer;

  void RemapReferences(const Engine::CloneMap& map) override;
  void SetOn(bool on);
  Engine::GameObject* returnOff() const { return OffContainer.get(); }
};

class ToggleTabController : public Engine::Cloneable<ToggleTabController, Engine::MonoBehaviour> {
 public:
  struct Tab {
    Engine::Ref<ToggleButtonView> Button;
    std::string Identifier;
    Engine::Ref<Engine::Transform> Content;
  };

  float TabSwitchFadeTime = 0.0f;
  std::vector<Tab> tabs;
  // Opens the sticker-collection info; shown only while a tab after the first is selected.
  Engine::Ref<Engine::Button> stickerInfoButton;

  void RemapReferences(const Engine::CloneMap& map) override;

  const std::vector<Tab>& visibleTabs() const { return visibleTabs_; }
  int32_t selectedTabIndex() const { return selectedTabIndex_; }
  // -1 for an empty identifier or one no visible tab has.
  int32_t TabIndexForIndentifier(const std::string& identifier) const;
  void SelectTab(int32_t index, float fadeTime);
  // Nothing for an identifier no visible tab has; never fades.
  void SelectTab(const std::string& identifier);
  // Turns off the looks of the tabs with that identifier; their contents stay as they are.
  void HideTab(const std::string& identifier);
  // Whether a fade started; the fade-out hides the content when it ends.
  bool FadeInContent(Engine::Transform* content, float fadeTime);
  bool FadeOutContent(Engine::Transform* content, float fadeTime);
  // Locks the "collections" tab up to the unlock level while the player holds no sticker.
  void DisableCollections();

 protected:
  void Awake() override;

 private:
  std::vector<Tab> visibleTabs_;
  int32_t selectedTabIndex_ = -1;
};

}  // namespace Harrowind::TQV
