#pragma once
// The one component through which the game drives the HUD of a level: level play through the
// level HUD seam, the legacy screen layer by name (its table of named operations), and the
// tutorial, the end-of-round banner and the back key through its panels. It turns those calls into
// the moves or time counter, the objective slots, the four booster buttons with their tip, the boss
// bar, the skip-finale panel, the chain banner and a score progress that ticks the single slot of
// score levels. A booster tap goes back to level play as the legacy HUD screen's clicked slot.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/core/SingletonMono.h"
#include "matchthree/play/ILevelHud.h"
#include "matchthree/play/effects/ChainBanner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "session/hub/BoosterInfo.h"
#include "ui/legacy/ScaleformOperations.h"
#include "ui/level/hud/BoosterPanel.h"
#include "ui/level/hud/CustomLevelResultPanel.h"
#include "ui/level/hud/LevelHudPanel.h"
#include "ui/level/hud/RewardsPanel.h"
#include "ui/level/hud/TargetsPanel.h"

class GameHUDSF : public Harrowind::Utilities::SingletonMono<GameHUDSF>,
                  public Harrowind::TQV::MatchThree::ILevelHud,
                  public ScaleformPanel {
 public:
  using BoosterType = Harrowind::TQV::BoosterType;
  using Texts = ILevelHud::Texts;
  static constexpr int32_t StarMax = 3;
  static constexpr int32_t MaxLimitTypes = 2;

  // Set in the template.
  Engine::Ref<Harrowind::TQV::BoosterPanel> boosterPanel;
  Engine::Ref<Harrowind::TQV::TargetsPanel> targetsPanel;
  Engine::Ref<Harrowind::TQV::RewardsPanel> rewardsPanel;
  Engine::Ref<Harrowind::TQV::LevelHudPanel> levelHudPanel;
  Engine::Ref<Engine::GameObject> SkipFinalePanel;
  Engine::Ref<Engine::Button> clickSkipFinale;
  Engine::Ref<Engine::GameObject> clickBlocker;
  Engine::Ref<Harrowind::TQV::MatchThree::ChainBanner> chainBanner;
  Engine::Ref<CustomLevelResultPanel> customLevelResultPanel;

  int32_t currentPct = 0;
  int32_t targetPct = 0;
  std::string MovesText = "Moves:";
  std::string TimeText = "Time:";
  int32_t currentStar = 0;
  float markerScore1 = -1.0f, markerScore2 = -1.0f, markerScore3 = -1.0f;
  float marker1Pct = 0.0f;
  int32_t currentScore = 0;
  std::array<BoosterType, SlotCount> boostType{BoosterType::_Count, BoosterType::_Count, BoosterType::_Count,
                                               BoosterType::_Count};
  std::array<Engine::Ref<Harrowind::TQV::BoosterButton>, SlotCount> boosterButton{};
  int32_t numObjectives = 4;

  // ---- direct operations
  void ToggleSkipFinalePanel(bool visible) override;
  void AddListenerSkipFinale(std::function<void()> onClick) override;
  void RemoveListenerSkipFinale(Engine::UnityEvent<>::Token token);
  void ToggleClickBlocker(bool show) override;
  void SetObjectiveInfo(int32_t count, const std::array<int32_t, SlotCount>& types, const Texts& texts) override;
  void UpdateObjectiveInfo(const Texts& texts, const std::array<bool, SlotCount>& met) override;
  void UpdateObjectiveItem(int32_t slot, const std::string& text, bool success) override;
  void UpdateBossHealth(int32_t current, int32_t maximum) override;
  void UpdateBoosterInfo(const std::string& name, int32_t count) override;
  void OnBoosterClicked(int32_t slot);
  void HideGameTip(bool hideTip) override;
  void HideBoosters(bool highlighted) override;
  void closeBoosterTip() override;
  Engine::Vector2 getRainbowBombChargerLocation() const override;
  Engine::Vector2 getBossHeadLocation() const override;
  Engine::Vector2 getTargetLocation(int32_t slot) const override;
  Engine::Vector2 getRewardLocation(int32_t target) const override;

  // ---- named operations
  void UpdateScore(int32_t score) override;
  void SetStarValue(int32_t s1, int32_t s2, int32_t s3);
  void SetBoosterInfo(int32_t count, const Texts& names, const std::array<int32_t, SlotCount>& amounts) override;
  void SetLimitInfo(int32_t limitType, int32_t remaining) override;
  void UpdateLimitValue(int32_t remaining) override;
  void SetLimitBoost(bool) override {}
  void PlayWinAnimation(const std::string& text);
  void AddCoins(int32_t) override {}
  void SetText(const std::string& a, const std::string& b, int32_t c, const std::string& movesText,
               const std::string& objectiveText, const std::string& timeText, const std::string& g,
               const std::string& h);

  // ---- the rest of the level seam
  void EnableBoosters(bool enable) override;
  bool IsBoosterFree(BoosterType type) const override;
  void SetBoosterFree(BoosterType type, bool free) override;
  void InitializeLevelHud() override;
  bool IsBossLevel() const override;
  bool IsBossAttackMode() const override;
  void ShowBossLevel() override;
  void ToggleDim(bool top, bool bottom) override;
  void CreateMovesAddingAnimation(int32_t count, std::function<void(const ArgBundle*)> onComplete,
                                  const std::string& id) override;
  void TriggerRainbowChargerFX() override;
  void ShowRewardsPanel() override;
  void ToggleTargetPanel(bool show) override;
  void PlyCoinRewardAnimation() override;
  void RewardsFinalized() override;
  Harrowind::TQV::MatchThree::ChainBanner* GetChainBanner() const override { return chainBanner.get(); }
  bool CanShowSpellBookThrow() const override { return levelHudPanel && levelHudPanel->CanShowSpellBookThrow(); }
  void ShowWin(const ArgBundle& args, bool hasReward, int32_t nextStepNum, int32_t maxStepNum,
               Harrowind::TQV::EventSystem::ITQVEventInterface* event) override;
  void ShowFailure(std::function<void()> callback) override;

  // ---- IScaleformPanel
  std::string PanelClassName() const override { return "GameHUDSF"; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void BuildOperations();
  void ShowBoosterTip(int32_t slot, Harrowind::TQV::BoosterButton& button, BoosterType type);
  void OpenLockedBooster(Harrowind::TQV::BoosterButton& button);
  void OpenPurchase(int32_t slot, BoosterType type);
  void RefreshBoosterCounts();
  Engine::Routine CloseTip(int32_t slot);
  static void ReportClicked(int32_t slot);

  bool closingTip_ = false;
};
