/*
 * Passes calls on to the tab controller and the two list views, and does without any of them that
 * is not set. OnShow chooses the sub-tab, Update refreshes the habitat cards while their tab is
 * selected, and ScrolItemToCenterView scrolls at once or at the end of the frame, depending on the
 * list.
 */
#include "ui/mainmenu/areas/MainMenuAreas.h"

#include "session/hub/GameData.h"
#include "session/hub/NotificationBadgeData.h"
#include "session/player/PlayerData.h"
#include "session/ports/TutorialPort.h"

namespace Harrowind::TQV {

void MainMenuAreas::Initialize() {
  if (habitatList) habitatList->Initialize();
}

void MainMenuAreas::Release() {
  if (habitatList) habitatList->Release();
}

void MainMenuAreas::SelectTab(const std::string& identifier) {
  if (tabController) tabController->SelectTab(identifier);
}

void MainMenuAreas::OnShow(bool isAutoSelect) {
  const GameData* hub = GameData::Instance();
  // A running tutorial keeps the tab it chose.
  const bool tutorial = Ports::Tutorial().IsTutorialOverlayActive();
  // A sticker badge counts only if it carries a "collectionId"; one with just a "stickerId" falls
  // through to "episodes".
  if (hub != nullptr && hub->playerData && !tutorial && isAutoSelect) {
    for (const auto& item : hub->playerData->Badges().items) {
      if (item.type.empty() || item.data.empty()) continue;
      if (item.type == NotificationBadgeData::TypeCollectibles && item.data.contains("collectionId")) {
        SelectTab("collections");
        return;
      }
    }
  }
  SelectTab("episodes");
}

void MainMenuAreas::Update() {
  // Index 0 is "episodes", the first tab BuildAreasTab adds.
  if (tabController && tabController->selectedTabIndex() == 0 && habitatList) habitatList->UpdateVisibleCards();
}

void MainMenuAreas::ScrolItemToCenterView(const std::string& tabIdentifier, const std::string& itemId) {
  if (!tabController || tabController->TabIndexForIndentifier(tabIdentifier) < 0) return;
  if (tabIdentifier == "collections") {
    if (!collectionsList) return;
    // The weak pointer keeps the wait from prolonging the list's life; if the list is gone by
    // then, nothing scrolls.
    const std::weak_ptr<ICollectiblesListView> list = collectionsList;
    StartRoutine(WaitNextFrame([list, itemId] {
      if (const auto shown = list.lock()) shown->ScrolItemToCenterView(itemId);
    }));
  } else if (tabIdentifier == "episodes") {
    if (!habitatList) return;
    if (Engine::RectTransform* card = habitatList->GetItem(itemId)) habitatList->ScrolItemToCenterView(card);
  }
}

Engine::Routine MainMenuAreas::WaitNextFrame(std::function<void()> callback) {
  co_await Engine::Wait::EndOfFrame();
  if (callback) callback();
}

}  // namespace Harrowind::TQV
