#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "habitats/manager/HabitatManager.h"
#include "habitats/manager/HabitatMessages.h"
#include "habitats/views/BuildHabitatView.h"
#include "habitats/views/EpisodePopups.h"
#include "habitats/views/HabitatViewTemplates.h"
#include "platform/playfab/PlayFabError.h"
#include "platform/rx/MessageBroker.h"
#include "session/player/PlayerData.h"
#include "tuning/build/SupportedContent.h"
#include "tuning/habitats/HabitatTuning.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"

namespace Harrowind::TQV::Testing {
namespace {

namespace Models = TQV::PlayFabService::Api::Models;
using Response = PlayFabService::PlayFabServiceResponse<bool>;

// T: a1, then a2 (needs a1) in the first set, b1 in the second; Auto is built by other code.
constexpr const char* kTuning = R"({
  "StartHabitatId": "T",
  "Habitats": [
    {"Id": "T", "NameLocKey": "id_habitat_Greenhouse", "Sets": [
      {"Actions": [{"Id": "a1", "Cost": 2}, {"Id": "a2", "Cost": 3, "required": ["a1"]}]},
      {"Actions": [{"Id": "b1", "Cost": 4}]}]},
    {"Id": "Auto", "isAutoBuild": true, "Sets": [{"Actions": [{"Id": "x1", "Cost": 1}]}]}]
})";

// Keeps the habitat saves; answers them as the test says, and the re-read with its record.
class HabitatAccount : public RecordingAccountService {
 public:
  std::vector<Models::SaveHabitatProgressRequest> saves;
  Response saveReply{std::nullopt, true};
  std::vector<Action> errorPopups;
  PlayFab::ClientModels::GetUserDataResult readOnly;
  int reads = 0;
  void SaveHabitatProgress(const Models::SaveHabitatProgressRequest& request, FlagCallback onResponse) override {
    saves.push_back(request);
    if (onResponse) onResponse(saveReply);
  }
  void PopupUnrecoverableServerError(const TQV::PlayFabService::PlayFabServiceError&, Action onFail, const std::string&) override {
    errorPopups.push_back(std::move(onFail));
  }
  void GetUserReadOnlyData(const std::vector<std::string>&, Callback<PlayFab::ClientModels::GetUserDataResult> onResponse) override {
    ++reads;
    if (onResponse) onResponse({std::nullopt, readOnly});
  }
};

class BuildHabitatViewTest : public LevelStartTest {
 protected:
  BuildHabitatViewTest() {
    AccountService::SetFactory(AccountService::AccountServiceType::Offline, [this] {
      auto created = std::make_unique<HabitatAccount>();
      habitats = created.get();
      account = created.get();
      return created;
    });
    AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::Offline);
    auto tuning = HabitatTuning::Create(kTuning);
    HabitatTuning::SetSessionAsset([tuning] { return tuning; });
    auto content = std::make_shared<SupportedContent>();
    content->SupportedHabitats = std::vector<std::string>{"T", "Auto"};
    SupportedContent::SetSessionAsset([content] { return content; });
    HabitatViewTemplates::Register(*manager->popupPrefabGroup);
    view = HabitatViewTemplates::BuildBuildView(MakeCanvas()->transform());
    SetStars(10);
    Progress().CurrentHabitat = "T";
    SelectLevel(6);
    completions = Rx::MessageBroker::Default().Receive<HabitatProgress::HabitatCompletedEvent>().Subscribe(
        [this](const HabitatProgress::HabitatCompletedEvent&) { ++completed; });
    upgrades = Rx::MessageBroker::Default().Receive<HabitatProgress::HabitatUpgradedEvent>().Subscribe(
        [this](const HabitatProgress::HabitatUpgradedEvent&) { ++upgraded; });
    runtime.RunFrames(1);
  }
  ~BuildHabitatViewTest() override {
    completions.Dispose();
    upgrades.Dispose();
    HabitatTuning::SetSessionAsset(nullptr);
    SupportedContent::SetSessionAsset(nullptr);
  }
  HabitatProgress& Progress() { return hub->playerData->HabitatProgress; }
  int32_t Stars() const { return hub->playerData->GetCurrencyValue(PlayerData::CURRENCY_ST); }
  void SetStars(int32_t stars) { hub->playerData->SetCurrencyData(PlayerData::CURRENCY_ST, stars, 0, 0, 0); }
  // The map shows its habitat: the view presents the current set.
  void HabitatShown() {
    Rx::MessageBroker::Default().Publish(HabitatProgress::HabitatInitializedEvent{"T"});
    runtime.RunFrames(1);
  }
  // The icons on show: active and past their hidden state.
  std::vector<std::string> Icons() const {
    std::vector<std::string> ids;
    for (const auto& [id, icon] : view->GetDecorationViews())
      if (icon && icon->gameObject()->activeSelf() && icon->animator->GetCurrentAnimatorStateInfo(0).tag != "Hidden")
        ids.push_back(id);
    return ids;
  }
  // Expands the icon and presses its buy button.
  void Buy(const std::string& id) {
    DecorationView* icon = view->FindDecorationView(id);
    ASSERT_NE(icon, nullptr) << id;
    icon->expandButton->onClick.Invoke();
    ASSERT_TRUE(icon->buyButton->interactable()) << id;
    icon->buyButton->onClick.Invoke();
    runtime.RunFrames(1);
  }
  bool Open(const char* popup) { return manager->PopupTypeOpen(popup); }

  HabitatAccount* habitats = nullptr;
  BuildHabitatView* view = nullptr;
  Rx::Disposable completions, upgrades;
  int completed = 0, upgraded = 0;
};

TEST_F(BuildHabitatViewTest, TasksAppearAsTheirPrerequisitesAndSetsAreBuilt) {
  HabitatShown();
  EXPECT_EQ(Icons(), std::vector<std::string>{"a1"});  // a2 waits for a1
  Buy("a1");
  EXPECT_NE(view->FindDecorationView("a2"), nullptr) << "made with the build of its prerequisite";
  runtime.AdvanceTime(1.1);
  EXPECT_EQ(Icons(), std::vector<std::string>{"a2"});
  EXPECT_EQ(Stars(), 8);
  ASSERT_EQ(habitats->saves.size(), 1u);
  EXPECT_EQ(habitats->saves[0].Stars, 8);
  EXPECT_EQ(habitats->saves[0].Level, 7);
  EXPECT_EQ(habitats->saves[0].Progress["Habitats"]["T"]["as"]["a1"], 2);
  EXPECT_EQ(upgraded, 1);

  Buy("a2");
  EXPECT_EQ(Progress().GetHabitatProgress("T")->SetsCompleted, 1);
  runtime.AdvanceTime(0.9);
  EXPECT_TRUE(Icons().empty()) << "the next set comes a second later";
  runtime.AdvanceTime(0.2);
  runtime.RunFrames(1);
  EXPECT_EQ(Icons(), std::vector<std::string>{"b1"});
  EXPECT_EQ(completed, 0);
}

TEST_F(BuildHabitatViewTest, TheLastTaskCompletesTheHabitatAndCelebrates) {
  auto& record = Progress().Habitats["T"];
  record.SetsCompleted = 1;
  for (const char* id : {"a1", "a2"}) record.AddCompleted(id);
  HabitatShown();
  LogLines log;
  const int upgradesBefore = upgraded;
  Buy("b1");
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(upgraded, upgradesBefore);
  EXPECT_TRUE(view->GetDecorationViews().empty());
  EXPECT_EQ(Progress().HabitatsCompleted, std::vector<std::string>{"T"});
  runtime.RunFrames(2);
  ASSERT_TRUE(Open("Harrowind.TQV.EpisodeCompletePopup"));
  auto* popup = dynamic_cast<EpisodeCompletePopup*>(manager->getTopMostPopup(false));
  ASSERT_NE(popup, nullptr);
  runtime.AdvanceTime(1.5);
  popup->CloseAnimation();
  runtime.AdvanceTime(0.3);  // the close button's press first
  runtime.RunFrames(1);
  EXPECT_EQ(log.Count("Habitat_Completed"), 0);
  runtime.AdvanceTime(0.15);
  runtime.RunFrames(1);
  EXPECT_EQ(log.Count("Habitat_Completed"), 1);
}

TEST_F(BuildHabitatViewTest, ThePriceDecidesBetweenBuyingAndEarningStars) {
  struct Case {
    int32_t stars;
    bool bought;
  };
  for (const Case c : {Case{2, true}, Case{1, false}}) {
    Progress().Habitats.clear();
    habitats->saves.clear();
    SetStars(c.stars);
    HabitatShown();
    Buy("a1");
    EXPECT_EQ(Stars(), c.bought ? 0 : c.stars) << c.stars;
    EXPECT_EQ(habitats->saves.size(), c.bought ? 1u : 0u) << c.stars;
    runtime.RunFrames(2);
    EXPECT_EQ(Open("Harrowind.TQV.EarnStarsPopup"), !c.bought) << c.stars;
    if (!c.bought) {
      DecorationView* icon = view->FindDecorationView("a1");
      ASSERT_NE(icon, nullptr);
      EXPECT_FALSE(icon->IsExpanded()) << "the icon collapses";
      EXPECT_FALSE(icon->buyButton->interactable());
      manager->dismissTopMostPopup();
    }
  }
}

TEST_F(BuildHabitatViewTest, AHabitatBuiltByOtherCodeShowsNoTasks) {
  Progress().CurrentHabitat = "Auto";
  HabitatShown();
  EXPECT_TRUE(view->GetDecorationViews().empty());
}

TEST_F(BuildHabitatViewTest, AStoredActionTheTuningLacksStaysAndIsLogged) {
  Progress().Habitats["T"].AddCompleted("gone");
  LogLines log;
  HabitatShown();
  EXPECT_EQ(Icons(), std::vector<std::string>{"a1"});
  EXPECT_EQ(log.Count("has no action gone"), 1);
  EXPECT_EQ(Progress().GetHabitatProgress("T")->ActionsCompleted, std::vector<std::string>{"gone"});
}

TEST_F(BuildHabitatViewTest, AFailedSaveReReadsTheRecordAndGivesTheStarsBack) {
  struct Case {
    const char* name;
    PlayFab::PlayFabErrorCode code;
    bool popup;
  };
  for (const Case c : {Case{"no connection", PlayFab::PlayFabErrorCode::ServiceUnavailable, false},
                       Case{"other", static_cast<PlayFab::PlayFabErrorCode>(1000), true}}) {
    Progress().Habitats.clear();
    habitats->errorPopups.clear();
    SetStars(5);
    PlayFabService::PlayFabServiceError error;
    error.playFabError = PlayFab::PlayFabError{};
    error.playFabError->Error = c.code;
    habitats->saveReply = Response{error, std::nullopt};
    HabitatShown();
    Buy("a1");
    EXPECT_EQ(Stars(), 3) << c.name;
    ASSERT_EQ(habitats->errorPopups.size(), c.popup ? 1u : 0u) << c.name;
    if (!c.popup) {
      EXPECT_EQ(Progress().GetHabitatProgress("T")->ActionsCompleted.size(), 1u) << "the local progress stands";
      continue;
    }
    // The backend still has nothing built.
    habitats->readOnly.Data["HabitatProgress"].Value = R"({"T": {"sc": 0}})";
    habitats->readOnly.Data["CurrentHabitat"].Value = "T";
    habitats->errorPopups[0]();
    runtime.RunFrames(1);
    EXPECT_EQ(habitats->reads, 1);
    EXPECT_TRUE(Progress().GetHabitatProgress("T")->ActionsCompleted.empty());
    EXPECT_EQ(Stars(), 5) << "the price comes back";
    EXPECT_EQ(Icons(), std::vector<std::string>{"a1"});
  }
}

TEST_F(BuildHabitatViewTest, EveryHabitatLoadWiresTheCloseButtonOnce) {
  int closes = 0;
  auto heard = Rx::MessageBroker::Default().Receive<BuildHabitatViewEvents::CloseEvent>().Subscribe(
      [&](const BuildHabitatViewEvents::CloseEvent&) { ++closes; });
  for (int i = 0; i < 3; ++i) HabitatShown();
  runtime.AdvanceTime(1.0);
  view->FindDecorationView("a1")->expandButton->onClick.Invoke();
  closes = 0;
  view->CloseTaskButton->onClick.Invoke();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(view->FindDecorationView("a1")->IsExpanded());
  heard.Dispose();
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
