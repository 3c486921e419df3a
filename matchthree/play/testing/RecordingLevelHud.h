/*
 * Keeps the objective, booster and limit data it is sent and ignores the other commands, so a test
 * can read the last state from public fields. Whole sets overwrite the earlier ones, while single
 * objective updates pile up in call order. Questions get fixed answers: no boss level, no free
 * booster, and known screen points for the targets. Callbacks handed in are dropped without being
 * run.
 */
#pragma once
// Test support: a level HUD that records what level play sends it and gives every objective slot
// a screen point of its own ((100 + 100 * slot, 1800) in pixels). Register it on a component for
// the test's life: ILevelHud::Register(owner, &hud).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "matchthree/play/ILevelHud.h"

namespace Harrowind::TQV::MatchThree {

class RecordingLevelHud : public ILevelHud {
 public:
  std::vector<std::pair<int32_t, std::string>> objectiveItems;
  std::array<int32_t, SlotCount> objectiveTypes{};
  Texts objectiveTexts;
  // Stays -1 until a limit is sent, so a sent limit of 0 can be told from none; boosterCount below
  // works the same way.
  int32_t limitValue = -1;
  int32_t boosterCount = -1;
  Texts boosterNames;
  std::array<int32_t, SlotCount> boosterAmounts{};

  void ToggleClickBlocker(bool) override {}
  void ToggleSkipFinalePanel(bool) override {}
  void AddListenerSkipFinale(std::function<void()>) override {}
  void SetObjectiveInfo(int32_t, const std::array<int32_t, SlotCount>& types, const Texts& texts) override {
    objectiveTypes = types;
    objectiveTexts = texts;
  }
  // Not recorded, so objectiveTexts keeps what the last SetObjectiveInfo gave.
  void UpdateObjectiveInfo(const Texts&, const std::array<bool, SlotCount>&) override {}
  void UpdateObjectiveItem(int32_t slot, const std::string& text, bool) override {
    objectiveItems.emplace_back(slot, text);
  }
  void UpdateBossHealth(int32_t, int32_t) override {}
  void closeBoosterTip() override {}
  void UpdateScore(int32_t) override {}
  void SetBoosterInfo(int32_t count, const Texts& names, const std::array<int32_t, SlotCount>& amounts) override {
    boosterCount = count;
    boosterNames = names;
    boosterAmounts = amounts;
  }
  void UpdateBoosterInfo(const std::string&, int32_t) override {}
  // Shares limitValue with UpdateLimitValue, so the field holds the newest remaining value
  // whichever call brought it.
  void SetLimitInfo(int32_t, int32_t remaining) override { limitValue = remaining; }
  void UpdateLimitValue(int32_t remaining) override { limitValue = remaining; }
  void SetLimitBoost(bool) override {}
  void AddCoins(int32_t) override {}
  void HideGameTip(bool) override {}
  void HideBoosters(bool) override {}
  Engine::Vector2 getRainbowBombChargerLocation() const override { return {}; }
  Engine::Vector2 getBossHeadLocation() const override { return {540.0f, 1800.0f}; }
  // Slot 0 lies at x 100 and slot 2 at x 300. Multiples of 100 never meet the boss head's x of
  // 540, so a point tells which target was asked for.
  Engine::Vector2 getTargetLocation(int32_t slot) const override {
    return {100.0f + 100.0f * static_cast<float>(slot), 1800.0f};
  }
  Engine::Vector2 getRewardLocation(int32_t) const override { return {}; }
  void EnableBoosters(bool) override {}
  bool IsBoosterFree(BoosterType) const override { return false; }
  void SetBoosterFree(BoosterType, bool) override {}
  void InitializeLevelHud() override {}
  bool IsBossLevel() const override { return false; }
  bool IsBossAttackMode() const override { return false; }
  void ShowBossLevel() override {}
  void ToggleDim(bool, bool) override {}
  // The callback is never invoked, so code that waits for the animation to end gets no signal from
  // this HUD.
  void CreateMovesAddingAnimation(int32_t, std::function<void(const ArgBundle*)>, const std::string&) override {}
  void TriggerRainbowChargerFX() override {}
  void ShowRewardsPanel() override {}
  void ToggleTargetPanel(bool) override {}
  void PlyCoinRewardAnimation() override {}
  void RewardsFinalized() override {}
};

}  // namespace Harrowind::TQV::MatchThree
