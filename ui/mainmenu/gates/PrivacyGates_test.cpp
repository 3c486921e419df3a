/*
 * Drives the real gate templates through simulated frames and taps, then reads the results back
 * from PlayerPrefs, the recorded URLs and the objects' active state. The fixture supplies a
 * canvas, a level history manager and a URL opener that only records. Tests activate a gate and
 * run two frames, so that its Start has bound the listeners, before they tap or type; FinishClose
 * then carries a closing popup past its clip. The loops destroy their gates after each case to
 * keep the next one independent.
 */
#include "ui/mainmenu/gates/PrivacyGates.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/actions/ActionNode.h"
#include "foundation/actions/Starters.h"
#include "matchthree/mechanics/history/LevelHistoryManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "session/account/AccountService.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"
#include "ui/mainmenu/gates/GateTemplates.h"

namespace Harrowind::TQV::Testing {
namespace {

// A graph's node that only counts its runs.
class CountingNode : public ActionBehaviour::ActionNode {
 public:
  int runs = 0;
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<CountingNode>(*this); }

 protected:
  ActionBehaviour::ActionState OnUpdate() override {
    // Reports Success at once, so the node finishes in the update that counted it.
    ++runs;
    return ActionBehaviour::ActionState::Success;
  }
};

class PrivacyGatesTest : public LevelStartTest {
 protected:
  PrivacyGatesTest() {
    canvas = Engine::CreateUiObject("Canvas");
    canvas->gameObject()->AddComponent<Engine::Canvas>();
    // Closing a popup resets the level histories, so a manager has to exist even in tests that do
    // not look at the records.
    histories = Engine::GameObject::Create("LevelHistories")->AddComponent<LevelHistoryManager>();
    opened = std::make_shared<std::vector<std::string>>();
    // The opener holds its own share of the list, so the list lives as long as either the opener
    // or the fixture does.
    Engine::Application::SetURLOpener([list = opened](const std::string& url) { list->push_back(url); });
  }
  ~PrivacyGatesTest() override {
    Engine::Application::SetURLOpener(nullptr);
    // PlayerPrefs outlive a single test, so each key the tests write is removed here; a leftover
    // "policy" of 1 would make a later gate skip its popup.
    for (const char* key : {"policy", "KidsSafeEnabled", "PlayFabMasterAccount", "web-site"}) Engine::PlayerPrefs::DeleteKey(key);
  }

  // A history with one record, so that a reset shows.
  void FillHistory() {
    histories->GetLevelHistory(EventSystem::TQVEventType::None).list.push_back(std::make_shared<LevelHistory::Record>());
  }
  size_t HistoryRecords() { return histories->GetLevelHistory(EventSystem::TQVEventType::None).list.size(); }

  // Runs the close clip to its end.
  void FinishClose() { runtime.AdvanceTime(1.5); }

  // Returns the popup after its Start has run: only then does typing reach TextChanged and is the
  // confirm button hidden.
  AgeVerificationPopup* ShowAge() {
    Engine::GameObject* object = GateTemplates::BuildAgePopup(canvas);
    object->SetActive(true);
    runtime.RunFrames(2);
    return object->GetComponent<AgeVerificationPopup>();
  }

  Engine::RectTransform* canvas = nullptr;
  LevelHistoryManager* histories = nullptr;
  std::shared_ptr<std::vector<std::string>> opened;
};

TEST_F(PrivacyGatesTest, PolicyMenuStartsTheGraphOnlyWhenConsentIsStoredAsOne) {
  struct Case {
    std::optional<int32_t> stored;
    bool startsAtOnce;
  };
  // 2 and 0 show that the key must equal 1 and not merely be present or non-zero.
  for (const Case& c : {Case{std::nullopt, false}, Case{2, false}, Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    Engine::PlayerPrefs::DeleteKey("policy");
    if (c.stored) Engine::PlayerPrefs::SetInt("policy", *c.stored);
    Engine::GameObject* popup = GateTemplates::BuildConsentPopup(canvas);
    auto* graph = Engine::GameObject::Create("Graph");
    auto* node = graph->AddComponent<CountingNode>();
    graph->AddComponent<ActionBehaviour::ActionStarter>()->Node = node;
    auto* gate = Engine::GameObject::Create("PolicyMenu")->AddComponent<PolicyMenu>();
    gate->GDPRPopup = popup;
    // The gate shares the popup's accept button, so one tap has two effects: the gate stores the
    // consent and starts the graph, and the popup begins to close.
    gate->acceptButton = popup->GetComponent<GDPRPopup>()->acceptButton;
    runtime.RunFrames(2);
    EXPECT_EQ(node->runs > 0, c.startsAtOnce);
    EXPECT_EQ(popup->activeSelf(), !c.startsAtOnce);
    if (!c.startsAtOnce) {
      TapOn(gate->acceptButton.get());
      runtime.RunFrames(2);
      EXPECT_EQ(Engine::PlayerPrefs::GetInt("policy", 0), 1);
      EXPECT_GT(node->runs, 0);
      // The graph already runs while the popup is still closing; the popup is hidden only once the
      // clip has ended.
      FinishClose();
      EXPECT_FALSE(popup->activeSelf());
    }
    // LoadGame takes whichever ActionStarter it finds, so a graph left from one case could be
    // started in place of the next one's.
    Engine::Object::Destroy(graph);
    Engine::Object::Destroy(gate->gameObject());
    Engine::Object::Destroy(popup);
    // Gives the destroyed objects a frame to go before the next case builds its own.
    runtime.RunFrames(1);
  }
}

TEST_F(PrivacyGatesTest, ConsentLinksOpenTheTwoPagesOfTheWebSite) {
  // A stored address replaces the built-in one, so the expected URLs do not depend on the default.
  Engine::PlayerPrefs::SetString("web-site", "https://example.test");
  Engine::GameObject* object = GateTemplates::BuildConsentPopup(canvas);
  object->SetActive(true);
  runtime.RunFrames(2);
  auto* popup = object->GetComponent<GDPRPopup>();
  TapOn(popup->termsofServiceButton.get());
  TapOn(popup->privacyPolicyButton.get());
  EXPECT_EQ(*opened, (std::vector<std::string>{"https://example.test/termsofservice", "https://example.test/privacy-policy-2"}));
  // Reading a page is not an answer: the popup stays up after both links.
  EXPECT_TRUE(object->activeSelf());
}

// While a gate opens, its buttons lie on its panel, where they will rest: none stands out of the
// panel, and none moves from under a finger pressed on it as the gate appears.
TEST_F(PrivacyGatesTest, WhileEitherGateOpensItsButtonsStayOnItsPanelWhereTheyRest) {
  for (Engine::GameObject* gate : {GateTemplates::BuildConsentPopup(canvas), GateTemplates::BuildAgePopup(canvas)}) {
    SCOPED_TRACE(gate->name);
    const auto* panel = static_cast<const Engine::RectTransform*>(gate->transform()->Find("Content/Panel"));
    ASSERT_NE(panel, nullptr);
    // Checks each button against the panel and returns the rectangles in hierarchy order, so that
    // two calls can be compared index by index.
    const auto places = [&] {
      std::vector<Engine::Rect> rects;
      const Engine::Rect face = Engine::RectTransformUtility::ScreenRect(panel, nullptr);
      // True includes inactive buttons. The age popup's confirm button is hidden at this point and
      // would otherwise go unchecked.
      for (const Engine::Button* button : gate->GetComponentsInChildren<Engine::Button>(true)) {
        // The frame's own close button is switched off in both gates, so its place does not
        // matter.
        if (button->gameObject()->name == "CloseButton") continue;
        const Engine::Rect rect =
            Engine::RectTransformUtility::ScreenRect(static_cast<const Engine::RectTransform*>(button->transform()), nullptr);
        // With both opposite corners inside the panel, the whole rectangle is inside.
        EXPECT_TRUE(face.Contains({rect.x, rect.y}) && face.Contains({rect.x + rect.width, rect.y + rect.height}))
            << button->gameObject()->name << " stands out of the panel";
        rects.push_back(rect);
      }
      return rects;
    };
    gate->SetActive(true);
    runtime.RunFrames(2);
    // Taken two frames after activation, while the gate is still opening, and compared with the
    // places one second later.
    const std::vector<Engine::Rect> opening = places();
    runtime.AdvanceTime(1.0);
    const std::vector<Engine::Rect> shown = places();
    // An assertion rather than an expectation, because the loop below indexes both lists by the
    // length of one.
    ASSERT_EQ(opening.size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_NEAR(opening[i].x, shown[i].x, 0.5f);
      EXPECT_NEAR(opening[i].y, shown[i].y, 0.5f);
      EXPECT_NEAR(opening[i].width, shown[i].width, 0.5f);
    }
    Engine::Object::Destroy(gate);
    runtime.RunFrames(1);
  }
}

TEST_F(PrivacyGatesTest, AgeAnswerSetsKidSafeModeFromThirteenDown) {
  struct Case {
    std::string typed;
    bool confirmable;
    int32_t kidSafe;
  };
  // 13 and 14 lie on either side of the limit. Empty text cannot be confirmed, yet closing on it
  // still stores 1, because it counts as age 0.
  for (const Case& c : {Case{"13", true, 1}, Case{"14", true, 0}, Case{"0", true, 1}, Case{"99", true, 0}, Case{"", false, 1}}) {
    SCOPED_TRACE(c.typed);
    Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
    AgeVerificationPopup* popup = ShowAge();
    EXPECT_FALSE(popup->quitButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->disabledButton->gameObject()->activeSelf());
    popup->AgeInput->SetText(c.typed);
    // No frame runs after SetText, so the buttons must have swapped within the call itself.
    EXPECT_EQ(popup->quitButton->gameObject()->activeSelf(), c.confirmable);
    EXPECT_EQ(popup->disabledButton->gameObject()->activeSelf(), !c.confirmable);
    // Called directly and not through a tap, since the confirm button is hidden in the empty case.
    popup->CloseAnimation();
    // The key was deleted above and the fallback is -1, so a popup that stored nothing would fail
    // here instead of passing as 0 or 1.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("KidsSafeEnabled", -1), c.kidSafe);
    FinishClose();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    Engine::Object::Destroy(popup->gameObject());
    runtime.RunFrames(1);
  }
  // Only whole numbers and three characters go into the entry.
  AgeVerificationPopup* popup = ShowAge();
  EXPECT_EQ(popup->AgeInput->contentType, Engine::InputField::ContentType::IntegerNumber);
  EXPECT_EQ(popup->AgeInput->characterLimit(), 3);
}

TEST_F(PrivacyGatesTest, AgeByBirthMonthIsGrownUpOnlyPastSixteenYearsOfDays) {
  // The first of a month some days before today.
  const auto monthDaysAgo = [](int32_t days) {
    const System::DateTime date = System::DateTime::Today() - System::TimeSpan::FromDays(days);
    // Going back to the first adds up to 30 days: 5900 becomes 5900 to 5930 and 5700 becomes 5700
    // to 5730. Both stay clear of the 5840 limit whatever day the test runs on.
    return System::DateTime(date.Year(), date.Month(), 1);
  };
  for (const auto& [born, kidSafe] : {std::pair{monthDaysAgo(5900), 0}, std::pair{monthDaysAgo(5700), 1}}) {
    Engine::GameObject* object = Engine::GameObject::Create("AgeByDate");
    // Put together by hand without an AgeInput, which leads CloseAnimation to the dropdowns. It
    // has no animator either, so it closes at once and needs no FinishClose.
    auto* popup = object->AddComponent<AgeVerificationPopup>();
    Engine::RectTransform* month = Engine::CreateUiObject("Month", canvas);
    Engine::RectTransform* year = Engine::CreateUiObject("Year", canvas);
    popup->MonthDropDown = month->gameObject()->AddComponent<Engine::Dropdown>();
    popup->YearDropDown = year->gameObject()->AddComponent<Engine::Dropdown>();
    popup->MonthDropDown->AddOptions({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
    // The year list has a single entry, so the month is the only choice the test has to set;
    // months are picked from 0, hence the minus one.
    popup->YearDropDown->AddOptions({std::to_string(born.Year())});
    popup->MonthDropDown->SetValue(born.Month() - 1);
    const int32_t days = static_cast<int32_t>((System::DateTime::Today() - born).TotalDays());
    SCOPED_TRACE(days);
    popup->CloseAnimation();
    // The first check recomputes the rule from the actual number of days, the second pins the
    // expected flag, so the two birth dates cannot both drift to the same side unnoticed.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("KidsSafeEnabled", -1), days > 5840 ? 0 : 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("KidsSafeEnabled", -1), kidSafe);
  }
}

TEST_F(PrivacyGatesTest, ClosingEitherPopupResetsTheLevelHistoriesUnanswered) {
  Engine::GameObject* consent = GateTemplates::BuildConsentPopup(canvas);
  consent->SetActive(true);
  runtime.RunFrames(2);
  // Filled after the popup has opened, so an empty history at the end is the work of closing and
  // not of showing.
  FillHistory();
  consent->GetComponent<GDPRPopup>()->CloseAnimation();
  FinishClose();
  EXPECT_FALSE(consent->activeSelf());
  EXPECT_EQ(HistoryRecords(), 0u);

  AgeVerificationPopup* age = ShowAge();
  FillHistory();
  age->CloseAnimation();
  FinishClose();
  EXPECT_EQ(HistoryRecords(), 0u);
  // Shown again, it opens as before.
  age->gameObject()->SetActive(true);
  runtime.RunFrames(2);
  EXPECT_TRUE(age->gameObject()->activeSelf());
}

TEST_F(PrivacyGatesTest, KidSafeModeNeedsNoLinkedAccountWhileTheDailyBonusReadsTheStoredFlag) {
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  EXPECT_TRUE(AccountService::KidSafeActive());
  // The flag stays at 1; adding a master account alone turns KidSafeActive off, while the daily
  // bonus below remains disabled.
  Engine::PlayerPrefs::SetString("PlayFabMasterAccount", "master");
  EXPECT_FALSE(AccountService::KidSafeActive());
  hub->playerData->dailyBonus = {{"NextDayTime", 0}};
  EXPECT_FALSE(hub->playerData->IsDailyBonusEnabled());
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
