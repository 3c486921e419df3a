#pragma once
// The daily quests' popup and its quest slots: each slot shows one quest with its difficulty
// banner, icon, text, bar and count, and offers a skip through the skip confirmation; a main bar
// counts the quests done ("n/3"). With the third quest done the popup hands out the day's reward
// and closes. The same slot class fills the menu widget's mini slots and its slide-out list.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/engine/DailyQuestObjective.h"
#include "matchthree/board/cells/EUIObjectiveTypes.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/framework/widgets/ImageProgressBar.h"
#include "ui/framework/widgets/TimerPanel.h"

namespace Harrowind::TQV::UI {

class DailyQuestPopup;

class DailyQuestSlot : public Engine::Cloneable<DailyQuestSlot, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Text> questDescription;
  Engine::Ref<Engine::Text> questDescriptionShort;
  EUIObjectiveTypes objective = EUIObjectiveTypes::None;
  Engine::Ref<ImageProgressBar> progressBar;
  Engine::Ref<Engine::Button> skipButton;
  Engine::Ref<Engine::Image> objectiveImage;
  Engine::Ref<Engine::GameObject> checkmark;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Text> currentCount;
  EventSystem::DailyQuestObjective* currentGoal = nullptr;
  EventSystem::IDailyQuestEvent* tqvEvent = nullptr;
  Engine::Ref<DailyQuestPopup> mainPopup;
  Engine::Ref<Engine::GameObject> difficultyBanner;  // children: Easy, Mid, Hard

  void RemapReferences(const Engine::CloneMap& map) override;

  void SetupPopupSlot(EventSystem::DailyQuestObjective* quest, DailyQuestPopup* popup, float time);
  void SetupWidgetSlot(EventSystem::DailyQuestObjective* quest);
  void PreSetupDropdownSlot(EventSystem::DailyQuestObjective* quest);
  void SetupDropdownSlot(EventSystem::DailyQuestObjective* quest);
  void SetBanner(const std::string& difficulty);
  void SetSortOrder(const std::string& difficulty);
  float getPercent(EventSystem::DailyQuestObjective* quest, DailyQuestPopup* popup);
  float getPreviousPercent(EventSystem::DailyQuestObjective* quest, DailyQuestPopup* popup);
  void PurchaseSkip();
  void CompleteTask(bool skipped, const std::string& skipType);

 private:
  // The quest still exists: the event may have rebuilt its list since the slot was filled.
  EventSystem::DailyQuestObjective* LiveGoal() const;
};

class DailyQuestPopup : public Engine::Cloneable<DailyQuestPopup, UISystem::UIBasePopup> {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<TimerPanel> timerPanel;
  Engine::Ref<FillBar> mainFillBar;
  std::vector<Engine::Ref<DailyQuestSlot>> slots;
  Engine::Ref<Engine::Text> eventStepText;  // may be absent
  Engine::Ref<Engine::Button> dailyRewardInfo;
  EventSystem::IDailyQuestEvent* tqvEventDaily = nullptr;
  EventSystem::IDailyQuestEvent* tqvEvent = nullptr;
  bool initialized = false;

  void RemapReferences(const Engine::CloneMap& map) override;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  std::function<void()> MethodByName(const std::string& name) override;
  void FillMainBar();
  void GivePlayerReward();
  void CloseAnimation();
  void DestoryPanel();

 private:
  void InitializePopup();
  bool rewardGiven_ = false;
};

}  // namespace Harrowind::TQV::UI
