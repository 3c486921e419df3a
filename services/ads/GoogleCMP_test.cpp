/*
 * Runs GoogleCMP against the simulated consent service and checks its flags, its log lines and the
 * partner-sharing report it sends. A test prepares the service first, through a stored status, a
 * mode or both, and then calls Create, because the component reads them in its first frame. The
 * consent state and the reports are static, so the fixture clears them between tests.
 */
#include "services/ads/GoogleCMP.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/vendors/Attribution.h"
#include "platform/vendors/TestConsent.h"

namespace {

using Harrowind::Utilities::Testing::TestLogCapture;
using Vendors::TestConsent;

// The log capture is declared after the runtime, so it is built once the engine exists and is
// destroyed before it.
class GoogleCMPTest : public ::testing::Test {
 protected:
  GoogleCMPTest() { Vendors::SessionAttribution::Reset(); }
  ~GoogleCMPTest() override {
    TestConsent::SetMode(TestConsent::Mode::None);
    TestConsent::ResetConsent();
    Vendors::SessionAttribution::Reset();
  }
  // Writes the state file directly, as if an earlier session had left it. The stream is a
  // temporary that closes at the end of the statement, so the file is complete on return.
  static void Store(TestConsent::ConsentStatus status) {
    std::ofstream(TestConsent::StatePath()) << R"({"ConsentStatus":)" << static_cast<int>(status) << "}";
  }
  // Creates the component; its start-up update runs on the first frame.
  GoogleCMP* Create() {
    GoogleCMP* cmp = Engine::GameObject::Create("GoogleCMP")->AddComponent<GoogleCMP>();
    runtime.RunFrames(1);
    return cmp;
  }
  // The last report's three options, "eea,ad_user_data,ad_personalization".
  static std::string LastReport() {
    // "none" stands for no report at all, which differs from a report whose options are all 0.
    const auto& reports = Vendors::SessionAttribution::ThirdPartySharingReports();
    if (reports.empty()) return "none";
    std::string text;
    for (const auto& [partner, key, value] : reports.back().granularOptions) {
      EXPECT_EQ(partner, "google_dma");
      text += (text.empty() ? "" : ",") + key + "=" + value;
    }
    // Checked on each report read: the component fills in the options and leaves the general
    // on/off value unset.
    EXPECT_FALSE(reports.back().isEnabled.has_value());
    return text;
  }

  Engine::HeadlessRuntime runtime;
  TestLogCapture log;
};

// With a failing update, OnConsentInfoUpdated returns at once, so the value set in Start stays and
// no report is sent.
TEST_F(GoogleCMPTest, AStoredConsentCountsAsRequiredBeforeTheUpdateAnswers) {
  Store(TestConsent::ConsentStatus::Obtained);
  TestConsent::SetMode(TestConsent::Mode::Fail);  // the update never answers with a state
  GoogleCMP* cmp = Create();
  EXPECT_TRUE(cmp->initialized);
  EXPECT_TRUE(cmp->consentRequired);
  EXPECT_TRUE(log.Has("Consent Init CalledObtained", Engine::LogType::Log));
  EXPECT_EQ(LastReport(), "none");
}

// Start first sets consentRequired to true from the stored status, and the answer turns it to
// false within the same frame. The two ad options are still 1, since they follow the Obtained
// status and not the region.
TEST_F(GoogleCMPTest, AfterTheUpdateOnlyThePrivacyRequirementCounts) {
  Store(TestConsent::ConsentStatus::Obtained);
  GoogleCMP* cmp = Create();  // outside a consent region: privacy options not required
  EXPECT_FALSE(cmp->consentRequired);
  EXPECT_TRUE(log.Has("Consent StatusObtained_P_NotRequired", Engine::LogType::Log));
  EXPECT_EQ(LastReport(), "eea=0,ad_user_data=1,ad_personalization=1");
}

TEST_F(GoogleCMPTest, TheRequiredFormWaitsForItsAnswerAndIsReported) {
  for (const bool consent : {true, false}) {
    TestConsent::ResetConsent();
    Vendors::SessionAttribution::Reset();
    TestConsent::SetMode(TestConsent::Mode::Required);
    GoogleCMP* cmp = Create();
    // The reset left no stored Required or Obtained status, so the provisional value is false
    // until the form is answered.
    EXPECT_FALSE(cmp->consentRequired);
    ASSERT_TRUE(TestConsent::IsFormShowing());
    EXPECT_EQ(LastReport(), "none");
    TestConsent::Answer(consent);
    runtime.RunFrames(1);
    EXPECT_FALSE(TestConsent::IsFormShowing());
    EXPECT_TRUE(cmp->consentRequired);
    EXPECT_EQ(TestConsent::StoredAnswer(), consent);
    EXPECT_EQ(LastReport(), "eea=1,ad_user_data=1,ad_personalization=1");
    // The static instance would still point to this component in the second round, and Awake would
    // then destroy the new one. The extra frame lets the removal take effect.
    Engine::Object::Destroy(cmp->gameObject());
    runtime.RunFrames(1);
  }
}

TEST_F(GoogleCMPTest, RequiredWithoutAFormReportsNothingAllowed) {
  Store(TestConsent::ConsentStatus::Required);
  TestConsent::SetMode(TestConsent::Mode::Fail);
  GoogleCMP* cmp = Create();
  EXPECT_TRUE(cmp->consentRequired);
  // Called directly, because a failed update never reaches it by itself.
  cmp->ProcessConsentStatus();
  EXPECT_EQ(LastReport(), "eea=0,ad_user_data=0,ad_personalization=0");
}

TEST_F(GoogleCMPTest, APrivacyFormThatFailsStillRefreshesAndReports) {
  Store(TestConsent::ConsentStatus::Obtained);
  TestConsent::SetMode(TestConsent::Mode::Required);
  GoogleCMP* cmp = Create();
  ASSERT_TRUE(cmp->consentRequired);
  // Drops the start-up report, so the one read at the end must come from the privacy form's
  // callback.
  Vendors::SessionAttribution::Reset();
  TestConsent::SetMode(TestConsent::Mode::None);
  // Updates the service without going through the component, whose consentRequired therefore stays
  // true until the form's callback refreshes it.
  TestConsent::Update({}, nullptr);  // the player left the consent region
  cmp->ShowConsentForm();
  EXPECT_TRUE(log.Has("Error showing privacy options form with error: Privacy options form is not required",
                      Engine::LogType::Error));
  EXPECT_FALSE(cmp->consentRequired);
  EXPECT_EQ(LastReport(), "eea=0,ad_user_data=1,ad_personalization=1");
}

// The setting is stored before Create because Start checks it first; initialized staying false
// shows that Start returned before doing anything else.
TEST_F(GoogleCMPTest, KidSafeAsksAndReportsNothing) {
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  TestConsent::SetMode(TestConsent::Mode::Required);
  GoogleCMP* cmp = Create();
  EXPECT_FALSE(cmp->initialized);
  EXPECT_FALSE(TestConsent::IsFormShowing());
  EXPECT_EQ(LastReport(), "none");
  // The fixture's destructor does not touch this setting, so the test removes it itself.
  Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
}

}  // namespace
