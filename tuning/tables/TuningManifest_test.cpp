#include "tuning/tables/TuningManifest.h"

#include <gtest/gtest.h>

namespace Harrowind::TQV {
namespace {

TuningManifest::Revision Rev(std::string version, std::string name, std::vector<std::string> users = {},
                             std::vector<std::string> tags = {}) {
  TuningManifest::Revision r;
  r.clientVersion = std::move(version);
  r.revision = std::move(name);
  if (!users.empty() || !tags.empty()) r.segment = TuningManifest::SegmentationData{users, tags};
  return r;
}

std::string Chosen(const TuningManifest& m, const std::string& app, const std::string& user = "someone",
                   std::vector<std::string> tags = {}) {
  const auto r = m.GetRevision(app, TuningManifest::UserSegmentData{user, tags});
  return r ? r->revision.value_or("?") : "none";
}

TEST(TuningManifest, RevisionChoice) {
  TuningManifest unsegmented;
  unsegmented.TuningRevisions = {Rev("1.0", "a"), Rev("1.5", "b"), Rev("2.0", "c"), Rev("beta", "x")};
  EXPECT_EQ(Chosen(unsegmented, "1.7"), "b");
  EXPECT_EQ(Chosen(unsegmented, "2.0"), "c");
  EXPECT_EQ(Chosen(unsegmented, "0.9"), "none");

  TuningManifest equal;
  equal.TuningRevisions = {Rev("1.5", "first"), Rev("1.5", "second")};
  EXPECT_EQ(Chosen(equal, "1.6"), "second");

  TuningManifest segmented;
  segmented.TuningRevisions = {Rev("3.0", "future", {"abc"}), Rev("1.0", "seg", {"abc"}), Rev("1.5", "plain"),
                               Rev("1.0", "vips", {}, {"vip"})};
  EXPECT_EQ(Chosen(segmented, "2.0", "ABC"), "seg");
  EXPECT_EQ(Chosen(segmented, "2.0", "other"), "plain");
  EXPECT_EQ(Chosen(segmented, "2.0", "other", {"VIP"}), "vips");

  TuningManifest parts;
  parts.TuningRevisions = {Rev("1.2", "short"), Rev("1.2.0", "long")};
  EXPECT_EQ(Chosen(parts, "1.2.0"), "long");
  EXPECT_EQ(Chosen(parts, "1.2"), "short");

  EXPECT_ANY_THROW(unsegmented.GetRevision("not a version", std::nullopt));
}

TEST(TuningManifest, UpgradeNewsAndContentVersion) {
  TuningManifest m;
  m.UpgradeNews = {{"1.8", "m18", "t"}, {"2.1", "m21", "t"}, {"2.0", "m20", "t"}, {"oops", "bad", "t"}};
  ASSERT_TRUE(m.GetUpgradeNews("1.9"));
  EXPECT_EQ(m.GetUpgradeNews("1.9")->message, "m21");
  EXPECT_FALSE(m.GetUpgradeNews("2.1"));
  EXPECT_FALSE(m.GetUpgradeNews("garbage"));

  m.TuningRevisions = {Rev("2.0", "a"), Rev("2.1", "b")};
  m.TuningRevisions[1].cdnVersion = "cdn7";
  EXPECT_EQ(m.GetCDNContent("2.1"), "cdn7");
  EXPECT_FALSE(m.GetCDNContent("2.0"));
  EXPECT_TRUE(TuningManifest::IsCDNContent(&m.TuningRevisions[1]));
  EXPECT_FALSE(TuningManifest::IsCDNContent(nullptr));
}

TEST(TuningManifest, ReadsItsJsonForm) {
  EXPECT_FALSE(TuningManifest::Create(""));
  const auto m = TuningManifest::Create(
      R"({"TuningRevisions": [{"clientVersion": "1.0", "revision": "9", "segment": {"users": ["u1"]}}],
          "UpgradeNews": [{"clientVersion": "3.0", "message": "new", "title": "Update"}]})");
  ASSERT_TRUE(m);
  ASSERT_EQ(m->TuningRevisions.size(), 1u);
  EXPECT_TRUE(TuningManifest::IsSegmented(&m->TuningRevisions[0]));
  EXPECT_EQ(m->UpgradeNews[0].title, "Update");
  const auto revisions = RevisionData::Create(R"({"Revisions": {"9": {"Bundles": ["A", "B"], "Default": "A"}}})");
  EXPECT_EQ(revisions->Revisions.at("9").Bundles.size(), 2u);
}

}  // namespace
}  // namespace Harrowind::TQV
