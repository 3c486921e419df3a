#pragma once
// What the event level-start popups do alike: taking their event from "TQVEventObject", the lives
// check, the expired-period box, the event's title and splash, the retry text, the step banner or
// step text, and loading the event's level. Each popup keeps its own class; these are the steps it
// calls.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/engine/TQVBaseEvent.h"
#include "foundation/assets/SpritesContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/ArgBundle.h"
#include "session/ports/AudioPort.h"
#include "tuning/tables/LevelList.h"
#include "ui/level/start/LevelStartPopup.h"

namespace Harrowind::TQV::EventLevelStart {

// The event under "TQVEventObject" when it is of class T and passes the kind check; else null.
template <typename T>
Engine::Ref<T> KeepEvent(const ArgBundle* args, const std::function<bool(const T&)>& ofKind = nullptr) {
  Engine::Ref<EventSystem::TQVBaseEvent> given;
  if (args == nullptr || !args->GetObject("TQVEventObject").TryGet(given) || !given) return {};
  T* event = dynamic_cast<T*>(given.get());
  if (event == nullptr || (ofKind && !ofKind(*event))) return {};
  return Engine::Ref<T>(event);
}

// A popup without its event: logged, and it closes at once without loading anything.
void Refuse(LevelStartPopup& popup, const std::string& popupName);

// The localized event title with the key as fallback; empty without one.
std::string Title(const EventSystem::TQVBaseEvent* event);
std::string Localized(const std::string& id, const std::string& fallback);

// False (error sound, out-of-lives popup) when the player has no life and no unlimited lives.
bool CheckLives();
// The "Event Date is expired!!" box; closing it runs onQuit.
void ShowExpiredBox(const std::string& title, std::function<void()> onQuit);

// The splash picture labelled "{Type}{suffix}" into the image, when the container has it.
void ShowSplash(const std::shared_ptr<SpritesContainer>& splashGroup, const Engine::Ref<Engine::Image>& splash,
                EventSystem::TQVEventType type, const std::string& suffix);
// The title on the popup's current banner; the banner's own level title is switched off.
void SetBannerTitle(LevelStartPopup& popup, const std::string& title);
// The first active play text gets the retry text.
void SetRetryText(LevelStartPopup& popup, const std::string& id, const std::string& fallback);

// The step banner for an event of that many steps: 5, 10 or 15; 0 for none.
int32_t BannerSize(int32_t maxStep);
enum class StepMark { InComplete, Complete, Next };
// The mark of each of a banner's items for the step about to be played (1-based); unset where
// the item keeps its design.
std::vector<std::optional<StepMark>> StepMarks(int32_t stepDisplayNum, int32_t maxStep, int32_t itemCount);
// "Step 3/12".
std::string StepText(int32_t stepDisplayNum, int32_t maxStep);

// A step banner: its items in order, each with a done tick, a next marker and an open look.
struct StepBanner {
  Engine::Ref<Engine::GameObject> root;
  struct Item {
    Engine::Ref<Engine::GameObject> complete, next, incomplete;
  };
  std::vector<Item> stepItems;
  void Mark(int32_t stepDisplayNum, int32_t maxStep) const;
};

// Loads the level into the match-three scene (it becomes the session's current level).
void LoadLevel(const LevelList::Record& level);
// The level already loaded behind the popup ("StartLevelCustom") starts: level play's "OnPlay"
// listener when it gave one, else the goals toast of the running level.
void StartLoadedLevel(const ArgBundle* args);

// Play on a climb's popup: with a life the popup closes; an ended period shows the expired box,
// whose close quits the event's level; else the level behind the popup or the event's current
// level starts. `event` is the popup's own, read as the popup closes.
template <typename Event>
void PlayClimbLevel(LevelStartPopup& popup, const Engine::Ref<Event>& event, const std::function<std::string()>& title) {
  if (!CheckLives()) return;
  Event* current = event.get();
  const bool expired = current == nullptr || current->IsInvalidPeriod();
  if (popup.playButton) popup.playButton->onClick.RemoveAllListeners();
  popup.CloseAnimation();
  if (expired) {
    const Engine::Ref<Event> kept = event;
    ShowExpiredBox(title(), [kept] {
      if (kept) kept->OnLevelQuit(nullptr);
    });
    return;
  }
  Ports::Audio().PlayButtonSound();
  if (popup.argBundle && popup.argBundle->GetBool("StartLevelCustom", false)) {
    StartLoadedLevel(popup.argBundle.get());
    return;
  }
  LoadLevel(current->CurrLevelData);
  if (popup.smartHint && popup.smartHint->IsTriggered) popup.smartHint->IsValid = true;
}

// A climb's level-start popup over its event of class Event: closing it quits the event's level,
// play plays it as above, and the loaded level shows its goals.
template <typename Event>
class ClimbStartPopup : public LevelStartPopup {
 public:
  // Set as it opens.
  Engine::Ref<Event> tqvEvent;

  void CloseButtonListner(Engine::Button* button, bool add) override {
    if (button == nullptr || !add) return;
    button->onClick.AddListener([this] {
      CloseAnimation();
      QuitEventLevel();
    });
  }
  void OnPlayClick() override {
    PlayClimbLevel(*this, tqvEvent, [this] { return Title(); });
  }
  void OnLoadLevelComplete(bool, MatchThree::LevelData& level) override { UpdateObjectiveTargets(level); }

  std::string Title() const { return EventLevelStart::Title(tqvEvent.get()); }
  void QuitEventLevel() {
    if (Event* event = tqvEvent.get()) event->OnLevelQuit(nullptr);
    tqvEvent = {};
  }
};

}  // namespace Harrowind::TQV::EventLevelStart
