/*
 * Lets other screens use the main menu through its port without holding the menu itself. Each call
 * looks up the current menu instance afresh and passes the request on, so nothing is cached and
 * the service may outlive any number of menus. With no menu, commands do nothing and queries
 * answer false, null or an empty optional. Requests are not kept for a menu that appears later.
 */
#include "ui/mainmenu/MainMenuService.h"

#include <utility>

#include "platform/engine/Routine.h"
#include "ui/mainmenu/HabitatScreens.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/areas/MainMenuAreas.h"
#include "ui/mainmenu/areas/MainMenuHome.h"

namespace Harrowind::TQV {

bool MainMenuService::IsOpen() const { return MainMenuPopup::Instance() != nullptr; }

// Both flags are needed: the home tab is already marked active when the menu is built, before the
// ready message has entered it.
bool MainMenuService::IsHome() const {
  const MainMenuPopup* menu = MainMenuPopup::Instance();
  return menu != nullptr && menu->isEntered && menu->isHomeClicked;
}

// The menu refuses this while its episodeComplete flag is set, so SetEpisodeComplete(false) has to
// come first.
void MainMenuService::ShowHomeHud() {
  if (MainMenuPopup* menu = MainMenuPopup::Instance()) menu->ShowHomeHud();
}

void MainMenuService::HideHomeHud() {
  if (MainMenuPopup* menu = MainMenuPopup::Instance()) menu->HideHomeHud();
}

// Goes straight to the level routing, without OnClickedPlay's refusal while a popup waits or a
// sticker story plays.
void MainMenuService::PlayClick() {
  if (MainMenuPopup* menu = MainMenuPopup::Instance()) menu->PlayClick();
}

void MainMenuService::HomeButtonClick() {
  if (MainMenuPopup* menu = MainMenuPopup::Instance()) menu->HomeButtonClick();
}

void MainMenuService::LeaderboardButtonClick() {
  if (MainMenuPopup* menu = MainMenuPopup::Instance()) menu->LeaderboardButtonClick();
}

void MainMenuService::ShopButtonClick() {
  if (MainMenuPopup* menu = MainMenuPopup::Instance()) menu->ShopButtonClick();
}

void MainMenuService::OnClickedRankButton() {
  if (MainMenuPopup* menu = MainMenuPopup::Instance()) menu->OnClickedRankButton();
}

void MainMenuService::OnClickedCloseRank() {
  if (MainMenuPopup* menu = MainMenuPopup::Instance()) menu->OnClickedCloseRank();
}

void MainMenuService::MapButtonClick() {
  if (MainMenuPopup* menu = MainMenuPopup::Instance()) menu->MapButtonClick();
}

void MainMenuService::SettingButtonClick() {
  if (MainMenuPopup* menu = MainMenuPopup::Instance()) menu->SettingButtonClick();
}

bool MainMenuService::IsInitialized() const {
  const MainMenuPopup* menu = MainMenuPopup::Instance();
  return menu != nullptr && menu->IsInitialized;
}

// An empty result means either no menu or a current habitat that was not recognised; the habitat
// is the one read at menu start.
std::optional<std::string> MainMenuService::CurrentHabitatGroup() const {
  const MainMenuPopup* menu = MainMenuPopup::Instance();
  if (menu == nullptr || !menu->CurrentHabitat) return std::nullopt;
  return menu->CurrentHabitat->GroupId;
}

// False tells the caller that nothing was shown, because the menu or its habitat screens are
// absent.
bool MainMenuService::CreateViewsForActionsCompleted(const Habitat& habitat, const std::vector<std::string>& completed,
                                                     std::shared_ptr<ArgBundle> bundle) {
  const MainMenuPopup* menu = MainMenuPopup::Instance();
  if (menu == nullptr || !menu->habitatScreens) return false;
  menu->habitatScreens->CreateViewsForActionsCompleted(habitat, completed, std::move(bundle), 0.0f);
  return true;
}

void MainMenuService::UnlockNewEpisode(const HabitatProgress::HabitatUnlockedEvent& unlocked) {
  if (MainMenuPopup* menu = MainMenuPopup::Instance()) menu->UnlockNewEpisode(unlocked);
}

void MainMenuService::SetEpisodeComplete(bool showing) {
  if (MainMenuPopup* menu = MainMenuPopup::Instance()) menu->episodeComplete = showing;
}

// Switches only the regular frame; the bonus and mini-game frames keep their state.
void MainMenuService::ShowPlayButton(bool shown) {
  MainMenuPopup* menu = MainMenuPopup::Instance();
  if (menu != nullptr && menu->playButtonFrame) menu->playButtonFrame->SetActive(shown);
}

// Shows the frame once busy returns false. Without a menu, busy is never called.
void MainMenuService::ShowPlayButtonAfter(std::function<bool()> busy) {
  MainMenuPopup* menu = MainMenuPopup::Instance();
  if (menu == nullptr) return;
  const Engine::Ref<MainMenuPopup> ref(menu);
  // The lambda captures nothing and takes its values as parameters, because those are kept in the
  // coroutine's frame while the lambda object itself is gone after this statement. The reference
  // is tested again after the wait, since the menu may have been destroyed meanwhile.
  menu->StartRoutine([](std::function<bool()> wait, Engine::Ref<MainMenuPopup> owner) -> Engine::Routine {
    co_await Engine::Wait::While(wait);
    if (owner && owner->playButtonFrame) owner->playButtonFrame->SetActive(true);
  }(std::move(busy), ref));
}

// Without a menu the completion is dropped, not run, so callers should check IsOpen() if they
// depend on it.
void MainMenuService::CheckStickerStory(std::function<void()> onComplete) {
  if (MainMenuPopup* menu = MainMenuPopup::Instance()) menu->CheckStickerStory(std::move(onComplete));
}

void MainMenuService::ResetMiniGame() {
  MainMenuPopup* menu = MainMenuPopup::Instance();
  if (menu != nullptr && menu->mainHome) menu->mainHome->ResetMiniGame();
}

void MainMenuService::SelectAreaTab(const std::string& tab) {
  MainMenuPopup* menu = MainMenuPopup::Instance();
  if (menu != nullptr && menu->areasController) menu->areasController->SelectTab(tab);
}

void MainMenuService::ScrollAreaItemToCenter(const std::string& list, const std::string& key) {
  MainMenuPopup* menu = MainMenuPopup::Instance();
  if (menu != nullptr && menu->areasController) menu->areasController->ScrolItemToCenterView(list, key);
}

// Null when the menu, its areas controller or the list view is missing, so a caller has to test
// the result.
Engine::RectTransform* MainMenuService::HabitatCard(const std::string& habitatId) {
  MainMenuPopup* menu = MainMenuPopup::Instance();
  IHabitatListView* list = menu != nullptr && menu->areasController ? menu->areasController->listView() : nullptr;
  return list != nullptr ? list->GetItem(habitatId) : nullptr;
}

// The object belongs to the scene, so the pointer should not be kept beyond the menu's life.
Engine::GameObject* MainMenuService::SeasonalProgressBar() {
  MainMenuPopup* menu = MainMenuPopup::Instance();
  return menu != nullptr ? menu->seasonalProgressBar.get() : nullptr;
}

Engine::GameObject* MainMenuService::LeaderboardTab() {
  MainMenuPopup* menu = MainMenuPopup::Instance();
  return menu != nullptr ? menu->tabLeaderBoard.get() : nullptr;
}

}  // namespace Harrowind::TQV
