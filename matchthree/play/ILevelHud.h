#pragma once
// The level's HUD as level play sees it: the moves or time counter, the objective slots, the four
// in-level booster buttons with their tip, the boss bar, the spell-book charger, the dim and the
// "+N" moves flight, the skip-finale panel and, at the win, the coin reward. The HUD facade of the
// level screens registers itself here while it exists; level play reaches it through Current()
// and never sees the screens. A booster tap comes back the other way, as the legacy HUD screen's
// clicked slot.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "session/hub/ArgBundle.h"
#include "tuning/sheets/BoosterType.h"

namespace Harrowind::TQV::EventSystem {
class ITQVEventInterface;
}

namespace Harrowind::TQV::MatchThree {

class ChainBanner;

class ILevelHud {
 public:
  static constexpr int32_t SlotCount = 4;
  using Texts = std::array<std::string, SlotCount>;

  virtual ~ILevelHud() = default;

  // The HUD of the running level; none before its facade is made and after it is destroyed.
  static ILevelHud* Current() { return owner_ ? hud_ : nullptr; }
  static void Register(Engine::Component* owner, ILevelHud* hud) {
    owner_ = owner;
    hud_ = hud;
  }

  // ---- the facade's direct operations
  virtual void ToggleClickBlocker(bool show) = 0;
  virtual void ToggleSkipFinalePanel(bool visible) = 0;
  virtual void AddListenerSkipFinale(std::function<void()> onClick) = 0;
  // Objective types are EUIObjectiveTypes values; 0 leaves a slot empty.
  virtual void SetObjectiveInfo(int32_t count, const std::array<int32_t, SlotCount>& types, const Texts& texts) = 0;
  virtual void UpdateObjectiveInfo(const Texts& texts, const std::array<bool, SlotCount>& met) = 0;
  virtual void UpdateObjectiveItem(int32_t slot, const std::string& text, bool success) = 0;
  virtual void UpdateBossHealth(int32_t current, int32_t maximum) = 0;
  // As if the tip's close button were tapped.
  virtual void closeBoosterTip() = 0;

  // ---- the named operations (also reached by name through the legacy screen layer)
  virtual void UpdateScore(int32_t score) = 0;
  // Booster names are BoosterType enumerator names; an amount of -1 is a locked booster.
  virtual void SetBoosterInfo(int32_t count, const Texts& names, const std::array<int32_t, SlotCount>& amounts) = 0;
  virtual void UpdateBoosterInfo(const std::string& name, int32_t amount) = 0;
  // Limit type is the level's ELimitType (1 moves, 2 time).
  virtual void SetLimitInfo(int32_t limitType, int32_t remaining) = 0;
  virtual void UpdateLimitValue(int32_t remaining) = 0;
  virtual void SetLimitBoost(bool active) = 0;
  virtual void AddCoins(int32_t coinTotal) = 0;
  virtual void HideGameTip(bool hideTip) = 0;
  virtual void HideBoosters(bool highlighted) = 0;

  // ---- screen points (pixels) where flying objectives, spell books and coins land; (0, 0)
  // for a slot the HUD does not have
  virtual Engine::Vector2 getRainbowBombChargerLocation() const = 0;
  virtual Engine::Vector2 getBossHeadLocation() const = 0;
  virtual Engine::Vector2 getTargetLocation(int32_t slot) const = 0;
  virtual Engine::Vector2 getRewardLocation(int32_t target) const = 0;

  // ---- the booster buttons
  // Enabled while no booster is selected.
  virtual void EnableBoosters(bool enable) = 0;
  // The button of that booster type is free to use (a tutorial's gift); false without a button.
  virtual bool IsBoosterFree(BoosterType type) const = 0;
  virtual void SetBoosterFree(BoosterType type, bool free) = 0;

  // ---- the level HUD panel
  // Once the level file is loaded: shows the panel and fills it from the active level.
  virtual void InitializeLevelHud() = 0;
  virtual bool IsBossLevel() const = 0;
  virtual bool IsBossAttackMode() const = 0;
  virtual void ShowBossLevel() = 0;
  virtual void ToggleDim(bool top, bool bottom) = 0;
  // Flies "+count" from the middle of the HUD into the moves counter ("Move") or a booster button
  // ("HammerBooster", "SwapBooster", "RowBooster", "ColumnBooster"); onComplete runs on landing.
  virtual void CreateMovesAddingAnimation(int32_t count, std::function<void(const ArgBundle*)> onComplete,
                                          const std::string& id) = 0;
  virtual void TriggerRainbowChargerFX() = 0;
  // At the win: the coin reward replaces the objectives, or the objectives only hide.
  virtual void ShowRewardsPanel() = 0;
  virtual void ToggleTargetPanel(bool show) = 0;
  virtual void PlyCoinRewardAnimation() = 0;
  virtual void RewardsFinalized() = 0;
  // The banner of chain and end-of-round phrases; none when the HUD has none.
  virtual ChainBanner* GetChainBanner() const { return nullptr; }
  // Whether the HUD shows the spell-book throw (ShowSpellBookThrowAnimaton) now: its panel is
  // filled and its thrower is free. Otherwise the books leave at once.
  virtual bool CanShowSpellBookThrow() const { return false; }

  // ---- the result panel of the trophy-room, treasure-hunt and travel levels
  // The win: the step reached, the level-complete request and the hand-off to the event.
  virtual void ShowWin(const ArgBundle& /*args*/, bool /*hasReward*/, int32_t /*nextStepNum*/, int32_t /*maxStepNum*/,
                       EventSystem::ITQVEventInterface* /*event*/) {}
  // The final failure; callback once its animation ends (at once for a HUD without the panel).
  virtual void ShowFailure(std::function<void()> callback) {
    if (callback) callback();
  }

 private:
  inline static Engine::Ref<Engine::Component> owner_;
  inline static ILevelHud* hud_ = nullptr;
};

}  // namespace Harrowind::TQV::MatchThree
