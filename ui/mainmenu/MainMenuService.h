#pragma once
// The main-menu port answered by the menu popup, while one is open.
#include "session/ports/MainMenuPort.h"

namespace Harrowind::TQV {

class MainMenuService : public Ports::IMainMenu {
 public:
  bool IsOpen() const override;
  bool IsHome() const override;
  void ShowHomeHud() override;
  void HideHomeHud() override;
  void PlayClick() override;
  void HomeButtonClick() override;
  void LeaderboardButtonClick() override;
  void ShopButtonClick() override;
  void OnClickedRankButton() override;
  void OnClickedCloseRank() override;
};

}  // namespace Harrowind::TQV
