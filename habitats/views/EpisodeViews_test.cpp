/*
 * Runs the episode popups, the area button and the habitat list through a real popup manager and
 * message broker, with frames and time driven by hand. The fixtures build on each other:
 * EpisodeViewsTest opens popups and the menu, AreaButtonTest and HabitatListTest add a progression
 * order and a view, and HabitatDownloadTest adds a content server with its own downloader. Tests
 * change the shared player progress first and build the view afterwards, because the views read it
 * while they are built. Clicks are raised with onClick.Invoke, and frames or seconds are then
 * advanced until the effect can be seen.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "backend/loader/ContentDownloadsService.h"
#include "backend/loader/RemoteContentDownloader.h"
#include "backend/loader/RemoteContentFetch.h"
#include "events/screens/HabitatActionTab.h"
#include "foundation/assets/AddressablesKeyContainer.h"
#include "habitats/views/AreaButton.h"
#include "habitats/views/EpisodePopups.h"
#include "habitats/views/HabitatListView.h"
#include "habitats/views/testing/HabitatViewsTestSupport.h"
#include "platform/engine/assets/Addressables.h"
#include "platform/engine/ui/Canvas.h"
#include "session/ports/testing/ScopedPort.h"
#include "testing/backend/ContentTestServer.h"
#include "tuning/habitats/HabitatList.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/MainMenuTemplates.h"

namespace Harrowind::TQV::Testing {
namespace {

// Ten actions, the first three built.
Habitat TenActions(HabitatProgress& progress) {
  // Two sets of five give ids t0 to t9, each costing 2. With t0, t1 and t2 recorded as built, the
  // share is 3 of 10, which is the 0.3 and "3/10" expected of the progress popup.
  Habitat habitat;
  habitat.Id = "Ten";
  for (int s = 0; s < 2; ++s) {
    Habitat::HabitatSet set;
    for (int a = 0; a < 5; ++a) set.Actions.push_back({"t" + std::to_string(s * 5 + a), 2, std::nullopt});
    habitat.Sets.push_back(set);
  }
  for (const char* id : {"t0", "t1", "t2"}) progress.Habitats["Ten"].AddCompleted(id);
  return habitat;
}

class EpisodeViewsTest : public HabitatViewsTest {
 protected:
  template <typename T>
  T* Top() {
    // Null when nothing is open or when the top popup is of another type, so callers assert on the
    // result before using it.
    return dynamic_cast<T*>(manager->getTopMostPopup(false));
  }
  // Uses the same three argument keys as a click on the current card in the habitat list. The
  // offered tasks are passed in by the caller, so they need not agree with the recorded progress.
  EpisodeProgress* OpenProgress(const Habitat& habitat, const std::vector<Habitat::HabitatAction>& offered) {
    auto args = std::make_shared<ArgBundle>();
    args->PutString("title", "Ten");
    args->PutObject("actionItems", offered);
    args->PutObject("habitat", habitat);
    manager->ShowPopup("Harrowind.TQV.EpisodeProgress", nullptr, args, false);
    runtime.RunFrames(2);
    return Top<EpisodeProgress>();
  }
  // Counts active entries rather than the vector's size, since a tab object can be present but
  // hidden.
  static int ShownTabs(const EpisodeProgress& popup) {
    int n = 0;
    for (const auto& tab : popup.tabPrefabs) n += tab && tab->activeSelf() ? 1 : 0;
    return n;
  }
  MainMenuPopup* BuildMenu() {
    auto* canvas = Engine::CreateUiObject("MenuCanvas");
    canvas->gameObject()->AddComponent<Engine::Canvas>();
    MainMenuPopup* menu = MainMenuTemplates::Build(canvas);
    hub->playerData->SetLives(5);
    runtime.RunFrames(2);
    return menu;
  }
};

TEST_F(EpisodeViewsTest, TheProgressPopupShowsTheBuiltShareAndOneTabPerOfferedTask) {
  const Habitat habitat = TenActions(Progress());
  struct Case {
    std::vector<Habitat::HabitatAction> offered;
    int tabs;
  };
  // The second case offers nothing and still expects 0.3 and "3/10": the share comes from the
  // habitat and its record, not from the number of tabs.
  for (const Case& c : {Case{{habitat.Sets[0].Actions[3], habitat.Sets[0].Actions[4]}, 2}, Case{{}, 0}}) {
    EpisodeProgress* popup = OpenProgress(habitat, c.offered);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ShownTabs(*popup), c.tabs);
    EXPECT_FLOAT_EQ(popup->progressBar->Percentage(), 0.3f);
    EXPECT_EQ(popup->progressBar->info->text, "3/10");
    if (c.tabs > 0) {
      auto* tab = popup->tabPrefabs[0]->GetComponent<HabitatActionTab>();
      EXPECT_EQ(tab->title->text, "t3");  // no map: the id
      EXPECT_EQ(tab->cost->text, "2");
    }
    // Closed before the next round, so that Top cannot find the popup of the previous case.
    manager->dismissTopMostPopup();
    runtime.RunFrames(2);
  }
}

TEST_F(EpisodeViewsTest, ChoosingATabFadesClosesAndBuysThatTask) {
  HabitatShown();
  const Habitat* habitat = TuningData::Instance().HabitatList()->GetHabitat("T");
  EpisodeProgress* popup = OpenProgress(*habitat, {habitat->Sets[0].Actions[1]});
  ASSERT_NE(popup, nullptr);
  // Presses the only offered tab, the second action of the first set, which is recorded as "a2"
  // once bought.
  popup->tabPrefabs[0]->GetComponent<HabitatActionTab>()->doitButton->onClick.Invoke();
  // The fade lasts 0.7 seconds. At 0.6 nothing has been paid and the popup is still partly
  // visible; the next 0.2 passes the end of the fade, and the purchase takes the stars from 10 to
  // 5.
  runtime.AdvanceTime(0.6);
  EXPECT_EQ(Stars(), 10) << "the fade first";
  EXPECT_GT(popup->canvasGroup->alpha, 0.0f);
  runtime.AdvanceTime(0.2);
  runtime.RunFrames(1);
  EXPECT_EQ(Stars(), 5);
  EXPECT_EQ(Progress().GetHabitatProgress("T")->ActionsCompleted, std::vector<std::string>{"a2"});
  runtime.AdvanceTime(1.0);
  EXPECT_FALSE(Open("Harrowind.TQV.EpisodeProgress"));
}

TEST_F(EpisodeViewsTest, TheEpisodeCompletePopupCallsOnCloseAsItsCloseStarts) {
  int closes = 0;
  auto args = std::make_shared<ArgBundle>();
  // The listener captures the counter by reference, which is sound here because the popup is
  // closed before the test body ends.
  args->PutListner("OnClose", [&](const ArgBundle&) { ++closes; });
  manager->ShowPopup("Harrowind.TQV.EpisodeCompletePopup", nullptr, args, false);
  runtime.RunFrames(2);
  auto* popup = Top<EpisodeCompletePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->closeButton->gameObject()->activeSelf());
  // The close button waits for the 0.2 second open delay and then its own 1.0 second delay, 1.2 in
  // all, so it is hidden at first and shown by 1.3.
  runtime.AdvanceTime(1.3);
  EXPECT_TRUE(popup->closeButton->gameObject()->activeSelf());
  // 0.3 seconds into the close, OnClose has already been called while the popup is still open. The
  // second call to CloseAnimation must neither call the listener again nor keep the popup from
  // closing.
  popup->CloseAnimation();
  runtime.AdvanceTime(0.3);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(Open("Harrowind.TQV.EpisodeCompletePopup")) << "before its close animation ends";
  popup->CloseAnimation();
  runtime.AdvanceTime(1.0);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(Open("Harrowind.TQV.EpisodeCompletePopup"));
}

TEST_F(EpisodeViewsTest, EarnStarsContinueClosesAndPressesPlayFromEitherOpener) {
  MainMenuPopup* menu = BuildMenu();
  ASSERT_NE(menu, nullptr);
  // The popup is opened once directly and once through the menu's star button. Continue has to
  // reach the level start popup both ways, so it must not depend on arguments from one opener.
  for (const bool fromStarButton : {false, true}) {
    if (fromStarButton) menu->addStarsButton->onClick.Invoke();
    else manager->ShowPopup("Harrowind.TQV.EarnStarsPopup", nullptr, nullptr, false);
    runtime.RunFrames(2);
    auto* popup = Top<EarnStarsPopup>();
    ASSERT_NE(popup, nullptr) << fromStarButton;
    runtime.AdvanceTime(0.5);
    popup->ContinueButton->onClick.Invoke();
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(2);
    EXPECT_FALSE(Open("Harrowind.TQV.EarnStarsPopup")) << fromStarButton;
    EXPECT_TRUE(Open("Harrowind.TQV.LevelStartPopup")) << fromStarButton;
    // Clears the level start popup as well, otherwise the second round would begin with it still
    // open.
    manager->dismissAllOpenPopups();
    runtime.RunFrames(2);
  }
}

class AreaButtonTest : public EpisodeViewsTest {
 protected:
  // The order is set before the button is built. T comes first in it, which is why the title is
  // later expected to end in " 1".
  AreaButtonTest() {
    Progress().ProgressionOrder = {*TuningData::Instance().HabitatList()->GetHabitat("T"),
                                   *TuningData::Instance().HabitatList()->GetHabitat("U")};
    area = HabitatViewTemplates::BuildAreaButton(MakeCanvas("Menu")->transform());
    runtime.RunFrames(1);
  }
  void Refresh() {
    // The button is refreshed by message, so a test can change stars or progress and then ask for
    // one redraw.
    Rx::MessageBroker::Default().Publish(AreaButtonEvents::UpdateAreaButton{});
    runtime.RunFrames(1);
  }
  bool Badge() const { return area->notification->activeSelf(); }
  AreaButton* area = nullptr;
};

TEST_F(AreaButtonTest, TheBadgeCountsTheOfferedTasksEachAffordable) {
  // Indexing the map inserts an empty record for T, so the habitat counts as begun with nothing
  // built.
  Progress().Habitats["T"];
  struct Case {
    int32_t stars;
    int badge;
  };
  // Each task is compared with the whole star balance, not with what is left after the others. a1
  // costs 4 and a2 costs 5: 5 stars give a badge of 2 although both together cost 9, 4 stars give
  // 1, and 3 stars hide the badge.
  for (const Case c : {Case{5, 2}, Case{4, 1}, Case{3, 0}}) {
    SetStars(c.stars);
    Refresh();
    EXPECT_EQ(Badge(), c.badge > 0) << c.stars;
    if (c.badge > 0) {
      EXPECT_EQ(area->notificationText->text, std::to_string(c.badge)) << c.stars;
    }
  }
  EXPECT_EQ(area->progressText->text, "0/4");
  EXPECT_EQ(area->title->text.substr(area->title->text.size() - 2), " 1");
}

TEST_F(AreaButtonTest, AFinishedHabitatOrAPlayerPastTheCapGetsTheCompletedButton) {
  Progress().Habitats["T"].AddCompleted("a1");
  Refresh();
  EXPECT_TRUE(area->areaButton->gameObject()->activeSelf());
  EXPECT_EQ(area->progressText->text, "1/4");
  // A copy of the shared content is changed, so the shared object keeps its own cap. The lambda
  // holds the copy by shared pointer, which keeps it alive after this test body ends.
  auto content = std::make_shared<SupportedContent>(*SupportedContent::Shared());
  content->LevelCap = 5;
  SupportedContent::SetSessionAsset([content] { return content; });
  // The tuning data gets the same cap of 5, while its level list runs to 40. The sixth level
  // therefore exists as data but lies past the cap.
  TuningData::Instance().Load(TitleDataMap{{"TitleConstants", R"({"LevelCap": 5})"},
                                           {"LevelList", GeneratedLevelList(40, {})},
                                           {"BoosterList", detail::ReadData("Tuning/json/BoosterList")}},
                              true);
  SelectLevel(5);  // level 6
  Refresh();
  EXPECT_FALSE(area->areaButton->gameObject()->activeSelf());
  EXPECT_TRUE(area->areaCompltedButton->activeSelf());
  EXPECT_FALSE(Badge());
}

class HabitatListTest : public EpisodeViewsTest {
 protected:
  HabitatListTest() {
    for (const char* id : {"T", "U"}) Progress().ProgressionOrder.push_back(*TuningData::Instance().HabitatList()->GetHabitat(id));
  }
  // The tilts must be in place before Initialize, which reads them as it creates each card. The
  // two frames afterwards let the start routine get past its one-frame wait.
  HabitatListView* Build(std::vector<float> tilts = {}) {
    list = HabitatViewTemplates::BuildHabitatList(MakeCanvas("Areas")->transform());
    list->zRotationList = std::move(tilts);
    list->Initialize();
    runtime.RunFrames(2);
    return list;
  }
  HabitatListView* list = nullptr;
};

TEST_F(HabitatListTest, TheCurrentHabitatWithoutARecordShowsUnlockedAndCurrent) {
  // With no records at all, T is unlocked only through the rule for the current habitat, while U
  // has nothing to unlock it.
  Progress().Habitats.clear();
  Build();
  HabitatListItemView* current = list->GetItem("T");
  HabitatListItemView* next = list->GetItem("U");
  ASSERT_NE(current, nullptr);
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(current->IsLocked());
  EXPECT_TRUE(current->CurrentContainer->activeSelf());
  EXPECT_FLOAT_EQ(current->progressBar->Percentage(), 0.0f);
  EXPECT_TRUE(next->IsLocked());
  EXPECT_FALSE(next->CurrentContainer->activeSelf());
  // Children run: coming soon, the last habitat, ..., the first.
  EXPECT_EQ(list->habitatListContainer->GetChild(0)->gameObject(), list->comingSoonThumbnail.get());
  EXPECT_EQ(list->habitatListContainer->GetChild(2)->gameObject(), current->gameObject());
}

TEST_F(HabitatListTest, ACompletedHabitatShowsItsViewButtonWhichAsksForItsView) {
  // The completed mark alone gives T its view button; no record of built actions is added here. U
  // becomes the current habitat so that T is no longer it.
  Progress().HabitatsCompleted = {"T"};
  Progress().CurrentHabitat = "U";
  Build();
  HabitatListItemView* done = list->GetItem("T");
  EXPECT_TRUE(done->CompletedContainer->activeSelf());
  EXPECT_TRUE(done->viewButton->gameObject()->activeSelf());
  EXPECT_FALSE(done->CurrentContainer->activeSelf());
  std::string shown;
  auto heard = Rx::MessageBroker::Default().Receive<HabitatListViewEvents::HabitatListShowCompletedHabitat>().Subscribe(
      [&](const auto& e) { shown = e.habitatId; });
  done->viewButton->onClick.Invoke();
  EXPECT_EQ(shown, "T");
  // The broker is shared by the whole process and the handler refers to a local string, so the
  // subscription has to end before the test does.
  heard.Dispose();
}

TEST_F(HabitatListTest, TiltAnglesGoRoundTheCardsInOrder) {
  // The fixture already added T and U, so the order now holds five entries, two of them repeats.
  // Each entry gets its own card, and with the coming soon thumbnail the container has six
  // children.
  for (const char* id : {"Auto", "T", "U"}) Progress().ProgressionOrder.push_back(*TuningData::Instance().HabitatList()->GetHabitat(id));
  Build({1.0f, 2.0f, 3.0f});
  ASSERT_EQ(list->habitatListContainer->childCount(), 6);
  // Read from the last child down to child 1, the cards are in progression order. Five cards over
  // three angles give 1, 2, 3, 1, 2; child 0 is the thumbnail and gets no angle.
  std::vector<float> angles;
  // The first habitat is the last child.
  for (int i = 5; i >= 1; --i) angles.push_back(list->habitatListContainer->GetChild(i)->localEulerAngles().z);
  EXPECT_EQ(angles, (std::vector<float>{1.0f, 2.0f, 3.0f, 1.0f, 2.0f}));
}

TEST_F(HabitatListTest, TheUnlockIsPresentedOnceAndAMissingCardKeepsTheButtonsAlive) {
  Progress().HabitatsCompleted = {"T"};
  Build();
  int unlocked = 0;
  auto heard = Rx::MessageBroker::Default().Receive<HabitatProgress::HabitatUnlockedEvent>().Subscribe(
      [&](const auto&) { ++unlocked; });
  // The repeated call is ignored because U is already the pending habitat. Without that check two
  // routines would run and the unlock could be published twice.
  list->PresentUnlockHabitat("U", "T");
  list->PresentUnlockHabitat("U", "T");
  // Just past the routine's 2 second wait, when the current mark moves from T to U. The next 2
  // seconds leave time for the lock to finish, after which the event is sent and the buttons work
  // again.
  runtime.AdvanceTime(2.1);
  EXPECT_TRUE(list->GetItem("U")->CurrentContainer->activeSelf());
  EXPECT_FALSE(list->GetItem("T")->CurrentContainer->activeSelf());
  runtime.AdvanceTime(2.0);
  runtime.RunFrames(2);
  EXPECT_EQ(unlocked, 1);
  EXPECT_FALSE(list->GetItem("U")->IsLocked());
  EXPECT_TRUE(list->GetItem("U")->itemButton->interactable());
  // Still ignored after the presentation has ended, since the pending id is kept.
  list->PresentUnlockHabitat("U", "T");
  runtime.AdvanceTime(4.0);
  EXPECT_EQ(unlocked, 1);

  // An id without a card takes the early way out of the routine, which must give back the buttons
  // it had just switched off.
  list->PresentUnlockHabitat("Nowhere", "U");
  runtime.RunFrames(2);
  EXPECT_TRUE(list->GetItem("T")->itemButton->interactable());
  EXPECT_TRUE(list->GetItem("U")->itemButton->interactable());
  heard.Dispose();
}

TEST_F(HabitatListTest, ACallbackGivenBeforeTheListStartsRunsOnce) {
  list = HabitatViewTemplates::BuildHabitatList(MakeCanvas("Areas")->transform());
  int calls = 0;
  // Called before the start routine has run, so the callback is stored. It must run once when the
  // list becomes ready, and not again for later scrolls.
  list->ScrollToCurrentHabitatView(0, [&] { ++calls; });
  list->Initialize();
  runtime.RunFrames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(list->isInitialized);
  // Once the list is ready the callback runs inside the call, with no frame in between.
  list->ScrollToCurrentHabitatView(0, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  // Positions outside the container's children are dropped together with their callback, so the
  // count stays at 2.
  list->ScrollToCurrentHabitatView(-1, [&] { ++calls; });
  list->ScrollToCurrentHabitatView(99, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
}

TEST_F(HabitatListTest, TheCurrentCardOpensTheProgressPopupWithItsOfferedTasks) {
  // The list opens the popup only while the main menu is open, so the menu has to be built first.
  MainMenuPopup* menu = BuildMenu();
  ASSERT_NE(menu, nullptr);
  Build();
  list->GetItem("U")->itemButton->onClick.Invoke();
  runtime.RunFrames(2);
  EXPECT_FALSE(Open("Harrowind.TQV.EpisodeProgress")) << "only the current habitat's card";
  list->GetItem("T")->itemButton->onClick.Invoke();
  runtime.RunFrames(2);
  auto* popup = Top<EpisodeProgress>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ShownTabs(*popup), 2);  // a1 and a2; a3 waits for a1
}

class HabitatDownloadTest : public HabitatListTest {
 protected:
  HabitatDownloadTest() {
    // The catalog names t.bundle, but the server does not hold that file yet. The content is
    // therefore known and its download fails until a test puts the bundle there.
    server.Put("catalog.json", R"({ "entries": [
      { "key": "Habitat_TContent", "type": "TextAsset", "labels": ["TContent"], "downloadSize": 100, "bundle": "t.bundle" } ] })");
    Loader::InstallRemoteContent(server.BaseAddress());
    auto catalog = Engine::Addressables::LoadContentCatalogAsync();
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed wait
    // is recorded with EXPECT and the set-up goes on.
    EXPECT_TRUE(RealTimeUntil([&] { return catalog.IsDone(); }));
    downloader = Engine::GameObject::Create("Downloader")->AddComponent<RemoteContentDownloader>();
    auto keys = std::make_shared<AddressablesKeyContainer>();
    // Only T has a key. U stays without one, to show that a habitat with no content key gets no
    // download control.
    keys->addressables = {{"T", "TContent"}};
    downloader->addressableContainers.push_back({"Habitats", keys});
  }
  ~HabitatDownloadTest() override { Loader::InstallRemoteContent(""); }
  // HTTP answers take real time.
  bool RealTimeUntil(const std::function<bool()>& condition) {
    // Gives up after 10 seconds, so a missing answer fails the test instead of hanging it. The
    // steady clock is not affected by changes to the system time.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      runtime.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  static bool Shown(const Engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

  ::Testing::ContentTestServer server;
  // The habitat list reaches the downloader through its port, as in the game.
  Ports::Testing::ScopedPort<Ports::IContentDownloads> downloads{std::make_shared<ContentDownloadsService>()};
  RemoteContentDownloader* downloader = nullptr;
};

TEST_F(HabitatDownloadTest, AFailedDownloadShowsRetryAndTheRetrysSuccessTheViewButton) {
  // T must be complete, because the view button comes back after a download only on a finished
  // card.
  Progress().HabitatsCompleted = {"T"};
  Progress().CurrentHabitat = "U";
  Build();
  HabitatListItemView* card = list->GetItem("T");
  ASSERT_TRUE(RealTimeUntil([&] { return card->downloadContainer->activeSelf(); })) << "the content is not on the device";
  EXPECT_TRUE(Shown(card->downloadButton.get()));
  EXPECT_FALSE(Shown(card->viewButton.get()));

  card->downloadButton->onClick.Invoke();  // t.bundle is not on the server yet
  ASSERT_TRUE(RealTimeUntil([&] { return Shown(card->downloadRetryButton.get()); }));
  EXPECT_FALSE(Shown(card->downloadProgress.get()));
  EXPECT_FALSE(Shown(card->viewButton.get()));
  EXPECT_TRUE(Progress().GetHabitatIsUnlocked("T")) << "nothing built is lost";

  // The retry button starts the same download as the first button. Only the server's content has
  // changed, so success here shows that a failure leaves nothing behind that blocks a later
  // attempt.
  server.Put("t.bundle", "t content");
  card->downloadRetryButton->onClick.Invoke();
  ASSERT_TRUE(RealTimeUntil([&] { return Shown(card->viewButton.get()); }));
  EXPECT_FALSE(card->downloadContainer->activeSelf());
  // The other card has no content key: nothing to fetch, no control.
  EXPECT_FALSE(list->GetItem("U")->downloadContainer->activeSelf());
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
