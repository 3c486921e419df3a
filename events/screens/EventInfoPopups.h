#pragma once
// The info popups of the climbs: the villain tower, the trophy rooms, the travel climb and the
// treasure hunt. Each shows the event's title, description, splash ("{Type}_Info"), time left,
// the steps passed (a banner of 5, 10 or 15 markers, else "{step}/{max}"), the prize of the last
// step, and a play button that leads into the event; an event whose period has ended is refused
// with the expired box instead. A popup opened without an event of its own kind logs and closes
// at once. It fills itself once; "OnClose" is called when it has closed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "events/engine/TQVTimeBaseEvent.h"
#include "events/screens/PrizeBanner.h"
#include "events/screens/TrophyRoomStepsBanner.h"
#include "foundation/assets/SpritesContainer.h"
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tuning/sheets/TQVEventType.h"
#include "ui/framework/actions/ActionNodeContainer.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/framework/widgets/TimerPanel.h"

namespace Harrowind::TQV {

// What the climbs' info popups share: their fields, the fill, the expired box and the close.
class EventInfoPopupBase : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> playButton;
  Engine::Ref<UI::TimerPanel> timerPanel;
  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::Text> description;
  Engine::Ref<Engine::Text> eventStepText;
  Engine::Ref<Engine::Image> eventSplash;
  std::shared_ptr<const SpritesContainer> splashGroup;  // splash pictures by "{Type}_Info"
  Engine::Ref<ActionNodeContainer> container;           // a node per event type; may be absent
  bool initialized = false;
  Engine::Ref<EventSystem::TQVTimeBaseEvent> tqvEvent;
  Engine::Ref<PrizeBanner> prizeBanner;

  void RemapReferences(const Engine::CloneMap& map) override;
  void OnShow() override;
  virtual void InitializePopup();
  virtual void OnPlayClick() = 0;
  // The localised title of the event, its id as the fallback; empty without either.
  std::string Title() const;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void CloseAnimation();
  // Calls "OnClose" with the bundle, then dismisses.
  void ClosePopup() override;
  std::function<void()> MethodByName(const std::string& name) override;

 protected:
  // Whether the event is of this popup's kind.
  virtual bool IsOwnKind(EventSystem::TQVTimeBaseEvent& event) const = 0;
  // The steps, once the texts, splash and node are shown.
  virtual void ShowSteps(EventSystem::TQVTimeBaseEvent& event) = 0;
  // The prize of the last step.
  virtual void ShowPrize(EventSystem::TQVTimeBaseEvent& event) = 0;
  // The expired box; its close runs `onClosed`, then this popup's close.
  void ShowExpiredBox(std::function<void()> onClosed);
  void ShowSplash(const std::string& label);

 private:
  bool closed_ = false;
};

// The tower, trophy-room and travel info popups.
class ClimbEventInfoPopup : public EventInfoPopupBase {
 public:
  Engine::Ref<TrophyRoomStepsBanner> trophyBanner5;
  Engine::Ref<TrophyRoomStepsBanner> trophyBanner10;
  Engine::Ref<TrophyRoomStepsBanner> trophyBanner15;
  Engine::Ref<TrophyRoomStepsBanner> trophyBanner;  // the designed banner for other counts; may be absent

  void RemapReferences(const Engine::CloneMap& map) override;
  void OnPlayClick() override;
  // The banner of an event of that many steps: exactly 5, 10 or 15, else the designed one.
  TrophyRoomStepsBanner* ChooseBanner(int32_t maxStep) const;

 protected:
  void ShowSteps(EventSystem::TQVTimeBaseEvent& event) override;
  void ShowPrize(EventSystem::TQVTimeBaseEvent& event) override;
  virtual bool LogsGroupReward() const { return true; }
  // What play leads into once the popup closes.
  virtual void PlayAction(EventSystem::TQVTimeBaseEvent& event) = 0;

 private:
  bool pressed_ = false;
};

class TrophyRoomEventInfoPopup : public Engine::Cloneable<TrophyRoomEventInfoPopup, ClimbEventInfoPopup> {
 public:

 protected:
  bool IsOwnKind(EventSystem::TQVTimeBaseEvent& event) const override;
  void PlayAction(EventSystem::TQVTimeBaseEvent& event) override;
};

class MordquillTowerEventInfoPopup : public Engine::Cloneable<MordquillTowerEventInfoPopup, ClimbEventInfoPopup> {
 public:
  static constexpr const char* LevelStartPopup = "Harrowind.TQV.MordquillTowerLevelStartPopup";
  void ShowLevelStartPopup(EventSystem::TQVTimeBaseEvent& event);

 protected:
  bool IsOwnKind(EventSystem::TQVTimeBaseEvent& event) const override;
  bool LogsGroupReward() const override { return false; }
  void PlayAction(EventSystem::TQVTimeBaseEvent& event) override { ShowLevelStartPopup(event); }
};

class WobbertsFortuneSpringInfo : public Engine::Cloneable<WobbertsFortuneSpringInfo, ClimbEventInfoPopup> {
 public:
  static constexpr const char* MapPopup = "Harrowind.TQV.TravelEventPopup";

 protected:
  bool IsOwnKind(EventSystem::TQVTimeBaseEvent& event) const override;
  void PlayAction(EventSystem::TQVTimeBaseEvent& event) override;
};

// The treasure hunt's form: its chest banner always, the digs left, and a play that sends a
// player without digs to the out-of-digs popup (which refreshes the count here through "Refresh").
class TreasureHuntInfoPopup : public Engine::Cloneable<TreasureHuntInfoPopup, EventInfoPopupBase> {
 public:
  static constexpr const char* OutOfDigsPopup = "Harrowind.TQV.OutofDigsPopup";
  Engine::Ref<Engine::Text> attemptRemainsText;
  Engine::Ref<TrophyRoomStepsBanner> treasureBanner;

  void RemapReferences(const Engine::CloneMap& map) override;
  void OnPlayClick() override;
  void RefreshAttempRemains();
  // The digs left: the hunt keeps them in its record under "currCounter".
  int32_t attemptRemains() const;

 protected:
  bool IsOwnKind(EventSystem::TQVTimeBaseEvent& event) const override;
  void ShowSteps(EventSystem::TQVTimeBaseEvent& event) override;
  void ShowPrize(EventSystem::TQVTimeBaseEvent& event) override;
};

// The main menu's bonus level: a designed title and description, and a play button that hands
// the start to "PlayLevel" when the opener gave one, else loads the level under "LevelInfo".
// "OnClose" is called when it has closed.
class BonusLevelInfoPopup : public Engine::Cloneable<BonusLevelInfoPopup, UISystem::UIBasePopup> {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> playButton;
  Engine::Ref<Engine::Text> Title;
  Engine::Ref<Engine::Text> Desc;

  void RemapReferences(const Engine::CloneMap& map) override;
  void OnShow() override;
  void OnPlayClick();
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void ClosePopupClicked() override { CloseAnimation(); }
  void CloseAnimation();
  // Calls "OnClose" with the bundle, then dismisses.
  void DestroyPanel();
  std::function<void()> MethodByName(const std::string& name) override;

 private:
  bool wired_ = false;
  bool closed_ = false;
};

// The templates, under their addresses.
namespace EventInfoTemplates {
void Register(PrefabGroup& group);
}

}  // namespace Harrowind::TQV
