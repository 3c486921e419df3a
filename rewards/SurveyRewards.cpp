/*
 * Claims a survey's reward from the account while the player opens a gift box that displays it.
 * OnShow copies the survey row out of the arguments, fills the box and starts the claim routine,
 * which runs independently of the buttons. The routine records its outcome in claim_, and
 * CloseAnimation reads that to decide whether the reward flies in. The shown coin count is put
 * back after the inventory refresh, so that the fly-in has something to add.
 */
#include "rewards/SurveyRewards.h"

#include <memory>

#include "platform/engine/Debug.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Image.h"
#include "rewards/EnableNumberOfRewardItems.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupLayout.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/rewardpanels/RewardObjects.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/rewardpanels/RewardSlots.h"
#include "session/ports/StorePort.h"
#include "ui/framework/templates/TemplateKit.h"

namespace {

const Bundle* RewardBundle(const std::string& itemId) {
  return Ports::Store().GetBundleByItemId(itemId);
}

PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->playerData.get() : nullptr;
}

}  // namespace

void SurveyRewards::OnShow() {
  Open();
  if (argBundle && argBundle->ContainsKey("SurveyData")) {
    const System::Object held = argBundle->GetObject("SurveyData");
    // An argument of another type leaves surveydata as it was.
    if (const auto* row = held.As<Harrowind::TQV::SurveyData::Data>()) surveydata = *row;
  }
  // This has to follow the copy above: both the box contents and the claim request take their
  // RewardId from surveydata.
  InitializePopup();
}

void SurveyRewards::CloseButtonListner(Engine::Button* button, bool) {
  if (button != nullptr) button->onClick.AddListener([this] { CloseAnimation(); });
}

void SurveyRewards::InitializePopup() {
  Bind(ContinueButton, &SurveyRewards::OpenBox);
  // The close button stays hidden until OpenBox swaps it for the continue button, so the player
  // opens the box before leaving.
  if (closeButton) closeButton->gameObject()->SetActive(false);
  if (const Bundle* bundle = RewardBundle(surveydata.RewardId); bundle != nullptr && giftbox) giftbox->InitializeGiftBox(*bundle);
  // The claim goes out at once and does not wait for the continue button.
  StartRoutine(ClaimReward());
}

void SurveyRewards::OpenBox() {
  if (giftbox) giftbox->OpenGiftBox();
  if (closeButton) closeButton->gameObject()->SetActive(true);
  if (ContinueButton) ContinueButton->gameObject()->SetActive(false);
}

// Sends the claim, waits for its answer, then refreshes the inventory. The coin count is taken
// before anything is sent: with 250 shown and a refresh that brings 350, the last line sets the
// display back to 250.
Engine::Routine SurveyRewards::ClaimReward() {
  PlayerData* player = Player();
  const int32_t shownCoins = player != nullptr ? player->DisplayCoins() : 0;
  TQV::PlayFabService::Api::Models::ClaimSurveyRewardRequest request;
  request.RewardId = surveydata.RewardId;
  // Shared with the callbacks: the answer may come after the popup has gone.
  struct Answer {
    bool answered = false;
    bool granted = false;
    bool inventory = false;
  };
  const auto answer = std::make_shared<Answer>();
  AccountService::Instance().ClaimSurveyRewards(request, [answer](const auto& response) {
    answer->answered = true;
    answer->granted = response.IsSuccess();
  });
  std::function<bool()> hasAnswer = [answer] { return answer->answered; };
  co_await Engine::Wait::Until(hasAnswer);
  if (!answer->granted) {
    claim_ = Claim::Failed;
    Engine::Debug::LogError("ClaimSurveyRewards failed for " + surveydata.SurveyId + "; the reward is offered again");
    // The whole map of marks is uploaded with each mark: a cleared reward mark goes with the next.
    if (player != nullptr) {
      // For survey "first_week" the cleared key is "first_week_Reward"; the SetSurveyViewed call
      // after it is what sends the map out.
      player->surveyViewed[surveydata.SurveyId + "_Reward"] = "0";
      player->SetSurveyViewed(surveydata.SurveyId);
    }
    co_return;
  }
  // Set before the inventory is asked for, so a close during that fetch already counts as granted
  // and shows the reward.
  claim_ = Claim::Granted;
  GameData* hub = GameData::Instance();
  if (hub == nullptr) co_return;
  hub->RequestGetUserInventory([answer](const PlayFab::ClientModels::GetUserInventoryResult&) { answer->inventory = true; }, true);
  std::function<bool()> inventoryArrived = [answer] { return answer->inventory; };
  co_await Engine::Wait::Until(inventoryArrived);
  // The player is looked up again because the pointer taken at the start dates from before two
  // waits.
  if (PlayerData* now = Player()) now->SetDisplayCoins(shownCoins);
}

// The bundle is found afresh by id; without a bundle or a GameManager nothing flies in.
void SurveyRewards::AddRewards() {
  const Bundle* bundle = RewardBundle(surveydata.RewardId);
  GameManager* app = GameManager::Instance();
  if (bundle != nullptr && app != nullptr) app->RewardAddSuccess(*bundle);
}

void SurveyRewards::CloseAnimation() {
  // Dropping the listeners first keeps a second tap from running AddRewards again while the popup
  // animates out.
  if (closeButton) closeButton->onClick.RemoveAllListeners();
  // A claim still waiting is treated like a failed one here: only Granted shows the reward.
  if (claim_ == Claim::Granted) {
    AddRewards();
  } else {
    Engine::Debug::Log("Survey reward closed before a granted claim: no reward shown");
  }
  AnimatedClosePopup::CloseAnimation();
}

// Builds the popup in code with a single reward cell, which is why only combo1 of the gift box is
// filled in.
Engine::GameObject* SurveyRewards::BuildTemplate() {
  namespace L = UISystem::PopupLayout;
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("SurveyRewards", L::kPanelSize);
  auto* popup = UISystem::AttachPopup<SurveyRewards>(frame);
  frame.title->text = UISystem::PopupTemplates::Localized("id_survey_reward_title", "Your reward");
  Engine::RectTransform* box = UISystem::BuildBox(frame.panel, "GiftBox", {0.0f, 40.0f}, {600.0f, 400.0f});
  auto* gift = box->gameObject()->AddComponent<Harrowind::TQV::RewardGiftBox>();
  UISystem::BuildPicture(box, "Box", "reward_giftbox_base", {0.0f, -60.0f}, {300.0f, 250.0f});
  Engine::RectTransform* row = UISystem::BuildBox(box, "combo1", {0.0f, 110.0f}, {220.0f, 200.0f});
  auto* combo = row->gameObject()->AddComponent<Harrowind::TQV::GiftCombo>();
  Engine::GameObject* cell = Harrowind::TQV::RewardPanelTemplates::BuildRewardCell(row, "Cell0", {0.0f, 0.0f});
  // The cell's image and label are handed to the combo, so it can fill them when the box is given
  // its bundle.
  if (auto* slot = cell->GetComponent<Harrowind::TQV::UI::BundleItemSlot>()) combo->rewards.push_back({slot->imgBundle, slot->textLabel, nullptr});
  gift->combo1 = combo;
  popup->giftbox = gift;
  popup->ContinueButton = UISystem::BuildButton(frame.panel, "ContinueButton", L::kYesSprite, L::kNoticeButtonOffset, L::kButtonSize,
                                                UISystem::PopupTemplates::Localized("id_survey_continue", "Continue"));
  return frame.root;
}
