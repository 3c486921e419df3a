#pragma once
// The main menu as the other wings ask it: whether it is open and on its home tab, its home
// overlay and its tab buttons, its habitat pieces, the areas tab and the episode's completion.
// The main menu answers it; a run without one binds NullMainMenu, which is never open, has none
// of its pieces and does nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "session/hub/ArgBundle.h"
#include "session/player/HabitatProgress.h"
#include "session/ports/Port.h"
#include "tuning/habitats/Habitat.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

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
  virtual void MapButtonClick() = 0;
  virtual void SettingButtonClick() = 0;

  // Set up and showing its first tab.
  virtual bool IsInitialized() const = 0;
  // The group of the habitat the menu shows; none without one.
  virtual std::optional<std::string> CurrentHabitatGroup() const = 0;
  // Shows the built tasks' props; the bundle's "OnComplete" runs when they are all shown. False
  // when the menu has no habitat screens, and then nothing runs.
  virtual bool CreateViewsForActionsCompleted(const Harrowind::TQV::Habitat& habitat,
                                              const std::vector<std::string>& completed,
                                              std::shared_ptr<ArgBundle> bundle) = 0;
  virtual void UnlockNewEpisode(const HabitatProgress::HabitatUnlockedEvent& unlocked) = 0;
  // While set, the home overlay stays hidden.
  virtual void SetEpisodeComplete(bool showing) = 0;
  virtual void ShowPlayButton(bool shown) = 0;
  // The play button shows again once `busy` answers false.
  virtual void ShowPlayButtonAfter(std::function<bool()> busy) = 0;
  // The stories of a new sticker, then onComplete; without a menu nothing runs.
  virtual void CheckStickerStory(std::function<void()> onComplete) = 0;
  virtual void ResetMiniGame() = 0;
  // --- the areas tab; each does nothing without it
  virtual void SelectAreaTab(const std::string& tab) = 0;
  virtual void ScrollAreaItemToCenter(const std::string& list, const std::string& key) = 0;
  // The habitat list's card of the habitat; none without one.
  virtual Engine::RectTransform* HabitatCard(const std::string& habitatId) = 0;
  // --- the menu's pieces the event and leaderboard screens fill; none without them
  virtual Engine::GameObject* SeasonalProgressBar() = 0;
  virtual Engine::GameObject* LeaderboardTab() = 0;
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
  void MapButtonClick() override {}
  void SettingButtonClick() override {}
  bool IsInitialized() const override { return false; }
  std::optional<std::string> CurrentHabitatGroup() const override { return std::nullopt; }
  bool CreateViewsForActionsCompleted(const Harrowind::TQV::Habitat&, const std::vector<std::string>&,
                                      std::shared_ptr<ArgBundle>) override {
    return false;
  }
  void UnlockNewEpisode(const HabitatProgress::HabitatUnlockedEvent&) override {}
  void SetEpisodeComplete(bool) override {}
  void ShowPlayButton(bool) override {}
  void ShowPlayButtonAfter(std::function<bool()>) override {}
  void CheckStickerStory(std::function<void()>) override {}
  void ResetMiniGame() override {}
  void SelectAreaTab(const std::string&) override {}
  void ScrollAreaItemToCenter(const std::string&, const std::string&) override {}
  Engine::RectTransform* HabitatCard(const std::string&) override { return nullptr; }
  Engine::GameObject* SeasonalProgressBar() override { return nullptr; }
  Engine::GameObject* LeaderboardTab() override { return nullptr; }
};

inline IMainMenu& MainMenu() { return Port<IMainMenu>::Get(); }

}  // namespace Ports
