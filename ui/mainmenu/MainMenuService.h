/*
 * Declares a stateless adapter over the main-menu port: the class has no fields, so whatever its
 * answers rest on is held elsewhere. Its members are all overrides, and a signature changed in the
 * port must be changed here too or the build stops.
 */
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
  void MapButtonClick() override;
  void SettingButtonClick() override;
  bool IsInitialized() const override;
  // The optional keeps "no group" apart from a group whose name is empty.
  std::optional<std::string> CurrentHabitatGroup() const override;
  bool CreateViewsForActionsCompleted(const Habitat& habitat, const std::vector<std::string>& completed,
                                      std::shared_ptr<ArgBundle> bundle) override;
  void UnlockNewEpisode(const HabitatProgress::HabitatUnlockedEvent& unlocked) override;
  void SetEpisodeComplete(bool showing) override;
  void ShowPlayButton(bool shown) override;
  void ShowPlayButtonAfter(std::function<bool()> busy) override;
  void CheckStickerStory(std::function<void()> onComplete) override;
  void ResetMiniGame() override;
  void SelectAreaTab(const std::string& tab) override;
  void ScrollAreaItemToCenter(const std::string& list, const std::string& key) override;
  // A bare pointer, as in the two lookups below, so by its type the answer can be null and a
  // caller has to allow for that.
  Engine::RectTransform* HabitatCard(const std::string& habitatId) override;
  Engine::GameObject* SeasonalProgressBar() override;
  Engine::GameObject* LeaderboardTab() override;
};

}  // namespace Harrowind::TQV
