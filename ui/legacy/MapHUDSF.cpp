/*
 * Connects the older map overlay to the rest of the game in both directions. Awake registers the
 * panel and fills a table of named operations, so calls that arrive by name end in the setters
 * here, and SetupMapHUD spreads one call over several of them. Start wires the buttons, and the
 * life and message handlers pass a press on to the MapHUD component found on the GameData object.
 * Update works apart from this and switches the canvas by the popup on top.
 */
#include "ui/legacy/MapHUDSF.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/hub/GameData.h"
#include "ui/legacy/ScreenComponents.h"
#include "ui/legacy/UIManager.h"

namespace {
// Looked up again on each press, so no pointer to the component is held between presses. Without a
// GameData or a MapHUD on its object the result is null and the callers drop the press.
MapHUD* HudComponent() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->gameObject()->GetComponent<MapHUD>() : nullptr;
}
}  // namespace

void MapHUDSF::Awake() {
  SingletonMono::Awake();
  // A second map HUD in the scene stays switched off and unregistered.
  if (Instance() != this) return;
  UIManager::MapHUDSF.Register(this, this);
  operations_.Add("SetNumMessages", [this](int32_t count) { SetNumMessages(count); });
  operations_.Add("HideBottomPanel", [this](bool hide) { HideBottomPanel(hide); });
  operations_.Add("HideDressButton", [this](bool hide) { HideDressButton(hide); });
  operations_.Add("ShowNewStuffButton", [this](bool show) { ShowNewStuffButton(show); });
  operations_.Add("HighlightDressButton", [this](bool on) { HighlightDressButton(on); });
  // These nine parameters fix what a packed argument list must hold; one that does not fit ends in
  // an ArgumentException.
  operations_.Add("SetupMapHUD", [this](bool hideDress, bool hideWhatsNew, int32_t messages, int32_t nextLife, bool full,
                                        int32_t lives, int32_t starter, int32_t coins, int32_t stars) {
    SetupMapHUD(hideDress, hideWhatsNew, messages, nextLife, full, lives, starter, coins, stars);
  });
}

void MapHUDSF::Start() {
  if (Instance() != this) return;
  if (lifeBtn) lifeBtn->onClick.AddListener([this] { LifeButtonClicked(); });
  if (newStuffBtn) newStuffBtn->onClick.AddListener([this] { OnNewStuffBtnClicked(); });
  if (messageBtn) messageBtn->onClick.AddListener([this] { MessageButtonClicked(); });
}

void MapHUDSF::Update() {
  // The overlay sits over the menu's popup canvas: it stands back while another popup is on top.
  auto* canvas = GetComponent<Engine::Canvas>();
  if (canvas == nullptr) return;
  const UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Instance();
  // The last entry is the top popup, and empty() has to be tested before back() is read. With
  // "Harrowind.TQV.MainMenuPopup" last the canvas stays on; with "Harrowind.TQV.LevelStartPopup"
  // last it goes off.
  const bool clear = popups == nullptr || popups->OPEN_DIALOGS.empty() ||
                     UISystem::UIPopupManager::GetPopupAddress(popups->OPEN_DIALOGS.back().className) == "MainMenuPopup";
  if (canvas->enabled() != clear) canvas->SetEnabled(clear);
}

void MapHUDSF::SetNumMessages(int32_t param1) {
  if (!messageNumTxt) return;
  messageNumTxt->text = std::to_string(param1);
  // A count of 0 is still written as "0", but its badge is hidden.
  if (Engine::Transform* badge = messageNumTxt->transform()->parent()) badge->gameObject()->SetActive(param1 > 0);
}

void MapHUDSF::HideDressButton(bool /*param1*/) {
  // The dress button left the map: the new-stuff button keeps the state it has.
  if (newStuffBtn) newStuffBtn->gameObject()->SetActive(newStuffBtn->gameObject()->activeSelf());
}

void MapHUDSF::ShowNewStuffButton(bool param1) {
  if (newStuffBtn) newStuffBtn->gameObject()->SetActive(param1);
}

// Two of the nine values have an effect here: the new-stuff flag, which is inverted on the way,
// and the message count.
void MapHUDSF::SetupMapHUD(bool, bool hideWhatsNewBtn, int32_t numMessages, int32_t, bool, int32_t, int32_t, int32_t,
                           int32_t) {
  HideDressButton(false);
  ShowNewStuffButton(!hideWhatsNewBtn);
  SetNumMessages(numMessages);
}

void MapHUDSF::HighlightDressButton(bool param1) {
  if (fadeBG) fadeBG->gameObject()->SetActive(param1);
}

std::shared_ptr<const Engine::Sprite> MapHUDSF::GetheartIcon(const std::string& name) const {
  // The comparison is case-sensitive, the first match wins and empty slots are skipped.
  for (const auto& sprite : heartIcons) {
    if (sprite && sprite->name == name) return sprite;
  }
  return nullptr;
}

void MapHUDSF::LifeButtonClicked() {
  if (MapHUD* component = HudComponent()) component->SetLifeButtonClicked(0);
}

void MapHUDSF::MessageButtonClicked() {
  if (MapHUD* component = HudComponent()) component->MessageButtonClicked(0);
}
