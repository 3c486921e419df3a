/*
 * Checks the sticker books at two levels. The fixture tests parse a small JSON sample against two
 * registered sprites and cover lookup order, loading and releasing pictures, and refused shapes.
 * The last test reads the built-in books and follows each sticker of the collectibles table
 * through to an image file on disk.
 */
#include "models/collectibles/CollectibleListViewModel.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/assets/AddressableScriptableObject.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/assets/AddressablesCatalog.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"

namespace {

// The sample carries the edge cases: s2 stands on both pages of book a with different node ids, s3
// has no asset, s9 lives only in book b and shares Pic1 with s1, and book b leaves out its title
// and row template.
constexpr const char* kBooks = R"({"collections": [
  {"collectionId": "a", "titleLocKey": "t_a", "listItemView": "Row_a", "pages": [
    {"items": [{"itemId": "s1", "asset": "Pic1", "nodeId": "n1"}, {"itemId": "s2", "asset": "Pic2", "nodeId": "n2"}]},
    {"items": [{"itemId": "s2", "asset": "Pic2b", "nodeId": "n9"}, {"itemId": "s3", "nodeId": "n3"}]}]},
  {"collectionId": "b", "pages": [{"items": [{"itemId": "s9", "asset": "Pic1", "nodeId": "n1"}]}]}]})";

class ViewModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Debug::SetConsoleOutput(false);
    // Pic2b gets no sprite and no catalogue entry, which does no harm because no test here loads
    // it; parsing only stores the address.
    for (const char* name : {"Pic1", "Pic2"}) {
      Engine::Sprite sprite;
      sprite.name = name;
      Engine::SpriteCatalog::Register(sprite);
      Engine::AddressablesCatalog::Add({name, "Sprite", name, {}});
    }
    books = CollectibleListViewModel::FromJson(kBooks);
  }
  void TearDown() override { Engine::Debug::SetConsoleOutput(true); }

  // Declared ahead of books, so it is built first and destroyed last, and the books with their
  // asset references go away while the runtime still exists.
  Engine::HeadlessRuntime runtime;
  std::shared_ptr<CollectibleListViewModel> books;
};

TEST_F(ViewModelTest, LooksUpByCollectionThenFirstPage) {
  ASSERT_EQ(books->collections.size(), 2u);
  EXPECT_EQ(books->GetCollectionViewModel("b"), books->collections[1]);
  EXPECT_EQ(books->GetCollectionViewModel("c"), nullptr);
  // A sticker on two pages is found on the first.
  const auto s2 = books->GetItemView("a", "s2");
  ASSERT_NE(s2, nullptr);
  EXPECT_EQ(s2->nodeId, "n2");
  // Compares pointers, so both lookups must return the very same entry and not merely equal ones.
  EXPECT_EQ(books->collections[0]->GetItemView("s2"), s2);
  // Another collection's stickers are not looked at.
  EXPECT_EQ(books->GetItemView("a", "s9"), nullptr);
  EXPECT_EQ(books->GetItemView("c", "s1"), nullptr);
  // Labels and the merged sprite container follow the pages.
  EXPECT_EQ(s2->GetLabel(), "s2");
  // Book a has two pages of two entries, hence four chunks; index 1 is the s2 of the first page,
  // which carries n2.
  const auto& sprites = books->collections[0]->assetSprites->list;
  ASSERT_EQ(sprites.size(), 4u);  // one per entry, the repeated sticker too
  EXPECT_EQ(sprites[0]->label, "s1");
  EXPECT_EQ(sprites[1]->values, std::vector<std::string>{"n2"});
}

TEST_F(ViewModelTest, PicturesLoadOnDemandAndReleaseOnlyWhatWasLoaded) {
  using Loader = Harrowind::TQV::AddressableScriptableObject<Engine::AssetReferenceSprite, Engine::Sprite>;
  const auto s1 = books->GetItemView("a", "s1");
  const auto s3 = books->GetItemView("a", "s3");
  // Nothing has asked for the picture yet, so looking at it gives none and does not start a load.
  EXPECT_EQ(s1->GetAsset(), nullptr);
  bool loaded = false;
  Loader::LoadAsync(s1, [&](bool ok, std::shared_ptr<Engine::Sprite> sprite) { loaded = ok && sprite; },
                    Loader::Response::None);
  bool noReference = true;
  Loader::LoadAsync(s3, [&](bool ok, std::shared_ptr<Engine::Sprite>) { noReference = ok; },
                    Loader::Response::None);
  // Checked before any frame runs: without a reference the loader reports failure within the call
  // itself. The flag starts out true, so a callback that never came would fail here as well.
  EXPECT_FALSE(noReference);
  // The load of s1 finishes over the runtime's frames, so its result can be checked only after
  // these have run.
  runtime.RunFrames(2);
  EXPECT_TRUE(loaded);
  ASSERT_NE(s1->GetAsset(), nullptr);
  EXPECT_EQ(s1->GetAsset()->name, "Pic1");

  int warnings = 0;
  // Counts warnings through the log event, which is how a release of an unloaded picture would
  // show. Only s1 was loaded, so s2 and its repeat on page two are the entries that must be
  // skipped.
  const auto token = Engine::Application::logMessageReceived.Add(
      [&](const std::string&, const std::string&, Engine::LogType type) { warnings += type == Engine::LogType::Warning; });
  books->ReleaseAssetAll();
  // The handler captures the local counter by reference, so it has to be removed before the test
  // returns.
  Engine::Application::logMessageReceived.Remove(token);
  // Releasing a picture never asked for would warn.
  EXPECT_EQ(warnings, 0);
  EXPECT_FALSE(s1->asset->IsValid());
  EXPECT_EQ(s1->GetAsset(), nullptr);
}

TEST_F(ViewModelTest, BadShapesAreRefused) {
  // In order: a root that is not an object, a collections value that is not a list, a sticker that
  // is not an object, and text that does not parse.
  for (const char* bad : {"[1]", "{\"collections\": 3}", "{\"collections\": [{\"pages\": [{\"items\": [5]}]}]}", "{"}) {
    EXPECT_THROW(CollectibleListViewModel::FromJson(bad), System::FormatException) << bad;
  }
  // A missing list counts as an empty one, so an empty object is a valid file with no books.
  EXPECT_TRUE(CollectibleListViewModel::FromJson("{}")->collections.empty());
}

// Every sticker of the built-in collectibles table stands on a page of its book, with a picture.
TEST(BuiltInStickerBooks, EveryStickerHasAPlaceAndAPicture) {
  const auto books = CollectibleListViewModel::LoadBuiltIn();
  ASSERT_NE(books, nullptr);
  const auto table = Engine::Resources::LoadText("Tuning/json/Collectibles");
  ASSERT_NE(table, nullptr);
  const auto json = System::Json::parse(table->text());
  int stickers = 0;
  for (const auto& collection : json["Collections"]) {
    const std::string id = collection["id"];
    const auto model = books->GetCollectionViewModel(id);
    ASSERT_NE(model, nullptr) << id;
    EXPECT_FALSE(model->titleLocKey.empty()) << id;
    EXPECT_FALSE(model->listItemView.empty()) << id;
    for (const auto& item : collection["items"]) {
      const std::string itemId = item["id"];
      const auto view = books->GetItemView(id, itemId);
      ASSERT_NE(view, nullptr) << itemId;
      ASSERT_NE(view->asset, nullptr) << itemId;
      // The picture is traced in steps: the reference's id finds the catalogue entry, the entry's
      // source names the sprite, and the sprite's texture path is taken relative to the data
      // folder.
      const auto* entry = Engine::AddressablesCatalog::Find(view->asset->AssetGUID());
      ASSERT_NE(entry, nullptr) << itemId;
      const auto sprite = Engine::SpriteCatalog::Find(entry->source);
      ASSERT_FALSE(sprite->texturePath.empty()) << itemId;
      EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(Engine::Application::dataPath()) / sprite->texturePath))
          << itemId;
      ++stickers;
    }
  }
  // Without this the test would pass on a table that has no stickers, as the loops would check
  // nothing.
  EXPECT_GT(stickers, 0);
}

}  // namespace
