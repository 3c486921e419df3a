/*
 * Drives the store's text asset loading through fake hooks that answer at once, so a whole load,
 * its error box included, finishes inside the call. The fixture registers two tables, the word
 * list with a fallback and the localisation without, and the tests compare what the caller, the
 * error box and the store each see. Retry and close are kept from the last box so that a test can
 * press them later.
 */
#include <gtest/gtest.h>

#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/testing/KeptText.h"

namespace Harrowind::TQV {
namespace {

struct WordList {
  std::string text;
  static std::shared_ptr<WordList> Create(std::string_view text) {
    return Testing::KeptText<WordList>(text, "broken", "unreadable word list");
  }
};
// A type of its own, so that its registration carries a different type from the word list's.
struct Localisation : WordList {
  static std::shared_ptr<Localisation> Create(std::string_view text) {
    return Testing::KeptText<Localisation>(text, "broken", "unreadable localisation");
  }
};

class TextAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto words = TuningTextAsset<WordList>(TuningData::FilterWordsAddress, "FilterListData", &WordList::Create);
    // The fallback is a default WordList, whose text is empty; that tells it apart from a
    // downloaded one.
    words.fallback = [] { return std::make_shared<const WordList>(); };
    store.RegisterTextAsset(std::move(words));
    store.RegisterTextAsset(TuningTextAsset<Localisation>(TuningData::LocalizationAddress, "localizationData", &Localisation::Create));
  }
  // The hooks are shared by all stores and hold a pointer to this fixture, so they must go before
  // it does.
  void TearDown() override { TuningData::SetHooks({}); }
  // Downloads answer with the given text (or fail without one).
  void Serve(std::optional<std::string> text) {
    TuningData::Hooks hooks;
    // The error goes along even with a text; the store reads it only when the text is absent.
    hooks.loadTextAsset = [text](const std::string&, auto done) { done(text, "offline"); };
    hooks.showLoadError = [this](const std::string& label, std::function<void()> retry, std::function<void()> close) {
      boxes.push_back(label);
      lastRetry = std::move(retry);
      lastClose = std::move(close);
    };
    hooks.reportException = [this](const std::exception& e) { reported.push_back(e.what()); };
    TuningData::SetHooks(std::move(hooks));
  }

  TuningData store;
  std::vector<std::string> boxes, reported;
  std::function<void()> lastRetry, lastClose;
};

TEST_F(TextAssetTest, BuildFailureIsReportedToTheCaller) {
  Serve(std::string("apple pear"));
  std::vector<bool> results;
  store.LoadFilterWordsTextAsset([&](bool ok) { results.push_back(ok); });
  ASSERT_TRUE(store.Get<WordList>());
  EXPECT_EQ(store.Get<WordList>()->text, "apple pear");
  // Holding the pointer lets the last check compare identity: the same object must remain, not an
  // equal copy.
  const auto kept = store.Get<WordList>();

  Serve(std::string("broken"));
  store.LoadFilterWordsTextAsset([&](bool ok) { results.push_back(ok); });
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_EQ(reported, (std::vector<std::string>{"unreadable word list"}));
  EXPECT_EQ(store.Get<WordList>(), kept);
}

TEST_F(TextAssetTest, FailedDownloadRetriesOrFallsBack) {
  Serve(std::nullopt);
  std::vector<bool> results;
  store.LoadFilterWordsTextAsset([&](bool ok) { results.push_back(ok); });
  ASSERT_EQ(boxes.size(), 1u);
  // While the box is open the load is neither done nor failed.
  EXPECT_TRUE(results.empty());
  ASSERT_TRUE(lastClose);
  lastClose();
  EXPECT_EQ(results, (std::vector<bool>{true}));
  ASSERT_TRUE(store.Get<WordList>());
  EXPECT_EQ(store.Get<WordList>()->text, "");

  // The localisation can only be retried.
  store.LoadLocalizationTextAsset([&](bool ok) { results.push_back(ok); });
  // The second box overwrote the word list's close function with an empty one.
  EXPECT_FALSE(lastClose);
  // The retry asks for the current hooks anew, so it meets this answer and not the earlier
  // failure.
  Serve(std::string("hello"));
  lastRetry();
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
  EXPECT_EQ(store.Get<Localisation>()->text, "hello");
}

TEST_F(TextAssetTest, EssentialLocalisationAndUnknownAddresses) {
  EXPECT_FALSE(store.LoadEssentialLocalization(std::nullopt));
  EXPECT_TRUE(store.LoadEssentialLocalization(std::string("essential")));
  EXPECT_EQ(store.Get<Localisation>()->text, "essential");
  // Optional, so that a callback that never came differs from one that gave false.
  std::optional<bool> result;
  store.LoadStoryTextAsset([&](bool ok) { result = ok; });
  EXPECT_EQ(result, false);
}

}  // namespace
}  // namespace Harrowind::TQV
