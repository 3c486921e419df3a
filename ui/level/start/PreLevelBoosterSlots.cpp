/*
 * Fills a row of booster buttons from the player's inventory and the tuning tables, then answers
 * clicks on them. Populate writes type, count, lock and selection into each button, and Click
 * later reads those back to choose what to do, so the buttons must have been populated before a
 * click is passed on. The picks for the level live in LevelStartPopup, and both functions change
 * them there.
 */
#include "ui/level/start/PreLevelBoosterSlots.h"

#include <memory>
#include <utility>

#include "platform/system/EnumNames.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"
#include "ui/framework/popups/LockedItemPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/level/start/BoosterUnlockLevel.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/level/start/PurchaseBoosterPopup.h"

namespace Harrowind::TQV::PreLevelBoosterSlots {

namespace {

using BoosterType = BoosterInfo::BoosterType;

// Both sources can come up empty, so callers test the result for null.
UISystem::UIPopupManager* Popups() {
  if (GameManager* app = GameManager::Instance(); app != nullptr && app->popupManager) return app->popupManager.get();
  return UISystem::UIPopupManager::Instance();
}

void ShowLockedNotice(UISystem::UIPopupManager* popups, const BoosterButton& button) {
  auto args = std::make_shared<ArgBundle>("Description", LockedBoosterDescription(button.info()));
  std::shared_ptr<const Engine::Sprite> sprite;
  GameManager* app = GameManager::Instance();
  if (app != nullptr && app->objectiveSprites)
    sprite = app->objectiveSprites->GetSpriteByLabel(System::Enum::ToString(button.boosterType()));
  // The callback holds its own share of args, which keeps the raw pointer given to UpdateHUD valid
  // whenever the popup runs it.
  popups->ShowPopup<LockedItemPopup>(
      [args, sprite](LockedItemPopup* popup) {
        if (popup != nullptr) popup->UpdateHUD(args.get(), sprite, false);
      },
      args);
}

}  // namespace

bool Populate(Buttons buttons, IBoosterButtonTimerResponder* responder, const std::function<void(int32_t)>& onClick) {
  GameData* hub = GameData::Instance();
  UserInventory* inventory = hub != nullptr && hub->playerData ? &hub->playerData->UserInventory : nullptr;
  const auto list = TuningData::Instance().Get<BoosterList>();
  bool anyLocked = false;
  for (size_t i = 0; i < buttons.size() && i < SlotTypes.size(); ++i) {
    BoosterButton* button = buttons[i].get();
    if (button == nullptr) continue;
    // Without a row the slot keeps its type from SlotTypes, but it gets no count and no lock,
    // since both are looked up by the row's ItemClass.
    const BoosterList::Data* row = list ? list->GetData(SlotTypes[i]) : nullptr;
    const BoosterType type = row ? row->BoosterType : SlotTypes[i];
    if (button->button) {
      // Cleared first, so that filling the same buttons again does not make one click call onClick
      // twice.
      button->button->onClick.RemoveAllListeners();
      button->button->onClick.AddListener([onClick, i] { onClick(static_cast<int32_t>(i)); });
    }
    button->SetBoosterType(type);
    button->timerResponder = responder;
    InventoryItem* item = inventory != nullptr && row ? inventory->GetHighestPriorityInventoryItem(row->ItemClass) : nullptr;
    if (item != nullptr) {
      // The free pick is made before the IsBoosterSelectedForLevel test below, so that test
      // already sees it.
      if (item->Expiration && item->RemainingTime() > 0) {
        LevelStartPopup::SelectBoosterForLevel(type, true);
        button->SetEndDate(System::DateTime::FromUnixSeconds(*item->Expiration));
      }
      button->SetItemCount(inventory->GetRemainingUses(type));
    }
    if (LevelStartPopup::IsBoosterSelectedForLevel(type)) button->SetSelected(true);
    if (inventory != nullptr && row && !inventory->ItemIsUnlocked(row->ItemClass)) {
      button->SetLocked(true);
      anyLocked = true;
    }
  }
  return anyLocked;
}

void Click(Buttons buttons, int32_t slot, std::function<void(int32_t bought)> purchaseClosed) {
  // The sign is tested before the cast, because -1 as a size_t would become a huge index.
  if (slot < 0 || static_cast<size_t>(slot) >= buttons.size() || !buttons[static_cast<size_t>(slot)]) return;
  BoosterButton* button = buttons[static_cast<size_t>(slot)].get();
  const BoosterType type = button->boosterType();
  UISystem::UIPopupManager* popups = Popups();
  // Locked is tested before the count, so a locked slot with none left shows the notice and not
  // the purchase popup.
  if (button->Locked()) {
    if (popups != nullptr) ShowLockedNotice(popups, *button);
  } else if (button->ItemCount() < 1) {
    auto args = std::make_shared<ArgBundle>();
    args->PutInt("BoosterIndex", static_cast<int32_t>(type));
    // The callback is moved into the listener because the popup closes after this call has
    // returned. A result without "BoosterBought" reads as 0.
    args->PutListner("OnClose", [purchaseClosed = std::move(purchaseClosed)](const ArgBundle& result) {
      if (purchaseClosed) purchaseClosed(result.GetInt("BoosterBought", 0));
    });
    if (popups != nullptr) popups->ShowPopup<PurchaseBoosterPopup>(args);
  } else if (!button->Infinite()) {
    // An infinite booster does not get here, so a click cannot deselect it.
    if (button->Selected()) {
      LevelStartPopup::RemoveBooster(type);
      button->SetSelected(false);
    } else {
      button->SetSelected(true);
      LevelStartPopup::SelectBoosterForLevel(type, false);
    }
  }
}

}  // namespace Harrowind::TQV::PreLevelBoosterSlots
