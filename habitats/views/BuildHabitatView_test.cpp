/*
 * Plays the build screen through purchases, failed saves and repeated loads, then checks the icons
 * shown, the star balance, the saved records and the events raised. Each test shows a habitat
 * through the shared fixture, acts on it and moves the runtime's clock by hand, because icons and
 * popups arrive after delays. The progress record and the save replies are set before the habitat
 * is shown, since the screen builds its icons from them. Tests that loop over cases clear that
 * shared state at the start of each pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "habitats/views/EpisodePopups.h"
#include "habitats/views/testing/HabitatViewsTestSupport.h"

namespace Harrowind::TQV::Testing {
namespace {

using BuildHabitatViewTest = HabitatViewsTest;

TEST_F(BuildHabitatViewTest, TasksAppearAsTheirPrerequisitesAndSetsAreBuilt) {
  HabitatShown();
  EXPECT_EQ(Icons(), (std::vector<std::string>{"a1", "a2"}));  // a3 waits for a1
  Buy("a1");
  EXPECT_NE(view->FindDecorationView("a3"), nullptr) << "made with the build of its prerequisite";
  runtime.AdvanceTime(1.5);  // the hidden a2 comes back with it
  EXPECT_EQ(Icons(), (std::vector<std::string>{"a2", "a3"}));
  // The price of a1 is 4, so the balance was 10 before this purchase; a2 and a3 together use up
  // the remaining 6.
  EXPECT_EQ(Stars(), 6);
  ASSERT_EQ(habitats->saves.size(), 1u);
  EXPECT_EQ(habitats->saves[0].Stars, 6);
  EXPECT_EQ(habitats->saves[0].Level, 7);
  EXPECT_EQ(habitats->saves[0].Progress["Habitats"]["T"]["as"]["a1"], 4);
  EXPECT_EQ(upgraded, 1);

  Buy("a3");
  Buy("a2");
  EXPECT_EQ(Stars(), 0);
  EXPECT_EQ(Progress().GetHabitatProgress("T")->SetsCompleted, 1);
  // The two steps straddle the one-second delay: nothing at 0.9 seconds, the next set's icon by
  // 1.1.
  runtime.AdvanceTime(0.9);
  EXPECT_TRUE(Icons().empty()) << "the next set comes a second later";
  runtime.AdvanceTime(0.2);
  runtime.RunFrames(1);
  EXPECT_EQ(Icons(), std::vector<std::string>{"b1"});
  // Finishing a set is not finishing the habitat: b1 is still unbuilt, so no completion is
  // counted.
  EXPECT_EQ(completed, 0);
}

TEST_F(BuildHabitatViewTest, TheLastTaskCompletesTheHabitatAndCelebrates) {
  // The record starts with the first set done, which leaves b1 as the last action, so one purchase
  // finishes the habitat.
  auto& record = Progress().Habitats["T"];
  record.SetsCompleted = 1;
  for (const char* id : {"a1", "a2", "a3"}) record.AddCompleted(id);
  HabitatShown();
  LogLines log;
  // The counter is compared with its value before the purchase, because the last task must raise
  // the completion event and not an upgrade event as well.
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
  // Closing is delayed, so the completion line is still absent 0.3 seconds after the call and is
  // there once another 0.15 have passed.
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
  // The cases sit on both sides of the price of 4: exactly 4 stars buys and leaves 0, while 3 buys
  // nothing and stays 3.
  for (const Case c : {Case{4, true}, Case{3, false}}) {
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
  // This habitat must leave the view map itself empty, not just hide its icons.
  Progress().CurrentHabitat = "Auto";
  HabitatShown();
  EXPECT_TRUE(view->GetDecorationViews().empty());
}

TEST_F(BuildHabitatViewTest, AStoredActionTheTuningLacksStaysAndIsLogged) {
  // The unknown id must neither block the real tasks nor be dropped from the record, where it is
  // still found after the load.
  Progress().Habitats["T"].AddCompleted("gone");
  LogLines log;
  HabitatShown();
  EXPECT_EQ(Icons(), (std::vector<std::string>{"a1", "a2"}));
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
    // The price is gone in both cases right after the failed save (5 - 4 = 1); only a successful
    // re-read returns it.
    EXPECT_EQ(Stars(), 1) << c.name;
    ASSERT_EQ(habitats->errorPopups.size(), c.popup ? 1u : 0u) << c.name;
    if (!c.popup) {
      EXPECT_EQ(Progress().GetHabitatProgress("T")->ActionsCompleted.size(), 1u) << "the local progress stands";
      continue;
    }
    // The backend still has nothing built.
    habitats->readOnly.Data["HabitatProgress"].Value = R"({"T": {"sc": 0}})";
    habitats->readOnly.Data["CurrentHabitat"].Value = "T";
    // Running the stored callback stands for the player answering the error popup; it starts the
    // re-read, which replaces the local progress and brings the stars from 1 back to 5.
    habitats->errorPopups[0]();
    runtime.RunFrames(1);
    EXPECT_EQ(habitats->reads, 1);
    EXPECT_TRUE(Progress().GetHabitatProgress("T")->ActionsCompleted.empty());
    EXPECT_EQ(Stars(), 5) << "the price comes back";
    runtime.AdvanceTime(1.0);
    EXPECT_EQ(Icons(), (std::vector<std::string>{"a1", "a2"}));
  }
}

TEST_F(BuildHabitatViewTest, EveryHabitatLoadWiresTheCloseButtonOnce) {
  int closes = 0;
  auto heard = Rx::MessageBroker::Default().Receive<BuildHabitatViewEvents::CloseEvent>().Subscribe(
      [&](const BuildHabitatViewEvents::CloseEvent&) { ++closes; });
  // If each load added its own listener, one press would later count three closes.
  for (int i = 0; i < 3; ++i) HabitatShown();
  runtime.AdvanceTime(1.0);
  view->FindDecorationView("a1")->expandButton->onClick.Invoke();
  // Reset here so that only the press below is counted.
  closes = 0;
  view->CloseTaskButton->onClick.Invoke();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(view->FindDecorationView("a1")->IsExpanded());
  // The broker is shared and the handler holds a reference to a local counter, so the subscription
  // must end before the test returns.
  heard.Dispose();
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
