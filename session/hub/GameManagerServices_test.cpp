/*
 * Checks the manager's support mail, store review, player segments and catalogue probe by what
 * they leave behind: the link handed to the URL opener, the log lines, and the calls made to a
 * scripted account. The fixture starts a hub on that account and then a manager. Routines move on
 * only when a test advances time or runs frames, so each check on them follows such a step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/assets/AddressablesCatalog.h"
#include "platform/vendors/StoreReview.h"
#include "session/account/AccountService.h"
#include "session/account/testing/OfflineTestAccount.h"
#include "session/hub/GameManager.h"
#include "session/hub/SessionTestSupport.h"
#include "session/player/testing/RecordingAccountService.h"

namespace {

namespace Models = TQV::PlayFabService::Api::Models;

// Answers the segment request as the test says: a reply, a failure, or a throw as the offline
// account does.
class SegmentAccount : public RecordingAccountService {
 public:
  enum class Answer { Reply, Fail, Throw };
  // Read anew at each request, so a test can change the answer between two calls on the same
  // account.
  Answer answer = Answer::Reply;
  Models::GetPlayerSegmentResult reply;
  int requests = 0;
  void GetPlayerSegment(const Models::GetPlayerSegmentRequest&, Callback<Models::GetPlayerSegmentResult> onResponse) override {
    // Counted before the throw, so a request that ends in an exception is included.
    ++requests;
    if (answer == Answer::Throw) throw std::logic_error("not offered offline");
    TQV::PlayFabService::PlayFabServiceResponse<Models::GetPlayerSegmentResult> response;
    if (answer == Answer::Reply) response.Result = reply;
    else response.error = TQV::PlayFabService::PlayFabServiceError();
    // The answer comes inside the call itself, so the tests need no frames between asking and
    // checking.
    onResponse(response);
  }
};

class GameManagerServicesTest : public SessionTest {
 protected:
  GameManagerServicesTest() {
    // Settings are wiped before the hub and the manager start, so neither sees a language, an id
    // or a kid-safe flag left by another test.
    Engine::PlayerPrefs::DeleteAll();
    UseOfflineTestAccount<SegmentAccount>(account);
    Engine::Application::SetURLOpener([this](const std::string& url) { opened.push_back(url); });
    hub = StartHub();
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  }
  ~GameManagerServicesTest() override {
    // The opener captures this fixture, so it has to be taken out before the fixture is gone. The
    // review mode is static and would otherwise carry over as well.
    Engine::Application::SetURLOpener({});
    Vendors::StoreReview::SetMode(Vendors::StoreReview::Mode::Normal);
    Engine::PlayerPrefs::DeleteAll();
  }
  // The mail body of the one link opened, unescaped enough to read its lines.
  std::string Body() const {
    // An ASSERT cannot be used in a function that returns a value, so the empty case is reported
    // here and then left by the return below.
    EXPECT_EQ(opened.size(), 1u);
    if (opened.empty()) return "";
    const std::string& url = opened.back();
    // The 6 is the length of "&body=", so the text begins right after the equals sign.
    return url.substr(url.find("&body=") + 6);
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

  SegmentAccount* account = nullptr;
  GameData* hub = nullptr;
  GameManager* app = nullptr;
  std::vector<std::string> opened;
};

TEST_F(GameManagerServicesTest, TheSupportMailCarriesTheIdsSupportNeeds) {
  hub->UserId.SetValue(std::string("PLAYER42"));
  Engine::PlayerPrefs::SetString(GameManager::SupportEmailKey, "help@example.test");
  app->OpenSupport();
  ASSERT_EQ(opened.size(), 1u);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // check. The body after it varies with the device.
  EXPECT_EQ(opened[0].rfind("mailto:help@example.test?subject=Dwimbles%20Thistlewick%2Ffeedback&body=", 0), 0u) << opened[0];
  std::string body = Body();
  EXPECT_FALSE(Has(body, "+"));  // spaces are %20 for the mail program
  // The expected text is the escaped form: %20 is a space, %3A a colon and %0A the line end.
  EXPECT_TRUE(Has(body, "User%20Id%3A%20PLAYER42%0A"));
  EXPECT_TRUE(Has(body, "Device%20Id%3A%20"));
  EXPECT_FALSE(Has(body, "Old%20Master%20Id"));
  EXPECT_TRUE(Logged("Support Calling"));
  EXPECT_TRUE(Logged("Support Finished"));

  // An older account's ids follow the user id.
  opened.clear();
  Engine::PlayerPrefs::SetString("Old_Master_Id", "M1");
  Engine::PlayerPrefs::SetString("Old_User_Id", "U1");
  app->OpenSupport();
  body = Body();
  // One string holds all three lines, so their order and the absence of anything between them are
  // checked too.
  EXPECT_TRUE(Has(body, "User%20Id%3A%20PLAYER42%0AOld%20Master%20Id%3A%20M1%0AOld%20User%20Id%3A%20U1%0A"));

  // In kid-safe mode no user id goes out.
  opened.clear();
  // The user id and the old ids are still stored at this point, so their absence from the body is
  // due to the mode alone.
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  app->OpenSupport();
  body = Body();
  EXPECT_TRUE(Has(body, "KidSafe%20Enabled%3A%20true"));
  EXPECT_FALSE(Has(body, "PLAYER42"));
  EXPECT_FALSE(Has(body, "M1"));
}

TEST_F(GameManagerServicesTest, TheReviewFlowFinishesOrStopsAtItsError) {
  app->GoogleInAppReviewRequest();
  // Going one second past the notice gives both steps of the flow time to answer.
  runtime.AdvanceTime(Vendors::StoreReview::NoticeSeconds + 1.0);
  EXPECT_TRUE(Logged("test review shown"));
  EXPECT_TRUE(Logged("The review flow finished"));

  // The first run logged the same lines that must be absent below, so they are cleared first.
  log.lines.clear();
  Vendors::StoreReview::SetMode(Vendors::StoreReview::Mode::Fail);
  app->GoogleInAppReviewRequest();
  runtime.AdvanceTime(Vendors::StoreReview::NoticeSeconds + 1.0);
  EXPECT_TRUE(Logged("The review request failed with error code 2"));
  // The error came from the request step, so the launch that would show the review was never
  // reached.
  EXPECT_FALSE(Logged("test review shown"));
  EXPECT_FALSE(Logged("The review flow finished"));
}

TEST_F(GameManagerServicesTest, SegmentsAreAskedForUntilOneReplySucceeds) {
  int answered = 0;
  // A throw and an error reply must look alike to the caller: one callback each, and nothing held
  // that would stop the next request.
  for (const auto failure : {SegmentAccount::Answer::Throw, SegmentAccount::Answer::Fail}) {
    account->answer = failure;
    app->GetPlayerSegments([&answered] { ++answered; });
    EXPECT_TRUE(app->playerSegment.empty());
  }
  EXPECT_EQ(answered, 2);  // a failure still calls back, with no segments
  account->answer = SegmentAccount::Answer::Reply;
  // The id s1 comes twice. "Buyers" arrives first and is kept, and "Second name" is dropped.
  account->reply.Segments = {{"", "s1", "Buyers"}, {"", "s2", "Lapsed"}, {"", "s1", "Second name"}};
  app->GetPlayerSegments([&answered] { ++answered; });
  EXPECT_EQ(answered, 3);
  EXPECT_EQ(app->playerSegment, (std::map<std::string, std::string>{{"s1", "Buyers"}, {"s2", "Lapsed"}}));
  // Held from now on: no further request.
  app->GetPlayerSegments([&answered] { ++answered; });
  EXPECT_EQ(answered, 4);
  // Four calls made three requests: the throw, the failure and the reply. The fourth call was
  // answered from the held result.
  EXPECT_EQ(account->requests, 3);
}

TEST_F(GameManagerServicesTest, TheCatalogueProbeLogsEachLocationOrItsFailure) {
  Engine::AddressablesCatalog::Add({"Probe/Remote", "TextAsset", "Levels/Probe.bytes", {"Probe"}, 100, 1, "probe.bundle", 0});
  std::vector<Engine::ResourceLocation> found;
  int calls = 0;
  app->LoadResourceLocations("Probe/Remote", [&](const std::vector<Engine::ResourceLocation>& locations) {
    ++calls;
    // Copied, because the list handed to the callback does not outlive the probe.
    found = locations;
  });
  // The probe waits for the next frame before it looks up the key, so nothing is found until
  // frames have run.
  runtime.RunFrames(2);
  ASSERT_EQ(calls, 1);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_TRUE(Logged("Catalog loaded Resource1"));
  EXPECT_TRUE(Logged("Resource Location: Levels/Probe.bytes"));
  EXPECT_TRUE(Logged("Dependencies: 1"));
  EXPECT_TRUE(Logged("Catalog Dependency: probe.bundle"));

  app->LoadResourceLocations("No/Such/Key", [&](const std::vector<Engine::ResourceLocation>&) { ++calls; });
  runtime.RunFrames(2);
  // The count still stands at 1 from the first probe: an unknown key is logged but does not call
  // back.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Logged("Failed to load catalog."));
}

}  // namespace
