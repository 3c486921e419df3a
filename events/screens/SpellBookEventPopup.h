#pragma once
// The weekly spell-book leaderboard's popup: the time the week still runs, the first rank's grand
// prize and one button that leads on to the leaderboard or, with a "PlayLevel" listener, back into
// play. It marks the introduction seen; a player without a profile name is asked for one when it
// closes. Bundle keys: "PlayLevel" (listener), "NextReset" (date, may be absent), "DeepLink" (flag),
// "CurrentVersion" (put by the callers).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/DateTime.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/framework/rewardpanels/RewardSlots.h"

class SpellBookEventPopup : public Engine::Cloneable<SpellBookEventPopup, UISystem::UIBasePopup> {
 public:
  static constexpr const char* ContentViewed_SpellbookIntro = "SpellbookIntro";
  static constexpr const char* GrandPrizeBundle = "cop.weekly.rank1";
  static constexpr const char* PopupClass = "Harrowind.TQV.SpellBookEventPopup";

  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Text> timerText;
  Engine::Ref<Engine::Button> playButton;
  Engine::Ref<Engine::Text> buttonText;
  Engine::Ref<Harrowind::TQV::UI::BundleItemSlot> grandPrize;
  std::optional<System::DateTime> resetTime;
  ArgBundle::Listener callback;  // empty reads as none

  void RemapReferences(const Engine::CloneMap& map) override;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void ChangeTextToPlay(bool playSpell);
  void ShowTimer(System::DateTime target);
  Engine::Routine StartTimer(double seconds, System::DateTime target);
  void OnPlayButtonClick();
  void CheckProfileNamePanel();
  void CloseAnimation();
  void DestroyPanel();
  std::function<void()> MethodByName(const std::string& name) override;

  // Whether the countdown routine still runs.
  bool IsCounting() const { return counting_; }

 private:
  Engine::RoutineHandle timerRoutine_;
  bool counting_ = false;
  bool closing_ = false;
};
