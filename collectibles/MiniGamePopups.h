#pragma once
// The popups around a memory-card game: the start popup on the main menu (time left, the three
// chest tiers, play or skip), the out-of-moves popup in the game (try again for coins or an
// advert, or back to the map) and the reward popup with its chest, which claims the tier's reward
// and may offer a try-again that keeps or improves the tier.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/collectibles/CollectibleViewModel.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tuning/tables/DailyLoginReward.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/framework/widgets/CountdownPanel.h"

class Bundle;

namespace Harrowind::TQV {

class CurrencyHeader;

// The analytics counters every mini-game event starts with, then "Board_Type".
std::map<std::string, std::string> MiniGameCounters(const std::string& boardType);
void LogMiniGameEvent(const std::string& name, std::map<std::string, std::string> properties);
// The layout name of the board in play (the player's level's when no game runs).
std::string MiniGameBoardInPlay();

// The try-again offers shared by the out-of-moves and reward popups.
class MiniGameTryAgain {
 public:
  // Buys a try-again for RetryCoins: too few coins open the out-of-coins popup; otherwise the
  // button is unbound (one spend per popup), the coins leave the shown balance and, 2 s later,
  // the backend spends them. `rebind` binds the button again when the spend fails.
  static void CoinTryAgain(UISystem::UIBasePopup& popup, Engine::Button* coinButton, CurrencyHeader* header,
                           const std::string& type, std::function<void()> onSpent, std::function<void()> rebind);
  // Counts and shows the "OutOfMoves" advert for the popup.
  static void AdvertTryAgain(const std::string& type, const std::string& caller, std::function<void()> success,
                             std::function<void()> failure);
  static int32_t RetryCoins();
};

class MiniGameStartPopup : public Engine::Cloneable<MiniGameStartPopup, UISystem::UIBasePopup> {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> playOnButton, skipButton;
  Engine::Ref<KTZ::Framework::UI::CountdownPanel> timerPanel;
  Engine::Ref<Engine::Text> bronzeMovesText, silverMovesText, goldMovesText;
  std::string boardType;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void UpdateHUD();
  void OnPlayOnClick();
  void OnSkipClick();
  static std::string GetBoard(int32_t level);
  void CloseAnimation();
  void DestroyPanel() { ClosePopupClicked(); }

  std::function<void()> MethodByName(const std::string& name) override;
  void RemapReferences(const Engine::CloneMap& map) override;

 private:
  bool closing_ = false;
  bool answered_ = false;  // play or skip was chosen: a second tap while closing counts nothing
};

class MiniGameOutofMoves : public Engine::Cloneable<MiniGameOutofMoves, UISystem::UIBasePopup> {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<CurrencyHeader> currencyHeader;
  Engine::Ref<Engine::Button> continueButton, tryagainCoins, tryagianAd;
  Engine::Ref<Engine::Text> tryAgainCoinsText;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void CloseOnBackButton() override { OnContinueClick(); }
  void OnContinueClick();
  void ReturnToHome();
  void OnTryAgainCoinsClick();
  void OnTryAgainWatchVideoClick();
  void OnRewardSuccess();
  void OnRewardFailure() {}
  void CloseAnimation();
  void DestroyPanel() { ClosePopupClicked(); }

  std::function<void()> MethodByName(const std::string& name) override;
  void RemapReferences(const Engine::CloneMap& map) override;

 private:
  void BindCoins();
  bool closing_ = false;
};

class MiniGameChest : public Engine::Cloneable<MiniGameChest, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Text> movesText;
  Engine::Ref<Engine::Image> chestSprite;
  Engine::Ref<Engine::GameObject> chestOpenSprite;
  Engine::Ref<Engine::CanvasGroup> group;
  // The reward rows for one to five rewards, and the one the bundle filled (none when no row fits).
  Engine::Ref<Engine::GameObject> combo1, combo2, combo3, combo4, combo5;
  Engine::Ref<Engine::GameObject> currentCombo;
  std::optional<MiniGameReward::Data> rewardDetails;
  std::vector<Engine::Ref<Engine::GameObject>> rewardItems;
  const Bundle* bundle = nullptr;
  Engine::Ref<Engine::GameObject> stickerContainer;
  Engine::Ref<Engine::Image> stickerImage;
  bool hasCollectable = false;
  std::string chestType;

  void AssaignMovesText();
  void MovetoCenter();
  void OpenChest(std::function<void()> claimCallback);
  void ClaimRewards(std::function<void()> callback);
  void CheckStickerReward();
  // Shows the collected sticker's own picture once it has loaded; hidden when the books lack it.
  void AssaignStickerSprite(const std::string& collectionId, const std::string& itemId);
  void TrackAmplitudeEvent();
  bool IsOpened() const { return opened_; }

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Start() override { AssaignMovesText(); }

 private:
  Engine::Routine Present();
  Engine::Routine AfterFlyIn(std::function<void()> callback);
  Engine::Routine ShowStickerWhenLoaded(std::shared_ptr<CollectibleViewModel::ItemView> sticker);
  bool opened_ = false;
};

class MiniGameRewardPopup : public Engine::Cloneable<MiniGameRewardPopup, UISystem::UIBasePopup> {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<CurrencyHeader> currencyHeader;
  Engine::Ref<MiniGameChest> bronzeChest, silverChest, goldChest, currentChest;
  Engine::Ref<Engine::Button> continueButton, tryagainCoins, tryagianAd, taptoContinueButton;
  Engine::Ref<Engine::Text> tryAgainCoinsText;
  std::string rewardType;
  std::optional<MiniGameReward::Data> rewardDetails;
  Engine::Ref<Engine::GameObject> extraContent;
  // Where the chest of the result is shown; the content panel when absent.
  Engine::Ref<Engine::GameObject> chestHolder;
  bool rewardsClaim = false;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void CloseOnBackButton() override;
  void OnContinueClick();
  void OnRewardSuccess();
  void OnRewardFailure() {}
  void ReturnToHome();
  void ShowTaptoContinue();
  bool CheckStickerReward() const;
  void AddTryAgainRewards();
  void CloseAnimation();
  void DestroyPanel() { ClosePopupClicked(); }
  bool ClaimPending() const { return claiming_; }

  std::function<void()> MethodByName(const std::string& name) override;
  void RemapReferences(const Engine::CloneMap& map) override;

 private:
  void InitializePopup();
  void BindContinue();
  void BindCoins();
  void Claim();
  bool closing_ = false;
  bool claiming_ = false;
};

// The sticker rule of a reward: weights are given and the player's level is past the unlock level.
bool MiniGameRewardHasSticker(const MiniGameReward::Data& reward);

// Loads a scene through the session hub with the force flag.
void LoadMiniGameScene(const std::string& scene);

}  // namespace Harrowind::TQV
