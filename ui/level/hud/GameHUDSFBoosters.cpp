// The HUD facade's booster slots: binding the four buttons when the level is applied, their counts,
// a tap (locked notice, purchase, or the slot reported to level play with the aiming tip) and the
// tip's close.
#include <algorithm>

#include "matchthree/board/views/AnimatorHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/system/EnumNames.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "session/ports/LevelPlayPort.h"
#include "tuning/helpers/BoosterHelper.h"
#include "tuning/sheets/Boosters.h"
#include "tuning/sheets/DataTable.h"
#include "ui/framework/popups/LockedItemPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/level/hud/GameHUDSF.h"
#include "ui/level/hud/HudPopups.h"
#include "ui/level/hud/PlayHudSound.h"
#include "ui/level/start/BoosterUnlockLevel.h"
#include "ui/level/start/PurchaseBoosterPopup.h"

namespace {

using Harrowind::TQV::BoosterButton;
using BoosterType = GameHUDSF::BoosterType;

// Only a booster type's own name counts: digits or another spelling are a caller's mistake.
bool BoosterTypeByName(const std::string& name, BoosterType& type) {
  // The round trip through ToString is what rejects digits: a parser that takes "4" as a value
  // yields a type whose name is not "4". The out parameter may already have been written when this
  // returns false, so callers pass a copy or a throwaway.
  return System::Enum::TryParse(name, type) && type != BoosterType::_Count && System::Enum::ToString(type) == name;
}

::UserInventory* Inventory() {
  // Null without a hub or player data. Callers must handle that, as the pointer leads into the
  // hub's own data and is not theirs to keep.
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData ? &hub->playerData->UserInventory : nullptr;
}

}  // namespace

// Used both for a tap and for the closing of the tip; level play tells them apart by its own
// state, a repeated slot cancelling the aim. Without a hub or a legacy facade the report is
// dropped.
void GameHUDSF::ReportClicked(int32_t slot) {
  GameData* hub = GameData::Instance();
  if (IScaleformUI* facade = hub != nullptr ? hub->sfUI() : nullptr) facade->OnBoosterClicked(slot);
}

void GameHUDSF::SetBoosterInfo(int32_t count, const Texts& names, const std::array<int32_t, SlotCount>& amounts) {
  // Names are parsed into a copy first, so one bad name returns before a button, a count or
  // boostType has changed. With a count of 2, the names at 2 and 3 are not looked at and may be
  // empty.
  std::array<BoosterType, SlotCount> types = boostType;
  for (int32_t i = 0; i < std::min(count, SlotCount); ++i) {
    if (!BoosterTypeByName(names[static_cast<size_t>(i)], types[static_cast<size_t>(i)])) {
      Engine::Debug::LogError("[GameHUDSF] SetBoosterInfo: no booster type is named '" + names[static_cast<size_t>(i)] + "'");
      return;
    }
  }
  // False closes a tip left open but leaves the buttons' sorting and the board's highlight alone.
  HideGameTip(false);
  if (!boosterPanel) return;
  boosterPanel->gameObject()->SetActive(true);
  for (int32_t i = 0; i < SlotCount; ++i) {
    const auto k = static_cast<size_t>(i);
    BoosterButton* button = boosterPanel->Button(i);
    if (i < count) {
      boostType[k] = types[k];
      // The first application binds the button; later ones skip this block, since another
      // AddListener would make one tap run OnBoosterClicked twice. The button therefore keeps its
      // first booster type, while boostType and the count below follow the latest call.
      if (!boosterButton[k] && button != nullptr) {
        boosterButton[k] = button;
        button->SetBoosterType(types[k]);
        if (button->button) button->button->onClick.AddListener([this, i] { OnBoosterClicked(i); });
      }
      // A negative amount means locked: -1 locks the slot, whereas 0 leaves it open to a tap that
      // leads to the purchase.
      boosterPanel->SetBooster(i, types[k], amounts[k] < 0, amounts[k]);
    } else if (button != nullptr) {
      button->SetLocked(true);
      if (button->button) button->button->SetInteractable(false);
      if (auto* tooltip = button->GetComponentInChildren<Harrowind::TQV::TooltipTrigger>(true))
        tooltip->gameObject()->SetActive(true);
    }
  }
}

// Finds the slot through boostType, not through the type the button holds, and stops at the first
// match. A valid type that no slot holds is ignored without a log line.
void GameHUDSF::UpdateBoosterInfo(const std::string& name, int32_t count) {
  BoosterType type = BoosterType::_Count;
  if (!BoosterTypeByName(name, type)) {
    Engine::Debug::LogError("[GameHUDSF] UpdateBoosterInfo: no booster type is named '" + name + "'");
    return;
  }
  for (size_t k = 0; k < SlotCount; ++k) {
    if (boostType[k] != type) continue;
    if (BoosterButton* button = boosterPanel ? boosterPanel->Button(static_cast<int32_t>(k)) : nullptr)
      button->SetItemCount(count);
    return;
  }
}

void GameHUDSF::RefreshBoosterCounts() {
  ::UserInventory* inventory = Inventory();
  if (!boosterPanel || inventory == nullptr) return;
  for (const auto& button : boosterPanel->boosterButtons) {
    if (!button) continue;
    const BoosterType type = button->boosterType();
    const int32_t uses = inventory->GetRemainingUses(type);
    // Having no uses left is passed on as -1 rather than 0.
    UpdateBoosterInfo(System::Enum::ToString(type), uses > 0 ? uses : -1);
  }
}

// The order of the checks matters. The lock comes first, so a locked booster shows its notice
// whatever its count; the idle check guards just the branch that uses a booster, so the notice and
// the purchase also open while pieces fall. A tap refused for a busy board is dropped, not queued.
void GameHUDSF::OnBoosterClicked(int32_t slot) {
  BoosterButton* button = boosterPanel ? boosterPanel->Button(slot) : nullptr;
  if (button == nullptr) return;
  const BoosterType type = button->boosterType();
  ::UserInventory* inventory = Inventory();
  if (inventory != nullptr && inventory->ItemIsLocked(type)) {
    OpenLockedBooster(*button);
    return;
  }
  if (button->ItemCount() > 0 || button->IsFree()) {
    if (!Ports::LevelPlay().IsBoardIdle()) return;
    // The tip goes up before the report, so the button is already raised when level play hears of
    // the slot. Types that don't block input skip the tip.
    if (Harrowind::TQV::BoosterHelper::IsBlockInputType(type)) ShowBoosterTip(slot, *button, type);
    ReportClicked(slot);
    return;
  }
  OpenPurchase(slot, type);
}

void GameHUDSF::OpenLockedBooster(BoosterButton& button) {
  Harrowind::TQV::PlayHudSound(EAudioClips::Audio_Error);
  UISystem::UIPopupManager* popups = Harrowind::TQV::HudPopups();
  if (popups == nullptr) return;
  // Shared with the callback below, which keeps the bundle alive until the popup has been created
  // and reads it.
  auto args = std::make_shared<ArgBundle>("Description", Harrowind::TQV::LockedBoosterDescription(button.info()));
  popups->ShowPopup<LockedItemPopup>(
      [args](LockedItemPopup* popup) {
        if (popup != nullptr) popup->UpdateHUD(args.get(), nullptr, false);
      },
      nullptr);
}

void GameHUDSF::OpenPurchase(int32_t slot, BoosterType type) {
  UISystem::UIPopupManager* popups = Harrowind::TQV::HudPopups();
  if (popups == nullptr) return;
  auto args = std::make_shared<ArgBundle>();
  args->PutInt("BoosterIndex", static_cast<int32_t>(type));
  // The popup may outlive this HUD, so the listener holds a Ref and tests it instead of using a
  // bare this.
  const Engine::Ref<GameHUDSF> self(this);
  args->PutListner("OnClose", [self, slot, type](const ArgBundle& result) {
    if (!self || result.GetInt("Purchase", 0) != 1) return;
    ::UserInventory* inventory = Inventory();
    // The new count must be on the button before the tap is repeated. OnBoosterClicked reads
    // ItemCount(), and a stale 0 would open the purchase again instead of firing the booster.
    self->UpdateBoosterInfo(System::Enum::ToString(type), inventory != nullptr ? inventory->GetRemainingUses(type) : 0);
    self->OnBoosterClicked(slot);
  });
  popups->ShowPopup<Harrowind::TQV::PurchaseBoosterPopup>(args);
}

// Needs a live boosterPanel, which OnBoosterClicked has proved by finding the button in it.
void GameHUDSF::ShowBoosterTip(int32_t slot, BoosterButton& button, BoosterType type) {
  // Must run first: it lowers and deactivates all the buttons, so calling it later would undo the
  // raise of this one. It also turns the board's highlight on.
  HideBoosters(true);
  Harrowind::TQV::Boosters::Data sheet;
  const std::string description =
      Harrowind::TQV::DataTable::TryGet<Harrowind::TQV::Boosters::Data>(type, sheet) ? sheet.descTip : std::string();
  boosterPanel->SetBoosterTip(button.info().Name, description, type);
  if (boosterPanel->boosterTip) boosterPanel->boosterTip->SetActive(true);
  if (boosterPanel->boosterTipCloseBtn) {
    auto& onClick = boosterPanel->boosterTipCloseBtn->onClick;
    // Clears the handler of an earlier tip, which would otherwise report that tip's slot as well.
    onClick.RemoveAllListeners();
    const Engine::Ref<GameHUDSF> self(this);
    onClick.AddListener([self, slot] {
      if (self && !self->closingTip_) self->StartRoutine(self->CloseTip(slot));
    });
  }
  if (auto* canvas = button.GetComponent<Engine::Canvas>()) {
    canvas->overrideSorting = true;
    // HideBoosters puts this back to 1 when the aim ends.
    canvas->sortingOrder = 2;
  }
  if (button.button) button.button->SetInteractable(false);
  button.SetIsActivated(true);
}

// Runs over several frames. The flag and the removed listeners keep further taps from starting a
// second close while the button's animation is awaited; then the slot is reported and the tip
// hidden.
Engine::Routine GameHUDSF::CloseTip(int32_t slot) {
  closingTip_ = true;
  Engine::Button* close = boosterPanel ? boosterPanel->boosterTipCloseBtn.get() : nullptr;
  if (close != nullptr) {
    close->onClick.RemoveAllListeners();
    const Engine::Ref<Engine::Animator> animator(close->GetComponent<Engine::Animator>());
    if (animator) {
      co_await Engine::Wait::Until([animator] {
        // Also ends the wait if the animator is destroyed meanwhile; otherwise closingTip_ would
        // stay true and block later closes.
        return !animator || Harrowind::TQV::MatchThree::AnimatorHelper::IsOnState(animator.get(), "normal");
      });
    }
  }
  closingTip_ = false;
  ReportClicked(slot);
  HideGameTip(true);
}

// The tip always goes, along with its close handler; hideTip decides whether the buttons are
// lowered and the board's highlight switched off too.
void GameHUDSF::HideGameTip(bool hideTip) {
  if (!boosterPanel) return;
  if (boosterPanel->boosterTipCloseBtn) boosterPanel->boosterTipCloseBtn->onClick.RemoveAllListeners();
  if (boosterPanel->boosterTip) boosterPanel->boosterTip->SetActive(false);
  if (hideTip) HideBoosters(false);
}

// No button is hidden here: they return to their normal sorting and lose the activated look. The
// argument concerns the board alone, and without a panel it is not passed on.
void GameHUDSF::HideBoosters(bool highlighted) {
  if (!boosterPanel) return;
  for (const auto& button : boosterPanel->boosterButtons) {
    if (!button) continue;
    if (auto* canvas = button->GetComponent<Engine::Canvas>()) {
      canvas->overrideSorting = false;
      canvas->sortingOrder = 1;
    }
    button->SetIsActivated(false);
  }
  Ports::LevelPlay().HighlightBoard(highlighted);
}

void GameHUDSF::closeBoosterTip() {
  // Goes through the button's own event, so it takes the same path as a tap and does nothing once
  // the handlers are gone.
  if (boosterPanel && boosterPanel->boosterTipCloseBtn) boosterPanel->boosterTipCloseBtn->onClick.Invoke();
}

void GameHUDSF::EnableBoosters(bool enable) {
  if (boosterPanel) boosterPanel->EnableBoosters(enable);
}

bool GameHUDSF::IsBoosterFree(BoosterType type) const {
  // Looked up by type, not by slot; a booster without a button counts as not free.
  const BoosterButton* button = boosterPanel ? boosterPanel->GetBooster(type) : nullptr;
  return button != nullptr && button->IsFree();
}

void GameHUDSF::SetBoosterFree(BoosterType type, bool free) {
  if (BoosterButton* button = boosterPanel ? boosterPanel->GetBooster(type) : nullptr) button->SetIsFree(free);
}
