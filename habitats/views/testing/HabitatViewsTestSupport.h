#pragma once
// Test support for the habitat screens: the level-start popup runtime with a small habitat tuning
// (T: a1, then a2 needing a1, in its first set, b1 in its second; Auto built by other code), the
// habitat templates, the build view over a canvas and an account that keeps the habitat saves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/habitats/HabitatManager.h"
#include "models/habitats/HabitatMessages.h"
#include "habitats/views/BuildHabitatView.h"
#include "habitats/views/HabitatViewTemplates.h"
#include "platform/playfab/PlayFabError.h"
#include "platform/rx/MessageBroker.h"
#include "session/player/PlayerData.h"
#include "tuning/build/SupportedContent.h"
#include "tuning/habitats/HabitatTuning.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/mainmenu/MainMenuService.h"
#include "session/account/testing/OfflineTestAccount.h"
#include "tuning/habitats/testing/SessionHabitats.h"

namespace Harrowind::TQV::Testing {

namespace Models = TQV::PlayFabService::Api::Models;
using Response = PlayFabService::PlayFabServiceResponse<bool>;

// T: a1 (4), a2 (5) and a3 (1, needs a1) in the first set, b1 (4) in the second; Auto is built by
// other code.
inline constexpr const char* kTuning = R"({
  "StartHabitatId": "T",
  "Habitats": [
    {"Id": "T", "NameLocKey": "id_habitat_Greenhouse", "NextHabitat": "U", "Sets": [
      {"Actions": [{"Id": "a1", "Cost": 4}, {"Id": "a2", "Cost": 5}, {"Id": "a3", "Cost": 1, "required": ["a1"]}]},
      {"Actions": [{"Id": "b1", "Cost": 4}]}]},
    {"Id": "U", "NameLocKey": "id_habitat_Pond", "Sets": [{"Actions": [{"Id": "u1", "Cost": 2}]}]},
    {"Id": "Auto", "isAutoBuild": true, "Sets": [{"Actions": [{"Id": "x1", "Cost": 1}]}]}]
})";

// (T, then U.)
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

class HabitatViewsTest : public LevelStartTest {
 protected:
  // The main menu answers its port as in the game.
  Ports::Testing::ScopedPort<Ports::IMainMenu> mainMenuPort{std::make_shared<Harrowind::TQV::MainMenuService>()};
  HabitatViewsTest() {
    UseOfflineTestAccount<HabitatAccount>(habitats, account);
    UseSessionHabitats(kTuning, {"T", "U", "Auto"});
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
  ~HabitatViewsTest() override {
    completions.Dispose();
    upgrades.Dispose();
    HabitatTuning::SetSessionAsset(nullptr);
    SupportedContent::SetSessionAsset(nullptr);
  }
  HabitatProgress& Progress() { return hub->playerData->HabitatProgress; }
  int32_t Stars() const { return hub->playerData->GetCurrencyValue(PlayerData::CURRENCY_ST); }
  void SetStars(int32_t stars) { hub->playerData->SetCurrencyData(PlayerData::CURRENCY_ST, stars, 0, 0, 0); }
  // The map shows its habitat: the view presents the current set, one icon after the other.
  void HabitatShown() {
    Rx::MessageBroker::Default().Publish(HabitatProgress::HabitatInitializedEvent{"T"});
    runtime.RunFrames(1);
    runtime.AdvanceTime(1.0);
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

}  // namespace Harrowind::TQV::Testing
