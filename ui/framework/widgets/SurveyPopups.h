#pragma once
// The main menu's popups that send the player out of the game or ask for feedback: the
// new-version notice and the rating prompt (both to the store page), the player surveys with
// their one-time reminders, and a thank-you. Survey progress is kept as "viewed" marks in the
// player data: the survey itself once it closes, "_Open" once its page opened, "_Reward" once its
// reward was offered, "_hint" once its reminder was offered.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "tuning/tables/LeaderboardsData.h"
#include "ui/framework/popups/UIBasePopup.h"

// A popup closed through its animator's "Close" clip.
class AnimatedClosePopup : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;

  virtual void CloseAnimation() { CloseWithAnimation(baseAnimator.get()); }
  void DestroyPanel() { UISystem::UIBasePopup::ClosePopupClicked(); }
  std::function<void()> MethodByName(const std::string& name) override;

 protected:
  void Open();
  // Each button gets its handler once, however often the popup shows.
  void Bind(const Engine::Ref<Engine::Button>& button, void (AnimatedClosePopup::*handler)());
  template <typename Derived>
  void Bind(const Engine::Ref<Engine::Button>& button, void (Derived::*handler)()) {
    Bind(button, static_cast<void (AnimatedClosePopup::*)()>(handler));
  }
};

// Plays the click, stores the rating flag ("Prefs_Rateus" 1) and opens the app's store page.
void OpenStorePage();

class PromoteNewVersionPopup : public AnimatedClosePopup {
 public:
  Engine::Ref<Engine::Button> getUpdateButton;
  Engine::Ref<Engine::Text> messageTextField;
  Engine::Ref<Engine::Text> titleTextField;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void InitializePopup();
  void GetUpdate();
};

class RateusPopup : public AnimatedClosePopup {
 public:
  Engine::Ref<Engine::Button> rateusButton;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void InitializePopup();
  void RateUs();
};

class SurveyPopup : public AnimatedClosePopup {
 public:
  enum class SurveyTypes : int32_t { None = 0, DodididuDwimble = 1, DwimbleMVP = 2 };

  Engine::Ref<Engine::Button> GoButton;
  Engine::Ref<Engine::Button> CloseButton;
  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::Text> description;
  Engine::Ref<Engine::GameObject> noRewardObject;
  Engine::Ref<Engine::GameObject> rewardObject;
  SurveyTypes surveyType = SurveyTypes::None;
  Harrowind::TQV::SurveyData::Data surveydata;

  void OnShow() override;
  void InitializePopup();
  void OpenSurveyPage();
  void CloseCheck();
  // Marks the survey viewed once it has really closed.
  void CloseAnimation() override;
};

class SurveyMvpPopup : public SurveyPopup {};

class SecondSurveyPopup : public AnimatedClosePopup {
 public:
  Engine::Ref<Engine::Button> ContinueButton;
  Engine::Ref<Engine::Button> CloseButton;
  Engine::Ref<Engine::GameObject> title;
  std::vector<Engine::Ref<Engine::Text>> titles;
  Engine::Ref<Engine::Text> description;
  Harrowind::TQV::SurveyData::Data surveydata;

  void OnShow() override;
  void InitializePopup();
  void OpenSurvey() { CloseAnimation(); }
};

class SurveyMvpSecondPopup : public SecondSurveyPopup {};

class SurveyThanksPopup : public AnimatedClosePopup {
 public:
  Engine::Ref<Engine::Button> CloseButton;

  void OnShow() override;
};

namespace Harrowind::TQV::SurveyPages {

// Opens a survey's address outside the game; only http and https addresses open, anything else
// is refused and logged. True when it opened.
bool Open(const std::string& address);

}  // namespace Harrowind::TQV::SurveyPages
