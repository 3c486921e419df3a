/*
 * Switches between tabs, each a toggle button with a content panel, and locks the "collections"
 * tab until it is earned. Awake copies `tabs` into visibleTabs_, which lookups and selection read,
 * so it has to run before them. A press finds its tab by identifier and goes to SelectTab, which
 * fades the old panel out and the new one in and flips the buttons. SelectTab by index ends in
 * DisableCollections, so the lock follows player progress whenever a tab is chosen.
 */
#include "ui/framework/widgets/ToggleTabController.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/UIGreyOut.h"
#include "platform/tween/UiShortcuts.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/AudioPort.h"
#include "ui/framework/widgets/TooltipTrigger.h"

namespace Harrowind::TQV {

namespace {

// Adds the group on first use, so a panel can be faded even if its template has none.
Engine::CanvasGroup* GroupOf(Engine::Transform* content) {
  Engine::CanvasGroup* group = content->GetComponent<Engine::CanvasGroup>();
  return group != nullptr ? group : content->gameObject()->AddComponent<Engine::CanvasGroup>();
}

// One item in one book is enough; missing player data counts as nothing collected.
bool HasCollectedSticker() {
  const GameData* hub = GameData::Instance();
  if (hub == nullptr || !hub->playerData || !hub->playerData->CollectibleProgress) return false;
  for (const auto& [id, book] : hub->playerData->CollectibleProgress->Progress)
    if (!book.items.empty()) return true;
  return false;
}

}  // namespace

void ToggleButtonView::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(Button, OnContainer, OffContainer);
}

void ToggleButtonView::SetOn(bool on) {
  if (OnContainer) OnContainer->SetActive(on);
  if (OffContainer) OffContainer->SetActive(!on);
}

void ToggleTabController::RemapReferences(const Engine::CloneMap& map) {
  for (Tab& tab : tabs) {
    map.Remap(tab.Button, tab.Content);
  }
  map.Remap(stickerInfoButton);
}

void ToggleTabController::Awake() {
  visibleTabs_.clear();
  for (const Tab& entry : tabs) {
    Tab tab = entry;
    // A tab without an identifier takes its button object's name. With no button either it stays
    // empty, and lookups never find it.
    if (tab.Identifier.empty() && tab.Button) tab.Identifier = tab.Button->gameObject()->name;
    if (tab.Button && tab.Button->Button) {
      const Engine::Ref<ToggleTabController> self(this);
      // The listener holds a Ref and the identifier, not an index: the position is looked up at
      // each press, and a press after the controller is gone does nothing.
      tab.Button->Button->onClick.AddListener([self, identifier = tab.Identifier] {
        if (!self) return;
        Ports::Audio().PlayButtonSound();
        self->SelectTab(self->TabIndexForIndentifier(identifier), self->TabSwitchFadeTime);
      });
    }
    visibleTabs_.push_back(tab);
  }
  // Copied back so that `tabs` also has the identifiers filled in above.
  tabs = visibleTabs_;
  if (stickerInfoButton) {
    // Earlier listeners are dropped first, so one press asks for one popup.
    stickerInfoButton->onClick.RemoveAllListeners();
    stickerInfoButton->onClick.AddListener([] {
      GameManager* app = GameManager::Instance();
      if (app != nullptr && app->popupManager) app->popupManager->ShowPopup("Harrowind.TQV.StickerCollectInfoPopup", nullptr, nullptr, false);
    });
  }
}

int32_t ToggleTabController::TabIndexForIndentifier(const std::string& identifier) const {
  if (identifier.empty()) return -1;
  for (size_t i = 0; i < visibleTabs_.size(); ++i)
    if (visibleTabs_[i].Identifier == identifier) return static_cast<int32_t>(i);
  return -1;
}

// Choosing the current tab again only refreshes the lock. An index that matches no tab, such as
// -1, hides the panels and turns the buttons off; the overload that takes an identifier ignores
// unknown names instead.
void ToggleTabController::SelectTab(int32_t index, float fadeTime) {
  if (index != selectedTabIndex_) {
    const int32_t old = selectedTabIndex_;
    const bool oldValid = old >= 0 && old < static_cast<int32_t>(visibleTabs_.size());
    bool fadingOut = false;
    if (fadeTime > 0.0f && oldValid) fadingOut = FadeOutContent(visibleTabs_[static_cast<size_t>(old)].Content.get(), fadeTime);
    selectedTabIndex_ = index;
    for (size_t i = 0; i < visibleTabs_.size(); ++i) {
      const Tab& tab = visibleTabs_[i];
      const auto at = static_cast<int32_t>(i);
      if (Engine::Transform* content = tab.Content.get()) {
        if (at == index) {
          if (!FadeInContent(content, fadeTime)) content->gameObject()->SetActive(true);
        } else if (!(at == old && fadingOut)) {
          // The old panel is skipped while it fades, because the fade's completion deactivates it;
          // doing it here would cut the fade short.
          content->gameObject()->SetActive(false);
        }
      }
      if (tab.Button) tab.Button->SetOn(at == index);
    }
    if (stickerInfoButton) stickerInfoButton->gameObject()->SetActive(index >= 1);
  }
  DisableCollections();
}

void ToggleTabController::SelectTab(const std::string& identifier) {
  const int32_t index = TabIndexForIndentifier(identifier);
  if (index >= 0) SelectTab(index, 0.0f);
}

// Only gives the button its off look; the content and the selected index stay as they are.
void ToggleTabController::HideTab(const std::string& identifier) {
  if (identifier.empty()) return;
  for (const Tab& tab : visibleTabs_)
    if (tab.Identifier == identifier && tab.Button) tab.Button->SetOn(false);
}

// False means no fade was started and the caller has to switch the panel itself.
bool ToggleTabController::FadeOutContent(Engine::Transform* content, float fadeTime) {
  if (fadeTime <= 0.0f || content == nullptr) return false;
  const Engine::Ref<Engine::GameObject> panel(content->gameObject());
  Tweening::DOFade(GroupOf(content), 0.0f, fadeTime).OnComplete([panel] {
    if (panel) panel->SetActive(false);
  });
  return true;
}

bool ToggleTabController::FadeInContent(Engine::Transform* content, float fadeTime) {
  if (fadeTime <= 0.0f || content == nullptr) return false;
  content->gameObject()->SetActive(true);
  Tweening::DOFade(GroupOf(content), 1.0f, fadeTime);
  return true;
}

void ToggleTabController::DisableCollections() {
  const bool noItems = !HasCollectedSticker();
  const GameData* hub = GameData::Instance();
  // Turns the zero-based level index into a level number, and a missing hub or level into 0. With
  // an unlock level of 12, index 11 gives 12 and stays locked, while index 12 gives 13 and opens.
  // A collected sticker opens the tab at any level.
  const int32_t n = (hub != nullptr && hub->levelInfo ? hub->levelInfo->selectedLevelIndex : -1) + 1;
  const int32_t index = TabIndexForIndentifier("collections");
  if (index < 0) return;
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  // Until the tuning data is there, the default built into TitleConstants applies.
  const int32_t unlockLevel = constants ? constants->CollectiblesUnlockLevel : TitleConstants{}.CollectiblesUnlockLevel;
  const bool locked = n <= unlockLevel && noItems;
  ToggleButtonView* view = visibleTabs_[static_cast<size_t>(index)].Button.get();
  if (view == nullptr) return;
  if (Engine::GameObject* off = view->OffContainer.get()) {
    if (auto* effect = off->GetComponentInChildren<Engine::UIGreyOut>(true)) effect->SetEnabled(locked);
    if (Engine::Transform* mask = off->transform()->Find("Mask")) mask->gameObject()->SetActive(!locked);
    if (Engine::Transform* tip = off->transform()->Find("ToolTip")) {
      tip->gameObject()->SetActive(locked);
      if (auto* trigger = tip->GetComponent<TooltipTrigger>()) {
        const GameManager* app = GameManager::Instance();
        // Without the localized text the tooltip shows the bare level number.
        const std::string prefix = app != nullptr ? app->GetlocalizeString("id_string_30").value_or("") : "";
        trigger->SetText(prefix + std::to_string(unlockLevel));
      }
    }
  }
  if (view->Button) view->Button->SetInteractable(!locked);
}

}  // namespace Harrowind::TQV
