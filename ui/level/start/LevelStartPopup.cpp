/*
 * Runs the level-start popup from creation to close. OnCreate subscribes to the messages that
 * drive it from outside; OnShow then fills the booster slots, picks the level's record, starts
 * loading its file and sets up the banner, advert and streak bar. The goals and boss icon appear
 * later, when the asynchronous load calls back. Booster picks are kept in the hub's list and not
 * in the popup, so the static selection methods work without an instance. Callbacks that can
 * outlive the popup hold a Ref to it and test that first.
 */
#include "ui/level/start/LevelStartPopup.h"

#include <algorithm>
#include <string>

#include "foundation/data/TimestampHelper.h"
#include "foundation/diagnostics/ErrorHandler.h"
#include "matchthree/board/catalogue/CatalogueLevelTuning.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "platform/engine/Time.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/ITutorialManager.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"
#include "tuning/tables/DwimbleWheelAppear.h"
#include "tuning/tables/FreeLivesData.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/AudioPort.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "ui/level/start/ObjectiveSprite.h"
#include "ui/level/start/PreLevelBoosterSlots.h"
#include "ui/level/start/PreboosterAd.h"
#include "session/ports/StreakScreensPort.h"

namespace Harrowind::TQV {

namespace {

using BoosterType = BoosterInfo::BoosterType;

// Null when there is no hub; the callers then change nothing and report nothing as selected. The
// pointer leads into the hub's own data, so fetch it anew for each use and do not store it.
std::vector<GameData::PreLevelBooster>* Selection() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? &hub->SelectedPregameBoosters : nullptr;
}

// Zero-based. Without a hub or level info it falls back to 0, the first level.
int32_t SelectedLevelIndex() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() : 0;
}

void SetShown(const Engine::Ref<Engine::GameObject>& target, bool show) {
  if (target) target->SetActive(show);
}

}  // namespace

void TitleBanner::Awake() {
  if (!levelNumber) return;
  std::string word = "Level";
  if (GameManager* app = GameManager::Instance()) word = app->GetlocalizeString("id_ui_47", word).value_or(word);
  GameData* hub = GameData::Instance();
  // A highest completed level of 4 gives "Level 6": one step to the next level and one to go from
  // a zero-based index to a number. With no session data the banner says level 1.
  const int32_t next = hub != nullptr && hub->levelInfo ? hub->levelInfo->GetHighestLevelComplete() + 2 : 1;
  levelNumber->text = word + " " + std::to_string(next);
}

// --- the session's selection list

void LevelStartPopup::SelectBoosterForLevel(BoosterType type, bool noCost) {
  auto* list = Selection();
  if (list == nullptr) return;
  if (noCost) {
    // A free pick upgrades an entry that is already listed, so a booster first picked as paid
    // becomes free. The reverse does not happen: picking it again with noCost false leaves it
    // free.
    for (GameData::PreLevelBooster& entry : *list)
      if (entry.boosterType == type) entry.NoCost = true;
  }
  // Keeps this method from listing a type twice. It has to follow the upgrade above, or a listed
  // paid entry would never turn free.
  if (IsBoosterSelectedForLevel(type)) return;
  list->push_back({type, noCost});
}

// Removes the first entry of the type whether it is free or paid, unlike RemoveBoosterForLevel.
void LevelStartPopup::RemoveBooster(BoosterType type) {
  auto* list = Selection();
  if (list == nullptr) return;
  const auto it = std::find_if(list->begin(), list->end(), [type](const auto& e) { return e.boosterType == type; });
  if (it != list->end()) list->erase(it);
}

void LevelStartPopup::RemoveBoosterForLevel(BoosterType type) {
  auto* list = Selection();
  if (list == nullptr) return;
  // Free picks survive: after this call a type listed with NoCost still counts as selected, and
  // only paid entries of it are gone.
  std::erase_if(*list, [type](const auto& e) { return e.boosterType == type && !e.NoCost; });
}

bool LevelStartPopup::IsBoosterSelectedForLevel(BoosterType type) {
  const auto* list = Selection();
  return list != nullptr &&
         std::any_of(list->begin(), list->end(), [type](const auto& e) { return e.boosterType == type; });
}

// --- creation and show

void LevelStartPopup::OnCreate() {
  // The advert offer starts hidden, and CheckPreLevelBoosterAd only ever switches it on.
  if (preboosterAd) preboosterAd->gameObject()->SetActive(false);
  // No hint exists in most runs: the whole branch is searched only when one does.
  smartHint = SmartHint::LiveCount() > 0 ? gameObject()->GetComponentInChildren<SmartHint>(true) : nullptr;
  // The handlers below capture a bare this, so each subscription is tied to the popup with AddTo;
  // without that, a message could reach a popup that is gone.
  auto& broker = Rx::MessageBroker::Default();
  broker.Receive<AddFreeBooster>()
      .Subscribe([this](const AddFreeBooster& m) {
        if (BoosterButton* button = GetBoosterButton(m.boosterType)) button->SetIsFree(true);
      })
      .AddTo(this);
  broker.Receive<SelectBooster>()
      .Subscribe([this](const SelectBooster& m) {
        // The pick is recorded before the button is looked up, so it counts even if no slot
        // carries this type.
        SelectBoosterForLevel(m.boosterType, true);
        if (BoosterButton* button = GetBoosterButton(m.boosterType)) button->SetSelected(true);
      })
      .AddTo(this);
  broker.Receive<PressStartLevelButton>()
      .Subscribe([this](const PressStartLevelButton&) {
        // Takes the same path as a tap. OnPlayClick removes the listeners, so a second message
        // does not start the level again.
        if (playButton) playButton->onClick.Invoke();
      })
      .AddTo(this);
  broker.Receive<HighlightBoosters>()
      .Subscribe([this](const HighlightBoosters&) {
        for (const auto& glow : GlowFx) SetShown(glow, true);
      })
      .AddTo(this);
  UIBasePopup::OnCreate();
}

void LevelStartPopup::OnShow() {
  // Comes first because filling the slots, handling their clicks and GetBoosterButton all go
  // through this list.
  boosterButtons = {booster1, booster2, booster3};
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  if (playButton) playButton->onClick.AddListener([this] { OnPlayClick(); });
  // The hub's cleanup of earlier picks runs before the slots are filled, so that they are drawn
  // from the list it leaves.
  if (GameData* hub = GameData::Instance()) hub->CleanupPregameBoosters();
  PopulateBoosters();
  // Sets currentLevelData, which the hub's update below passes on, so the two must stay in this
  // order.
  InitializePopup();
  PopulateEvents();
  if (GameData* hub = GameData::Instance()) hub->UpdateActiveLevelData(currentLevelData);
  GameEventTrigger::Trigger(eGameEvent::levelCheck);
}

void LevelStartPopup::PopulateBoosters() {
  const bool locked = PreLevelBoosterSlots::Populate(boosterButtons, this, [this](int32_t slot) { OnBoosterClick(slot); });
  if (locked && boosterGroupAnimator) boosterGroupAnimator->SetEnabled(false);
}

void LevelStartPopup::InitializePopup() {
  const int32_t index = SelectedLevelIndex();
  const auto levels = TuningData::Instance().Get<LevelList>();
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one. With 10 records, index 9 is the last valid one and 10 gives null; the popup then loads no
  // file and shows the Medium banner.
  currentLevelData = levels && index >= 0 && static_cast<size_t>(index) < levels->episodes.size()
                         ? levels->episodes[static_cast<size_t>(index)]
                         : nullptr;
  StartLevelLoad();
  AssaignBannerTitle(currentLevelData ? currentLevelData->LevelDifficulty : ::ELevelDifficulty::Medium);
  CheckPreLevelBoosterAd();
}

void LevelStartPopup::StartLevelLoad(bool byLevelName) {
  if (!currentLevelData) return;
  // Index 2449 loads lvName, while 2450 loads lvFileName, or lvName if the record has none.
  // Passing byLevelName forces lvName at any index.
  const std::string file = !byLevelName && SelectedLevelIndex() >= FileNameLevelIndex
                               ? currentLevelData->lvFileName.value_or(currentLevelData->lvName)
                               : currentLevelData->lvName;
  // Level files live in their category's folder.
  const auto category = static_cast<size_t>(currentLevelData->category);
  // A category outside CategoryList adds no folder, and the bare file name is used.
  const std::string name =
      category < LevelList::CategoryList.size() ? std::string(LevelList::CategoryList[category]) + "/" + file : file;
  // Each load, a retry included, gets a fresh object, so nothing from an earlier attempt remains
  // in the preview.
  level_ = std::make_shared<MatchThree::LevelData>();
  // The load may finish after the popup has been destroyed; the Ref then tests false and the
  // callback does nothing.
  const Engine::Ref<LevelStartPopup> self(this);
  level_->LoadLevelAsync(name, [self, name, byLevelName](bool ok, MatchThree::LevelData& level) {
    if (!self) return;
    self->OnLoadLevelComplete(ok, level);
    // Retry loads the same file again; a file that stays unreadable leaves the way back to the map.
    Debugger::ErrorHandler::VerifyError([ok] { return !ok; }, name,
                                        [self, byLevelName] {
                                          // The retry comes at a later time, so the Ref is tested
                                          // again. Passing byLevelName on makes it build the same
                                          // file name.
                                          if (self) self->StartLevelLoad(byLevelName);
                                        },
                                        Debugger::ErrorHandler::Response::ReturnToMainMenu);
  });
}

void LevelStartPopup::AssaignBannerTitle(::ELevelDifficulty difficulty) {
  // Easy has no look of its own, so it shares the banner, play text and button sprite of Medium.
  const ::ELevelDifficulty d = difficulty == ::ELevelDifficulty::Easy ? ::ELevelDifficulty::Medium : difficulty;
  if (playText.size() >= 3) {
    // playText has to be filled in this order. With fewer than three entries none of them is
    // touched.
    const ::ELevelDifficulty order[] = {::ELevelDifficulty::Medium, ::ELevelDifficulty::Hard,
                                        ::ELevelDifficulty::VeryHard};
    for (size_t k = 0; k < 3; ++k)
      if (playText[k]) playText[k]->gameObject()->SetActive(order[k] == d);
  }
  const std::pair<const Engine::Ref<Engine::GameObject>*, ::ELevelDifficulty> banners[] = {
      {&regularLevelBanner, ::ELevelDifficulty::Medium},
      {&hardLevelBanner, ::ELevelDifficulty::Hard},
      {&superHardLevelBanner, ::ELevelDifficulty::VeryHard}};
  for (const auto& [banner, level] : banners) {
    if (!*banner) continue;
    (*banner)->SetActive(level == d);
    // Remembered so that OnStreakBarClick can take its title from the banner on show.
    if (level == d) currlevelBanner_ = *banner;
  }
  const char* name = d == ::ELevelDifficulty::Medium     ? "Medium"
                     : d == ::ELevelDifficulty::Hard     ? "Hard"
                     : d == ::ELevelDifficulty::VeryHard ? "VeryHard"
                                                         : nullptr;
  GameManager* app = GameManager::Instance();
  // A difficulty outside the three named ones leaves the play button's sprite as it is.
  if (name == nullptr || app == nullptr || !app->objectiveSprites || !playButton) return;
  // Hard, for example, asks for "Hard_Button". The labels must match kPlayButtonSprites in the
  // layout; one that is not found keeps the present sprite.
  if (auto sprite = app->objectiveSprites->GetSpriteByLabel(std::string(name) + "_Button")) {
    if (auto* image = playButton->GetComponent<Engine::Image>()) image->sprite = sprite;
  }
}

void LevelStartPopup::CheckPreLevelBoosterAd() {
  GameData* hub = GameData::Instance();
  levelfailCounter = hub != nullptr && hub->preferences ? hub->preferences->LevelFailCounter() : 0;
  const ::ELevelDifficulty difficulty =
      currentLevelData ? currentLevelData->LevelDifficulty : ::ELevelDifficulty::Medium;
  // The advert check takes a level number counted from 1, so index 0 is passed as level 1.
  if (preboosterAd && PreboosterAd::CheckLevelAd(SelectedLevelIndex() + 1, difficulty, levelfailCounter, preboosterAd->AdPlacementName()))
    preboosterAd->gameObject()->SetActive(true);
}

void LevelStartPopup::PopulateEvents() {
  bool streak = false;
  if (groupStreak && LevelHelper::IsValidEventInLevel(EventSystem::TQVEventType::Streak)) {
    const Engine::Ref<LevelStartPopup> self(this);
    // The bar's click handler goes through a Ref because the bar's code keeps it. ShowBar's result
    // decides whether the group is visible.
    streak = Ports::StreakScreens().ShowBar(
        *groupStreak, [self] { if (LevelStartPopup* popup = self.get()) popup->OnStreakBarClick(); }, false);
  }
  SetShown(groupStreak, streak);
  if (streak) {
    // The streak bar replaces the goals. The advert test that follows relies on InitializePopup
    // having already run CheckPreLevelBoosterAd, so PopulateEvents must come after it.
    SetShown(goalGroup, false);
    // The advert offer stands where the bar would: the two never show together.
    if (preboosterAd && preboosterAd->WatchVideoPanel && preboosterAd->WatchVideoPanel->activeInHierarchy())
      SetShown(groupStreak, false);
  }
  // Triggered last, when slots, advert and streak bar have settled, so a tutorial step meets the
  // final arrangement.
  if (ITutorialManager* tutorial = ITutorialManager::Current()) tutorial->Trigger(TutorialTriggerType::enterLevelStart, "");
}

void LevelStartPopup::OnStreakBarClick() {
  auto args = std::make_shared<ArgBundle>();
  args->PutObject("LevelData", currentLevelData);
  // Stays empty when no banner was chosen or the banner has no level number.
  std::string title;
  if (Engine::GameObject* banner = CurrlevelBanner())
    if (const TitleBanner* titleBanner = banner->GetComponent<TitleBanner>(); titleBanner && titleBanner->levelNumber)
      title = titleBanner->levelNumber->text;
  args->PutString("Title", title);
  GameManager* app = GameManager::Instance();
  if (app != nullptr && app->popupManager) app->popupManager->ShowPopup("StreakEventPopup", nullptr, args, false);
}

void LevelStartPopup::OnPlayClick() {
  // Removed before anything else, so a quick second tap cannot load the scene twice.
  if (playButton) playButton->onClick.RemoveAllListeners();
  Ports::Audio().PlayButtonSound();
  if (GameManager* app = GameManager::Instance()) app->levelStartTime = Engine::Time::realtimeSinceStartup();
  CloseAnimation();
  if (GameData* hub = GameData::Instance()) hub->LoadSceneFromScaleform("MatchThree");
  if (smartHint && smartHint->IsTriggered) smartHint->IsValid = true;
}

void LevelStartPopup::OnLoadLevelComplete(bool success, MatchThree::LevelData& level) {
  (void)success;  // a failed load shows an empty level
  GameManager* app = GameManager::Instance();
  auto showMordquill = [&] {
    // This changes the loaded level as well as the icon: afterwards its bossType reads Mordquill,
    // whatever the file said.
    level.setting.bossType = ::EBossType::Mordquill;
    if (bossIcon) {
      if (bossFaces) bossIcon->sprite = bossFaces->GetSpriteByLabel("Mordquill");
      bossIcon->gameObject()->SetActive(true);
    }
  };
  const bool boss = level.setting.levelType == ::ELevelType::BossAttack;
  if (boss) {
    // Only Grimpaw has a separate icon; a boss level with any other boss type is shown, and
    // marked, as Mordquill.
    if (level.setting.bossType == ::EBossType::Grimpaw) {
      if (grimpewIcon) grimpewIcon->gameObject()->SetActive(true);
    } else {
      showMordquill();
    }
  }
  UpdateObjectiveTargets(level);
  // Has to follow the normal boss choice because it overrides it. In automation runs IsBoosLevel
  // shows Mordquill even for a level that is not a boss attack; without it, the icons switched on
  // above are hidden again.
  if (app != nullptr && app->IsAutomationLevels) {
    if (app->IsBoosLevel) {
      showMordquill();
    } else if (boss) {
      if (bossIcon) bossIcon->gameObject()->SetActive(false);
      if (grimpewIcon) grimpewIcon->gameObject()->SetActive(false);
    }
  }
}

void LevelStartPopup::UpdateObjectiveTargets(const MatchThree::LevelData& level) {
  const auto objectives = level.FetchTargetObjectivesIndex(Levels::CatalogueLevelTuning{});
  for (size_t i = 0; i < targets.size(); ++i) {
    TargetObjectCard* card = targets[i].get();
    if (card == nullptr) continue;
    // Two objectives and four cards leave the last two cards hidden; objectives beyond the number
    // of cards are not shown.
    const bool shown = i < objectives.size();
    card->gameObject()->SetActive(shown);
    if (!shown) continue;
    // The card's place and the condition's place can differ, so the objective's own index finds
    // its condition.
    const auto& condition = level.victoryConditions[static_cast<size_t>(objectives[i].index)];
    if (card->Icon) card->Icon->sprite = GetObjectiveSprite(objectives[i].type);
    // The target may be in either field, so the larger counts: 0 and 12 give "12". If both are
    // below 1 the card shows its icon without a number.
    const int32_t count = std::max(condition.numValue, condition.piece.number);
    if (card->Count) card->Count->text = count < 1 ? "" : std::to_string(count);
  }
}

std::shared_ptr<const Engine::Sprite> LevelStartPopup::GetObjectiveSprite(::EUIObjectiveTypes type) const {
  return ObjectiveSprite(type);
}

// Returns null when no slot holds the type, so callers test the result before using it.
BoosterButton* LevelStartPopup::GetBoosterButton(BoosterType type) const {
  for (const auto& button : boosterButtons)
    if (button && button->boosterType() == type) return button.get();
  return nullptr;
}

// An expired timer ends the pick even if it was free, hence RemoveBooster and not
// RemoveBoosterForLevel.
void LevelStartPopup::OnTimerComplete(BoosterType boosterType) { RemoveBooster(boosterType); }

void LevelStartPopup::OnBoosterClick(int32_t slot) {
  // Slot numbers come from taps and from purchases alike, so range and presence are checked here
  // for both.
  if (slot < 0 || static_cast<size_t>(slot) >= boosterButtons.size() || !boosterButtons[static_cast<size_t>(slot)])
    return;
  const Engine::Ref<LevelStartPopup> self(this);
  PreLevelBoosterSlots::Click(boosterButtons, slot, [self](int32_t bought) {
    if (!self) return;
    // The slots are refilled before BoosterBought clicks one, so that the click meets the state
    // after the purchase.
    self->PopulateBoosters();
    self->BoosterBought(bought);
  });
  Ports::Audio().PlayButtonSound();
}

void LevelStartPopup::BoosterBought(int32_t value) {
  // Purchases count slots from 1: a value of 2 clicks slot 1, the middle one. Values outside 1 to
  // 3 are ignored.
  if (value >= 1 && value <= 3) OnBoosterClick(value - 1);
}

// --- the close

void LevelStartPopup::CloseButtonListner(Engine::Button* button, bool add) {
  // Closing by button goes through the animation. A call with add false leaves the listeners
  // alone.
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

// Only starts the animation; the popup is really closed in DestroyPanel.
void LevelStartPopup::ClosePopupClicked() { CloseAnimation(); }

void LevelStartPopup::DestroyPanel() {
  // The opener's "OnClose" runs before the base class closes the popup, while the argument bundle
  // is still at hand.
  if (argBundle) {
    if (auto onClose = argBundle->GetListner("OnClose")) onClose(*argBundle);
  }
  // Names the base class explicitly, because the override above would only start the closing
  // animation again.
  UIBasePopup::ClosePopupClicked();
}

}  // namespace Harrowind::TQV
