#include "ui/mainmenu/MainMenuService.h"

#include "ui/mainmenu/MainMenuPopup.h"

namespace Harrowind::TQV {

bool MainMenuService::IsOpen() const { return MainMenuPopup::Instance() != nullptr; }

bool MainMenuService::IsHome() const {
  const MainMenuPopup* menu = MainMenuPopup::Instance();
  return menu != nullptr && menu->isEntered && menu->isHomeClicked;
}

void MainMenuService::ShowHomeHud() {
  if (MainMenuPopup* menu = MainMenuPopup::Instance()) menu->ShowHomeHud();
}

void MainMenuService::HideHomeHud() {
  if (MainMenuPopup* menu = MainMenuPopup::Instance()) menu->HideHomeHud();
}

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

}  // namespace Harrowind::TQV
