#pragma once
// The popups around a habitat's episode:
// - EpisodeProgress: the habitat's restoration progress and one tab per task that can be built
//   now; choosing a tab fades the popup, closes it and buys that task on the build view.
// - EpisodeCompletePopup: fireworks for a finished habitat; "OnClose" is called as its close starts.
// - EarnStarsPopup: more stars are needed; continue closes it and presses the menu's play button.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "session/player/HabitatProgress.h"
#include "ui/framework/widgets/ProgressBarView.h"
#include "ui/mainmenu/popups/NoticePopups.h"

namespace Harrowind::TQV {

class EpisodeProgress : public Engine::Cloneable<EpisodeProgress, NoticePopup> {
 public:
  static constexpr float kFadeSeconds = 0.7f;

  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::GameObject> container;
  std::vector<Engine::Ref<Engine::GameObject>> tabPrefabs;
  Engine::Ref<ProgressBarView> progressBar;
  int32_t actionsCompleted = 0;
  int32_t totalActions = 0;
  Habitat habitat;
  std::optional<HabitatProgress::Data> currentHabitatProgress;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;

  void OnShow() override;
  // Binds the button whatever the flag.
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void InitializePopup();
  void findTotalActionsandActionComplete();
  // The tab of that task was pressed.
  void OnTaskChosen(const std::string& actionId);

 private:
  bool chosen_ = false;
};

class EpisodeCompletePopup : public Engine::Cloneable<EpisodeCompletePopup, NoticePopup> {
 public:
  static constexpr float kOpenDelay = 0.2f;
  static constexpr float kCloseButtonDelay = 1.0f;
  static constexpr int32_t kFireworkPasses = 4;

  Engine::Ref<Engine::Button> playButton;
  Engine::Ref<Engine::Text> levelNumber;
  std::vector<Engine::Ref<Engine::ParticleSystem>> fireWorks;
  Engine::Ref<Engine::Text> playerCoinsText, rewardCoinsText;
  int32_t startCoins = 0, endCoins = 0, startStars = 0, endStars = 0;
  Engine::Ref<Engine::GameObject> coinsTarget;

  void OnShow() override;
  void CloseAnimation() override;

 private:
  Engine::Routine Opening();
  Engine::Routine Fireworks();
  bool closing_ = false;
};

class EarnStarsPopup : public Engine::Cloneable<EarnStarsPopup, NoticePopup> {
 public:
  Engine::Ref<Engine::Button> ContinueButton;

  void OnShow() override;
  void OpenLevelPanel();
};

}  // namespace Harrowind::TQV
