#pragma once
// The reward of a finished survey: a gift box filled with the survey's reward bundle, opened by
// the continue button, while "ClaimSurveyRewards" goes out. The reward flies in on close only
// when the claim succeeded; a failed claim closes without it and leaves the reward to be offered
// again at the next opening.
#include <functional>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "rewards/RewardGiftBox.h"
#include "tuning/tables/LeaderboardsData.h"
#include "ui/framework/widgets/SurveyPopups.h"

class SurveyRewards : public AnimatedClosePopup {
 public:
  Engine::Ref<Harrowind::TQV::RewardGiftBox> giftbox;
  Engine::Ref<Engine::Button> ContinueButton;
  Harrowind::TQV::SurveyData::Data surveydata;

  enum class Claim { Waiting, Granted, Failed };
  Claim claim() const { return claim_; }

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void InitializePopup();
  Engine::Routine ClaimReward();
  void AddRewards();
  void CloseAnimation() override;

  static Engine::GameObject* BuildTemplate();

 private:
  void OpenBox();

  Claim claim_ = Claim::Waiting;
};
