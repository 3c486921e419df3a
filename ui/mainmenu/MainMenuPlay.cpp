// The play button: its difficulty banner and level label, the new-level transition after a won
// level, and the routing of a press to the level-start, out-of-lives or thank-you popup.
#include <memory>
#include <string>

#include "models/habitats/HabitatManager.h"
#include "ui/mainmenu/EventHabitatPlay.h"
#include "platform/engine/Debug.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Shortcuts.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BonusLevels.h"
#include "tuning/tables/LevelList.h"
#include "tuning/tables/Story.h"
#include "ui/mainmenu/areas/MainMenuHome.h"
#include "foundation/assets/SpritesContainer.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/level/start/LevelStartTemplates.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"
#include "session/ports/HabitatsPort.h"

namespace Harrowind::TQV {

namespace {

constexpr int32_t kAutomationLevelNumber = 2456;

void PlaySound(EAudioClips clip) {
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(clip, 0);
}

LevelInfo* Levels() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->levelInfo.get() : nullptr;
}

// CheckLevelDifficulty reads the first character of the result, so this returns a string in all
// cases. For a value outside the four named ones that character is the terminating zero.
const char* DifficultyName(::ELevelDifficulty difficulty) {
  switch (difficulty) {
    case ::ELevelDifficulty::Medium: return "Medium";
    case ::ELevelDifficulty::Hard: return "Hard";
    case ::ELevelDifficulty::VeryHard: return "VeryHard";
    case ::ELevelDifficulty::Easy: return "Easy";
  }
  return "";
}

}  // namespace


// A press is dropped while any popup is still scheduled or a sticker story is on screen, so it
// can't open a level popup over them. Only then does PlayClick decide where the press leads.
void MainMenuPopup::OnClickedPlay() {
  const UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  if (popups != nullptr && popups->ScheduledPopupCount() > 0) return;
  if (stickerStories && stickerStories->IsShowingCollectiableStory()) return;
  PlayClick();
}

// True means that a mini game or a bonus level has claimed the play button, and callers then skip
// CheckLevelDifficulty. The mini game is asked first, so a bonus level is not even looked up while
// one holds the button.
bool MainMenuPopup::CheckBonusLevel() {
  if (mainHome && mainHome->CheckMiniGame()) return true;
  LevelInfo* levels = Levels();
  GameData* hub = GameData::Instance();
  const auto bonus = TuningData::Instance().Get<BonusLevels>();
  const auto list = TuningData::Instance().Get<LevelList>();
  if (levels == nullptr || hub == nullptr || !hub->playerData || !bonus) return false;
  const CustomLevel::Info* found = bonus->FindBonusLevel(levels->SelectedLevelIndex());
  if (found == nullptr) return false;
  // Inside an event habitat the button plays the event's level.
  if (Ports::Habitats().IsEventHabitat()) return false;
  // A missing "Curr" entry counts as 0. The bonus level is offered only if its levelId is above
  // the stored value: with 3 stored, levelId 3 is passed over and levelId 4 is offered.
  const Variant* current = hub->playerData->bonusLevelData.TryGet("Curr");
  if ((current != nullptr ? current->asInt() : 0) >= found->levelId) return false;
  bonusLevelInfo = *found;
  // Import works through the member, so the member has to be filled from the found entry first.
  // Without a level list the entry is used as it was found.
  if (list) bonusLevelInfo->Import<BonusLevels::Data>(list->GetLevelDataByName(found->levelName));
  if (bonusButtonFrame) bonusButtonFrame->SetActive(true);
  // On a second run playButtonFrame already is the bonus frame. Without the comparison this line
  // would hide the frame that the line above has just shown.
  if (playButtonFrame && playButtonFrame.get() != bonusButtonFrame.get()) playButtonFrame->SetActive(false);
  playButtonFrame = bonusButtonFrame;
  playButton = bonuButton;
  Engine::Debug::Log("(bonus Level) " + found->levelName);
  return true;
}

// The mini game held the button until now, so the whole choice is made again: bonus level first,
// then the regular banner.
void MainMenuPopup::MiniGameEnd() {
  if (!CheckBonusLevel()) CheckLevelDifficulty();
}

// Besides showing a banner, this points playButtonTxt at that banner's label, so it has to run
// before RefreshPlayLabel writes the text. Once bonusLevelInfo is set, the banners and the label
// are left as they are.
void MainMenuPopup::CheckLevelDifficulty() {
  if (bonusLevelInfo) {
    Engine::Debug::Log("(bonus Level) " + bonusLevelInfo->levelName);
    return;
  }
  GameManager* app = GameManager::Instance();
  if (playButton && app != nullptr && app->objectiveSprites) {
    if (auto sprite = app->objectiveSprites->GetSpriteByLabel("Hard_Button"))
      if (auto* image = playButton->GetComponent<Engine::Image>()) image->sprite = sprite;
  }
  LevelInfo* levels = Levels();
  // Inside an event habitat the banner is the event's current level's (none: the regular one).
  Ports::IHabitats& habitats = Ports::Habitats();
  // The raw pointer record may borrow from eventLevel, so eventLevel has to stay in scope for as
  // long as record is read.
  const EventHabitatPlay::LevelRecord eventLevel =
      habitats.IsEventHabitat() ? EventHabitatPlay::LevelOf(habitats.EventHabitat()->GroupId) : nullptr;
  const LevelList::Data* record = habitats.IsEventHabitat() ? eventLevel.get()
                                  : levels != nullptr        ? levels->CurrentLevelData()
                                                             : nullptr;
  // With no record, as when LevelInfo is missing, the level counts as Medium and gets the normal
  // banner.
  const ::ELevelDifficulty difficulty = record != nullptr ? record->LevelDifficulty : ::ELevelDifficulty::Medium;
  if (levels != nullptr && !levels->ReachedLevelCap())
    Engine::Debug::Log("Difficulty IS " + std::to_string(levels->SelectedLevelIndex()) + DifficultyName(difficulty));
  Engine::Debug::Log(std::string("(") + DifficultyName(difficulty)[0] + ")" + (record != nullptr ? record->lvName : ""));
  // All three are hidden before one is shown, so a repeated call after a change of difficulty
  // doesn't leave two banners up.
  for (const auto& banner : {normalLevelinfo, hardLevelinfo, superHardLeevlInfo})
    if (banner) banner->SetActive(false);
  switch (difficulty) {
    case ::ELevelDifficulty::Hard:
      if (hardLevelinfo) hardLevelinfo->SetActive(true);
      playButtonTxt = hardLevelText;
      break;
    case ::ELevelDifficulty::VeryHard:
      if (superHardLeevlInfo) superHardLeevlInfo->SetActive(true);
      playButtonTxt = superhardLevelText;
      break;
    case ::ELevelDifficulty::Medium:
    case ::ELevelDifficulty::Easy:
      if (normalLevelinfo) normalLevelinfo->SetActive(true);
      playButtonTxt = normalLevelText;
      break;
  }
}

// Sets two flags on GameManager for the level after the highest completed one. With 9 as the
// highest completed, the name at index 10 is compared with the level that completes the current
// habitat.
void MainMenuPopup::CheckBossLevel() {
  GameManager* app = GameManager::Instance();
  LevelInfo* levels = Levels();
  if (app == nullptr || levels == nullptr) return;
  // The next level's name, as the level list has it.
  const auto list = TuningData::Instance().Get<LevelList>();
  const std::optional<std::string> next = list ? list->GetSelectedLevelName(levels->GetHighestLevelComplete() + 1) : std::nullopt;
  // HasCompleteLevel and next are tested before either name is dereferenced. If one of them is
  // missing, the flag becomes false and does not keep its old value.
  app->IsBoosLevel = CurrentHabitat && CurrentHabitat->HasCompleteLevel() && next && *next == *CurrentHabitat->CompleteLevel;
  // The bound is inclusive: a highest completed level of 2453 gives 2455 and leaves the flag off,
  // 2454 gives 2456 and turns it on.
  app->IsAutomationLevels = levels->GetHighestLevelComplete() + 2 >= kAutomationLevelNumber;
}

// Builds the text of the previous and of the current level and leaves it to
// PlayButtonTextTrasition whether the change is animated. An event without a label of its own
// falls through to the regular level text.
void MainMenuPopup::RefreshPlayLabel() {
  // Inside an event habitat the event names the button: its own level number, or a plain "Play".
  if (Ports::Habitats().IsEventHabitat() && CurrentHabitat) {
    if (const auto label = EventHabitatPlay::LabelFor(CurrentHabitat->GroupId)) {
      const std::string text = LevelStartTemplates::Localized(label->textId, label->fallback);
      // Without a number there is no earlier text to change from, so the label is set directly and
      // showNewLevelAnimation stays as it is.
      if (!label->number) {
        if (playButtonTxt) playButtonTxt->text = text;
        return;
      }
      PlayButtonTextTrasition(text + " #" + std::to_string(*label->number - 1), text + " #" + std::to_string(*label->number));
      return;
    }
  }
  LevelInfo* levels = Levels();
  // The index counts from 0 and the label from 1: index 41 gives n = 42, so the pair ends in 41
  // and 42. Without LevelInfo the label shows level 1.
  const int32_t n = levels != nullptr ? levels->SelectedLevelIndex() + 1 : 1;
  const std::string text = LevelStartTemplates::Localized("id_ui_47", "Level");
  PlayButtonTextTrasition(text + " " + std::to_string(n - 1), text + " " + std::to_string(n));
}

// Plays the change only while showNewLevelAnimation is raised; otherwise the current text appears
// at once.
void MainMenuPopup::PlayButtonTextTrasition(const std::string& prevText, const std::string& currText) {
  GameManager* app = GameManager::Instance();
  if (!playButtonTxt) return;
  if (app == nullptr || !app->showNewLevelAnimation) {
    playButtonTxt->text = currText;
    return;
  }
  playButtonTxt->text = prevText;
  // Cleared before the tween starts, so that a later refresh, such as one after a language change,
  // doesn't play the transition again. It is used up even when there is no frame to animate.
  app->showNewLevelAnimation = false;
  if (!playButtonFrame) {
    playButtonTxt->text = currText;
    return;
  }
  // The tweens can finish after the menu is gone, so each callback goes through this reference and
  // tests it. The new text appears in the second callback, about 1 s in: 0.8 s delay plus two
  // steps of 0.1 s.
  const Engine::Ref<MainMenuPopup> self(this);
  Tweening::DOScaleY(playButtonFrame->transform(), 0.4f, 0.1f).SetDelay(0.8f).OnComplete([self, currText] {
    MainMenuPopup* menu = self.get();
    if (menu == nullptr || !menu->playButtonFrame) return;
    Tweening::DOScaleY(menu->playButtonFrame->transform(), 0.75f, 0.1f)
        .SetEase(Tweening::Ease::OutBounce)
        .OnComplete([self, currText] {
          MainMenuPopup* shown = self.get();
          if (shown == nullptr) return;
          if (shown->playButtonTxt) shown->playButtonTxt->text = currText;
          if (shown->levelEffect) shown->levelEffect->Play();
          PlaySound(EAudioClips::StarAdd);
        });
  });
  StartupPopupController::NewLevelUnlocked();
}

// The checks run in a fixed order and the first that applies ends the press: event level, level
// cap, unfinished habitat, then lives. Without player data, LevelInfo or a popup manager the press
// does nothing.
void MainMenuPopup::PlayClick() {
  GameData* hub = GameData::Instance();
  LevelInfo* levels = Levels();
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  if (hub == nullptr || levels == nullptr || !hub->playerData || popups == nullptr) return;
  // Inside an event habitat, Play starts the event's own level.
  if (Ports::Habitats().IsEventHabitat()) {
    // The event branch returns before the common check of lives further down, so it needs its own.
    // Unlimited lives let the player in even at 0.
    if (hub->playerData->Lives() < 1 && !hub->playerData->UnlimitedLives()) {
      PlaySound(EAudioClips::Audio_Error);
      popups->ShowPopup("Harrowind.TQV.OutofLifesPopup", nullptr, nullptr, false);
      return;
    }
    if (CurrentHabitat) {
      EventHabitatPlay::Play(CurrentHabitat->GroupId);
      return;
    }
  }
  const int32_t h = levels->GetHighestLevelComplete();
  Engine::Debug::Log("HIgh" + std::to_string(h));
  // With 9 as the highest completed level, index 10 is selected, which RefreshPlayLabel shows as
  // 11. The selection stays even if the press then ends in another popup.
  levels->SetSelectedLevelIndex(h + 1);
  if (levels->ReachedLevelCap()) {
    popups->ShowPopUpAuto("Harrowind.TQV.ThanksPopup", nullptr, -1, false, nullptr, nullptr);
    return;
  }
  const auto list = TuningData::Instance().Get<LevelList>();
  // When the next level is the one that completes the habitat but its progress is still below 1.0,
  // the player gets the popup for that habitat and no level. The index is checked against the list
  // before it is used: with 10 episodes, h = 8 reaches the last one and h = 9 skips this block.
  // Lives are checked later, so this popup also comes up at 0 lives.
  if (!Ports::Habitats().IsEventHabitat() && CurrentHabitat && CurrentHabitat->HasCompleteLevel() && list && h + 1 >= 0 &&
      static_cast<size_t>(h + 1) < list->episodes.size() &&
      hub->playerData->HabitatProgress.GetHabitatProgressPercentage(CurrentHabitat->Id) < 1.0f &&
      list->episodes[static_cast<size_t>(h + 1)] && list->episodes[static_cast<size_t>(h + 1)]->lvName == *CurrentHabitat->CompleteLevel) {
    auto args = std::make_shared<ArgBundle>();
    args->PutString("Habitat", CurrentHabitat->Id);
    popups->ShowPopup("Harrowind.TQV.ForceCompletePopup", nullptr, args, false);
    return;
  }
  if (hub->playerData->Lives() > 0 || hub->playerData->UnlimitedLives()) {
    if (bonusLevelInfo) {
      Engine::Debug::Log("ID:" + std::to_string(bonusLevelInfo->Id));
      auto args = std::make_shared<ArgBundle>();
      args->PutObject("LevelInfo", *bonusLevelInfo, true);
      popups->ShowPopup(bonusLevelInfo->Id == 0 ? "Harrowind.TQV.BonusLevelInfoPopup" : "Harrowind.TQV.BonusLevelStartPopup", nullptr,
                        args, false);
    } else {
      popups->ShowPopup<LevelStartPopup>();
    }
    // Reached only on the branch with lives, after the popup has been requested, and for bonus
    // levels as well.
    CheckPreStory();
    return;
  }
  PlaySound(EAudioClips::Audio_Error);
  popups->ShowPopup("Harrowind.TQV.OutofLifesPopup", nullptr, nullptr, false);
}

// The key names the level about to be played, counted from 1: 9 as the highest completed gives
// "Pre_Level11". CheckPostLevelStory adds one less, because it names the level just won.
void MainMenuPopup::CheckPreStory() {
  GameManager* app = GameManager::Instance();
  LevelInfo* levels = Levels();
  // No tutorial runs before the tutorials come.
  if (app == nullptr || levels == nullptr) return;
  app->CheckStory("Pre_Level" + std::to_string(levels->GetHighestLevelComplete() + 2), nullptr);
}

}  // namespace Harrowind::TQV
