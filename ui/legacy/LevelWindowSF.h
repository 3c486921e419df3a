#pragma once
// The older level window: one full-screen menu at a time around a level (level select, failed
// objective, failed quit, keep playing). The facade drives it by name through the level window's
// component; its buttons call that component, which does the work. Its menus borrow the groups
// of its four panels, moving them into the window's body areas.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/legacy/LevelWindowPanels.h"
#include "ui/legacy/ScaleformOperations.h"

class LevelWindows;

class LevelWindowSF : public Engine::MonoBehaviour, public ScaleformPanel {
 public:
  static constexpr int32_t LevelSelect = 0;
  static constexpr int32_t LevelComplete = 1;
  static constexpr int32_t FailedObjective = 2;
  static constexpr int32_t FailedQuit = 3;
  static constexpr int32_t KeepPlaying = 4;
  static constexpr int32_t None = 5;

  struct GoalRecord {
    std::string type;  // the icon name
    std::string details;  // empty: no such goal
    bool achieved = false;
  };
  struct BoosterRecord {
    int32_t type = 0;
    int32_t quantity = 0;
    bool disabled = false;
    std::string unlocked;
  };

  // Set on the template.
  Engine::GameObject* baseGo = nullptr;
  Engine::GameObject* header = nullptr;
  Engine::GameObject* levelRayAnim = nullptr;
  Engine::GameObject* body1 = nullptr;
  Engine::GameObject* body2 = nullptr;
  Engine::GameObject* footer = nullptr;
  Engine::GameObject* baseScorePanel = nullptr;
  Engine::GameObject* baseCoinsPanel = nullptr;
  Engine::Button* levelInfoBtn = nullptr;
  Engine::Text* levelTitleText = nullptr;
  Engine::Button* closeBtn = nullptr;
  std::string playerCardPrefab;  // the high-score card's template
  LWTopPanel* topPanel = nullptr;
  LWMiddlePanel* middlePanel = nullptr;
  LWBottomPanel* bottomPanel = nullptr;
  LWButtonPanel* buttonPanel = nullptr;
  LevelWindowRows::SpriteList levelTypeSprites;

  // Texts kept for the menus.
  std::string levelText = "Level";
  std::string levelNum;
  std::string targetOneText, targetTwoText;
  std::string targetOneType = "ScoreAttack";
  std::string score;
  std::string helpersTxt, playTxt, levelFailed, failMessage, scoreTxt, replayTxt, coinsEarnedTxt, targetTxt,
      loseProgressTxt, title;
  std::string coinsTxt = "0";
  int32_t pointsTotal = 0;
  int32_t score1Star = 0;
  GoalRecord goals[4];

  int32_t currentMenu = None;
  int32_t numberOfStars = 0;
  bool isConnectedToFB = false;
  bool inputEnabled = true;
  bool showLoseProgTxt = false;
  bool updateHighScores = false;
  bool addedInviteCard = false;
  BoosterRecord pendingBoosters[3];
  bool updateAvailableBoosters = false;
  // The highlighted and pressed picture of the level-type button.
  LevelWindowRows::SpriteRef levelInfoHoverSprite;

  // Named operations.
  void DisplayMenu(int32_t menu, int32_t stars, bool socialLogin);
  // `hasCallback`: the hide goes on to the next menu; without, it closes the screen.
  void HideMenu(bool hasCallback, int32_t nextMenu);
  void SetText(const std::string (&texts)[20]);
  void SetVariableText(const std::string& number, const std::string& firstText, const std::string& firstType,
                       const std::string& secondText, const std::string& scoreText);
  void SetFailDetails(const std::string& message, const std::string& levelType);
  void SetEndGamePanelDetails(const std::string& endTitle, int32_t points, int32_t oneStar, int32_t coinsEarned,
                              const int32_t (&goalTypes)[4], const std::string (&details)[4], const bool (&achieved)[4]);
  void SetLevelType(const std::string& name);
  void SetAvailableBoosters(const BoosterRecord (&slots)[3]);
  void ShowLoseProgressText(bool show) { showLoseProgTxt = show; }
  void SetInputEnabled(bool enabled) { inputEnabled = enabled; }
  void AddHighScore(const std::string& name, int32_t rank, int32_t points, bool canSendLife, const std::string& text,
                    const std::string& playerId);
  void DisplayHighscoreFriendMessage();
  void ClearHighScoreList();
  void HideFacebookCard();
  void BackButton();

  // Buttons.
  void ReturnToMap();
  void LevelInfo() {}
  void PlayLevel();
  void ReplayLevel();
  void RepalyLevel();
  void PlayNextLevel();
  void ContinueGame();
  void EndGame();
  void AddBooster(int32_t slot);
  void GetBoostInfo(int32_t slot);

  LevelWindowRows::SpriteRef GetLevelTypeSprite(const std::string& name) const;

  std::string PanelClassName() const override { return "LevelWindowSF"; }

 protected:
  void Awake() override;

 private:
  void HideLevelWindow();
  void ShowLevelWindow();
  void SetHeaderUI(bool levelType, bool close, bool titleShown);
  void AddMenuEventListeners();
  void RemoveMenuEventListeners();
  void StartMenu(int32_t menu);
  void ShowScore();
  void SetObjectiveGoalUI(bool showBigHead, Engine::Transform* parent);
  // The booster type the slot's picture stands for; -1 when it stands for none.
  int32_t SlotType(int32_t slot) const;
  Engine::Transform* Body(Engine::GameObject* body) const { return body ? body->transform() : nullptr; }

  std::optional<Engine::UnityEvent<>::Token> playToken_, replayToken_;
  std::optional<Engine::UnityEvent<>::Token> boosterTokens_[3], infoTokens_[3];
};
