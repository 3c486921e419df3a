#pragma once
// The two popups that end a habitat:
// - ForceCompletePopup: at the habitat's end level, what finishing it takes ("Habitat" names it)
//   against the player's stars; auto-finish flies the stars in, completes and saves the habitat,
//   and the map plays the new props before the habitat counts as completed. With too few stars
//   the habitat is completed for the stars in hand.
// - HabitatRewardsPopup: the reward bundle's coins and items, the habitat's character and the
//   granted sticker ("Reward", "Sticker", "StoryKey"); closing flies the coins and the sticker in
//   and plays the completion and sticker stories. It grants nothing itself.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/assets/SpritesContainer.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/Disposable.h"
#include "session/account/FunctionModels.h"
#include "ui/mainmenu/popups/NoticePopups.h"

namespace Harrowind::TQV {

class ForceCompletePopup : public Engine::Cloneable<ForceCompletePopup, NoticePopup> {
 public:
  static constexpr int32_t kMaxFlyingStars = 5;

  Engine::Ref<Engine::Button> autoFinishButton;
  Engine::Ref<Engine::Button> Continuebutton;
  Engine::Ref<Engine::Text> requiredStars;
  Engine::Ref<Engine::Text> totalStars;
  Engine::Ref<Engine::ParticleSystem> poofOfParticles;
  Engine::Ref<Engine::GameObject> movingPath;
  std::string activeHabitatId;
  int32_t reqStars = 0;
  int32_t animatingStars = 0;

  void OnShow() override;
  int32_t RequierdStars() const;
  void CheckCoompleteHabita();
  void CreateStars(int32_t count);
  Engine::Routine StartCreateCoins(int32_t count);
  void PlayStarMoveanimation(Engine::GameObject* star, int32_t count);
  std::vector<Engine::Vector3> SetPath(Engine::GameObject* star);
  void CompleteHabitat();
  void OnHabitatCompleted(const std::string& habitatId);

 protected:
  void OnDestroy() override;

 private:
  void WireCloseButtons();
  void StripCloseButtons();
  void Save();
  void OnSaveAnswer(bool saved);

  bool knownHabitat_ = false;
  // The record is completed and the stars taken: a later press only sends the save again.
  bool completedLocally_ = false;
  Rx::Disposable starsSubscription_;
};

class HabitatRewardsPopup : public Engine::Cloneable<HabitatRewardsPopup, NoticePopup> {
 public:
  static constexpr int32_t kFireworkPasses = 4;
  static constexpr float kFireworkStep = 0.4f;
  static constexpr int32_t kCoinIcons = 10;

  Engine::Ref<Engine::Button> playButton;
  Engine::Ref<Engine::Text> levelNumber;
  std::vector<Engine::Ref<Engine::ParticleSystem>> fireWorks;
  Engine::Ref<Engine::Text> playerCoinsText;
  Engine::Ref<Engine::Text> rewardCoinsText;
  Engine::Ref<Engine::Image> rewardCollectable;
  Engine::Ref<Engine::GameObject> rewardCharacterHolder;
  Engine::Ref<Engine::GameObject> rewardCharacter;
  int32_t startCoins = 0, endCoins = 0, startStars = 0, endStars = 0;
  int32_t coinReward = 0;
  Engine::Ref<Engine::GameObject> coinsTarget;
  std::optional<::TQV::PlayFabService::Api::Models::CollectibleItemResult> collectible;
  std::vector<Engine::Ref<Engine::Image>> rewardBoosters;
  std::shared_ptr<SpritesContainer> spritesContainer;

  void OnShow() override;
  void CloseAnimation() override;
  void DestroyPanel() override;
  void CoinsAdded();
  void CheckStory(std::function<void()> completion);
  void InitializeSticker();
  void InitializeCharacter();
  void SendRequest();
  void UpdateInventory() { SendRequest(); }
  void ToggleCloseButton(bool enabled);
  void OnCoinsRewarded();
  void CreateCoins() {}
  Engine::Routine StartCreateCoins();
  Engine::Routine PlayCoinMoveanimation(std::vector<Engine::Ref<Engine::GameObject>> coins);

 private:
  void Initialize();
  Engine::Routine Opening();
  Engine::Routine Fireworks();
  static void AfterStickerFlight(std::string storyKey, std::string collectionId);

  bool closing_ = false;
  bool noReward_ = false;
};

}  // namespace Harrowind::TQV
