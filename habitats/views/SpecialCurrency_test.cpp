/*
 * Drives the component through a built area button: activating the button's object runs OnEnable,
 * which publishes, and the fixture's broker subscription stores each message as a code and total
 * pair. The lagoon subclass answers its reward at once, so level wins can be counted without a
 * popup. The broker and the habitat manager are shared across tests, so the fixture drops its
 * subscription and clears the manager at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "events/kinds/TQVSeasonalEvent.h"
#include "events/kinds/testing/EventKindsTestSupport.h"
#include "records/events/EventKeys.h"
#include "models/habitats/HabitatManager.h"
#include "habitats/views/AreaButton.h"
#include "habitats/views/HabitatViewTemplates.h"
#include "habitats/views/SpecialCurrency.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/UpdatedCurrency.h"

namespace Harrowind::TQV {
namespace {

using EventSystem::TQVEventType;

// The lagoon with its popups and bundle rewards left out.
class QuietLagoon : public EventSystem::TQVDwimbleLagoon {
 protected:
  void OpenPopup(const std::string&, std::shared_ptr<ArgBundle>) override {}
  // Calls back inside the call itself with no value, so code waiting for the reward carries on at
  // once.
  void StartBundleReward(std::shared_ptr<ArgBundle>, std::shared_ptr<Bundle>,
                         RewardHelper::Received onReceived) override {
    onReceived(std::nullopt);
  }
};

class SpecialCurrencyTest : public EventSystem::Testing::EventKindsTest {
 protected:
  SpecialCurrencyTest() {
    Rx::MessageBroker::Default().Receive<UpdatedCurrency>().Subscribe([this](const UpdatedCurrency& update) {
      published.emplace_back(update.code, update.total);
    }).AddTo(subscriptions);
  }
  ~SpecialCurrencyTest() override {
    // The callback writes to published, which is declared after subscriptions and therefore
    // destroyed first; disposing here keeps a late message from reaching a dead vector.
    subscriptions.Dispose();
    HabitatManager::Instance().Clear();
  }

  Rx::CompositeDisposable subscriptions;
  std::vector<std::pair<std::string, int32_t>> published;
};

// The area button carries the lagoon's currency: each time it is shown the headers hear the
// lagoon's count; with no lagoon running it tells them nothing.
TEST_F(SpecialCurrencyTest, TheAreaButtonPushesTheLagoonCountEachTimeItShows) {
  Engine::GameObject* menu = Engine::GameObject::Create("Menu");
  AreaButton* none = HabitatViewTemplates::BuildAreaButton(menu->transform());
  // Without this check the silence below would prove nothing, as a button lacking the component is
  // silent too.
  ASSERT_NE(none->GetComponent<SpecialCurrency>(), nullptr);
  EXPECT_TRUE(published.empty()) << "no lagoon, nothing pushed";

  EventSystem::Testing::PutSchedule("[" + EventSystem::Testing::ScheduleRow(121, "DwimbleLagoon", false) + "]");
  PutTables({{"DecorationRewardList", R"([{"RewardId": "EventReward_Hammer", "idx": 0, "step": 0},
      {"RewardId": "EventReward_Final", "idx": 1, "step": 10}])"},
             {"SpecialLevels", R"([{"eventType": "DwimbleLagoon", "steps": 10,
      "levels": ["1","2","3","4","5","6","7","8","9","10"]}])"}});
  auto* lagoon = root->AddComponent<QuietLagoon>();
  lagoon->eventType = TQVEventType::DwimbleLagoon;
  lagoon->eventHabitat.Id = "Lagoon";
  lagoon->eventHabitat.GroupId = "DwimbleLagoon";
  handler->Loaders.push_back(lagoon);
  Start();
  ASSERT_TRUE(lagoon->ActivateEvent(false));
  ArgBundle won;
  won.PutInt("Seasonal_coins", 1);
  // The one bundle is passed three times with 1 coin each, so the count goes from 0 to 3.
  for (int i = 0; i < 3; ++i) lagoon->OnLevelComplete(&won);
  ASSERT_EQ(lagoon->CurrentCount(), 3);

  // Drops whatever activation and the wins published, so the single entry expected below can only
  // come from showing the button again.
  published.clear();
  none->gameObject()->SetActive(false);
  EXPECT_TRUE(published.empty());
  none->gameObject()->SetActive(true);
  EXPECT_EQ(published, (std::vector<std::pair<std::string, int32_t>>{{"PK", 3}}));
  // published still holds the entry from the second showing, so this button's push makes two.
  AreaButton* another = HabitatViewTemplates::BuildAreaButton(menu->transform());
  EXPECT_EQ(published.size(), 2u) << "a new button pushes when it first shows";
  // The type is read at each showing, so changing it on a built button takes effect the next time
  // it is enabled.
  another->GetComponent<SpecialCurrency>()->eventType = TQVEventType::DudavOrur;
  published.clear();
  another->gameObject()->SetActive(false);
  another->gameObject()->SetActive(true);
  EXPECT_TRUE(published.empty()) << "only the lagoon's type pushes";
}

}  // namespace
}  // namespace Harrowind::TQV
