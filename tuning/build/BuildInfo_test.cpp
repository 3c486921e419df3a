/*
 * Checks the version text against a table of build records and revisions, then that the built-in
 * assets fill the fields the build relies on. The tests work on process-wide state: the
 * application version, the cached build and content-delivery records, and the tuning store. The
 * fixture restores or drops all of these except the content-delivery record, which its one user
 * drops itself.
 */
#include "tuning/build/BuildInfo.h"

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "tuning/build/CDNInfo.h"
#include "tuning/titledata/TuningData.h"

namespace Harrowind::TQV {
namespace {

class BuildInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousVersion = Engine::Application::version();
    Engine::Application::SetVersion("2.5.1");
    // DisplayVersion reads the store through InstanceOrNull, so the store is made before any case
    // runs.
    TuningData::Instance();
  }
  void TearDown() override {
    Engine::Application::SetVersion(previousVersion);
    // Drops the made-up record, because ShippedAssetsRead has to see the built-in one whichever
    // test runs first.
    BuildInfo::SetInstance(nullptr);
    Utilities::SingletonBase<TuningData>::Destroy();
  }
  static void Build(std::optional<std::string> env, std::optional<std::string> number) {
    auto info = std::make_shared<BuildInfo>();
    info->buildEnvironment = std::move(env);
    info->commitHash = "a1b2c3";
    info->buildNumber = std::move(number);
    BuildInfo::SetInstance(info);
  }
  static void Revision(std::optional<std::string> name) {
    if (!name) {
      // Clears the whole choice, so that a case without a revision does not inherit "37" from the
      // case before it.
      TuningData::Instance().TuningRevision.reset();
      return;
    }
    TuningManifest::Revision r;
    r.clientVersion = "2.0";
    r.revision = std::move(name);
    TuningData::Instance().TuningRevision = r;
  }
  std::string previousVersion;
};

TEST_F(BuildInfoTest, DisplayVersion) {
  struct Case {
    std::optional<std::string> env, number, revision;
    const char* expected;
  };
  const Case cases[] = {
      {"qa", "812", "37", "2.5.1.r37-qa-a1b2c3(812)"},
      {"prod", "812", "37", "2.5.1.r37(812)"},
      {"Prod-EU", "812", "37", "2.5.1.r37(812)"},
      {"dev", "812", std::nullopt, "2.5.1-dev-a1b2c3(812)"},
      {std::nullopt, std::nullopt, std::nullopt, "2.5.1()"},
  };
  for (const Case& c : cases) {
    Build(c.env, c.number);
    Revision(c.revision);
    EXPECT_EQ(BuildInfo::DisplayVersion(), c.expected);
  }
}

TEST_F(BuildInfoTest, ShippedAssetsRead) {
  // The built-in asset of this build.
  EXPECT_TRUE(BuildInfo::BuildEnvironment().has_value());
  EXPECT_TRUE(BuildInfo::BuildNumber().has_value());
  EXPECT_TRUE(CDNInfo::Instance().baseCdnUrl.has_value());
  CDNInfo::SetCDNCatalogPath("other/catalog.json");
  EXPECT_EQ(CDNInfo::CDNCatalogPath(), "other/catalog.json");
  // The path above was written into the shared cached record, so that record is dropped here.
  CDNInfo::SetInstance(nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV
