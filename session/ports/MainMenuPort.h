#pragma once
// The main menu as the other wings ask it: whether it is open and on its home tab, its home
// overlay and its tab buttons. The main menu answers it; a run without one binds NullMainMenu,
// which is never open and does nothing.
#include "session/ports/Port.h"

namespace Ports {

class IMainMenu {
 public:
  static constexpr const char* kPortName = "MainMenu";
  virtual ~IMainMenu() = default;

  virtual bool IsOpen() const = 0;
  // The menu has been entered and shows its home tab: the popup schedule may show its popups.
  virtual bool IsHome() const = 0;
  virtual void ShowHomeHud() = 0;  // refused while an episode's completion is showing
  virtual void HideHomeHud() = 0;
  virtual void PlayClick() = 0;
  virtual void HomeButtonClick() = 0;
  virtual void LeaderboardButtonClick() = 0;
  virtual void ShopButtonClick() = 0;
  virtual void OnClickedRankButton() = 0;
  virtual void OnClickedCloseRank() = 0;
};

class NullMainMenu : public IMainMenu {
 public:
  bool IsOpen() const override { return false; }
  bool IsHome() const override { return false; }
  void ShowHomeHud() override {}
  void HideHomeHud() override {}
  void PlayClick() override {}
  void HomeButtonClick() override {}
  void LeaderboardButtonClick() override {}
  void ShopButtonClick() override {}
  void OnClickedRankButton() override {}
  void OnClickedCloseRank() override {}
};

inline IMainMenu& MainMenu() { return Port<IMainMenu>::Get(); }

}  // namespace Ports
