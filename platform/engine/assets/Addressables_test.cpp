/*
 * Runs asset loads, label loads, instantiation, downloads, asset references and data assets
 * against a headless runtime, and checks which paths Resources accepts. The fixture fills the
 * catalogue with a few small entries; a test then starts operations, steps the runtime with
 * RunFrames and only afterwards reads results, because an operation completes on a later frame.
 * Addressables::ReferenceCount is the usual proof that a hold was taken or given back.
 */
#include "platform/engine/assets/Addressables.h"

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/assets/AddressablesCatalog.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/assets/DataAssets.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/ui/SpriteCatalog.h"

namespace Engine {
namespace {

// Has a Schema, which the one-argument DataAssets::Register needs to fill it from JSON. The
// inherited name is not in the schema; the reader sets it separately.
struct Note : ScriptableObject {
  std::string text;
  int32_t level = 0;
  static constexpr auto Schema = System::Record<Note>(System::Field("text", &Note::text), System::Field("level", &Note::level));
};

// The label Props covers a template and a sprite, Icons covers one sprite that exists and one that
// does not. The tests on filtering by kind and on failing labels depend on that mix.
class AddressablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleOutput(false);
    // Both the Crate and the Remote entry have Crate as their source, so this one registration
    // serves the two of them.
    Templates::Register("Crate", [] { return GameObject::Create("Crate"); });
    Sprite coin;
    coin.name = "Coin";
    SpriteCatalog::Register(coin);
    DataAssets::Register<Note>("Note");
    AddressablesCatalog::Add({"Crate", "Template", "Crate", {"Props"}});
    AddressablesCatalog::Add({"Coin", "Sprite", "Coin", {"Props", "Icons"}});
    // The key is in the catalogue but no sprite is registered under its source, so a load gets
    // past the key lookup and fails on the asset itself.
    AddressablesCatalog::Add({"Ghost", "Sprite", "NoSuchSprite", {"Icons"}});
    // Only this entry has a download size, so it alone counts as content not yet on the device.
    AddressablesCatalog::Add({"Remote", "Template", "Crate", {}, 2048});
  }
  void TearDown() override { Debug::SetConsoleOutput(true); }

  HeadlessRuntime runtime;
};

TEST_F(AddressablesTest, LoadCompletesOnALaterFrame) {
  auto handle = Addressables::LoadAssetAsync<Sprite>("Coin");
  int calls = 0;
  handle.OnCompleted([&](AsyncOperationHandle<Sprite> h) {
    ++calls;
    EXPECT_EQ(h.Status(), AsyncOperationStatus::Succeeded);
  });
  EXPECT_TRUE(handle.IsValid());
  EXPECT_FALSE(handle.IsDone());
  // Until the operation is done its result is empty, which a typed handle reports as null.
  EXPECT_EQ(handle.Result(), nullptr);
  runtime.RunFrames(1);
  EXPECT_EQ(calls, 1);
  ASSERT_NE(handle.Result(), nullptr);
  EXPECT_EQ(handle.Result()->name, "Coin");
  EXPECT_FLOAT_EQ(handle.PercentComplete(), 1.0f);

  // A callback added to a finished handle runs in the next frame, not inside the call.
  handle.OnCompleted([&](AsyncOperationHandle<Sprite>) { ++calls; });
  EXPECT_EQ(calls, 1);
  runtime.RunFrames(1);
  EXPECT_EQ(calls, 2);
}

TEST_F(AddressablesTest, FailuresCarryTheirCause) {
  struct Case {
    AsyncOperationHandle<> handle;
    const char* why;
  };
  // In order: an unknown key, an absent key, an entry whose sprite does not exist, and a template
  // asked for as a sprite. The typed handles are stored as untyped ones, which still share the
  // same operation.
  const Case cases[] = {
      {Addressables::LoadAssetAsync<Sprite>("Nope"), "No location found for key 'Nope'"},
      {Addressables::LoadAssetAsync<Sprite>(AssetKey()), "No location found"},
      {Addressables::LoadAssetAsync<Sprite>("Ghost"), "is missing"},
      {Addressables::LoadAssetAsync<Sprite>("Crate"), "not of the kind asked for"},
  };
  runtime.RunFrames(1);
  for (const auto& c : cases) {
    EXPECT_TRUE(c.handle.IsDone()) << c.why;
    EXPECT_EQ(c.handle.Status(), AsyncOperationStatus::Failed) << c.why;
    EXPECT_NE(ExceptionMessage(c.handle.OperationException()).find(c.why), std::string::npos)
        << ExceptionMessage(c.handle.OperationException());
    EXPECT_FALSE(c.handle.Result());
  }
  // Crate exists and failed only on its kind, so this shows that a failed load keeps no hold on
  // the asset.
  EXPECT_EQ(Addressables::ReferenceCount("Crate"), 0);
}

TEST_F(AddressablesTest, LoadsShareOneAssetUntilEveryHoldIsGivenBack) {
  auto a = Addressables::LoadAssetAsync<Template>("Crate");
  // A text key and a key object are unequal as keys but name the same catalogue entry, so the two
  // loads add up to a count of 2.
  auto b = Addressables::LoadAssetAsync<AssetObject>(AssetKey::Object("Crate"));
  runtime.RunFrames(1);
  ASSERT_NE(a.Result(), nullptr);
  EXPECT_EQ(b.Result().As<Template>(), a.Result());
  EXPECT_EQ(Addressables::ReferenceCount("Crate"), 2);

  Addressables::Release(a);
  EXPECT_FALSE(a.IsValid());
  EXPECT_EQ(Addressables::ReferenceCount("Crate"), 1);
  // Releases by asset instead of by handle. The first load is already released, so the hold given
  // back is that of b, and its handle turns invalid.
  Addressables::Release(b.Result());
  EXPECT_FALSE(b.IsValid());
  EXPECT_EQ(Addressables::ReferenceCount("Crate"), 0);
  // A second release of the same handle changes nothing.
  Addressables::Release(a);
  EXPECT_EQ(Addressables::ReferenceCount("Crate"), 0);
}

TEST_F(AddressablesTest, LabelLoadGivesEveryAssetOfTheKind) {
  std::vector<std::string> seen;
  // Props resolves to Crate and Coin; the template is passed over because sprites were asked for,
  // leaving a list of one and one call of the per-asset callback.
  auto icons = Addressables::LoadAssetsAsync<Sprite>("Props", [&](std::shared_ptr<Sprite> s) { seen.push_back(s->name); });
  auto broken = Addressables::LoadAssetsAsync<Sprite>("Icons");
  runtime.RunFrames(1);
  EXPECT_EQ(icons.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(seen, std::vector<std::string>{"Coin"});
  ASSERT_NE(icons.Result(), nullptr);
  EXPECT_EQ(icons.Result()->size(), 1u);
  // The Icons load also covers Coin, yet the count is 1 and not 2, since the failed load gave its
  // hold back.
  EXPECT_EQ(Addressables::ReferenceCount("Coin"), 1);
  // One missing sprite fails the whole label and leaves nothing held.
  EXPECT_EQ(broken.Status(), AsyncOperationStatus::Failed);
  Addressables::Release(icons);
  EXPECT_EQ(Addressables::ReferenceCount("Coin"), 0);
}

TEST_F(AddressablesTest, InstancesHoldTheirTemplateUntilReleased) {
  auto* root = GameObject::Create("Root");
  auto handle = Addressables::InstantiateAsync("Crate", root->transform());
  runtime.RunFrames(1);
  GameObject* crate = handle.Result();
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->transform()->parent(), root->transform());
  EXPECT_EQ(Addressables::ReferenceCount("Crate"), 1);

  // The root was made directly and not by InstantiateAsync, so there is no instance to release and
  // the call answers false.
  EXPECT_FALSE(Addressables::ReleaseInstance(root));
  EXPECT_TRUE(Addressables::ReleaseInstance(crate));
  EXPECT_EQ(Addressables::ReferenceCount("Crate"), 0);
  // The released object survives until the next frame, so a Ref can still be taken here. It reads
  // false once the object is gone, where the raw pointer would dangle.
  const Ref<GameObject> gone(crate);
  runtime.RunFrames(1);
  EXPECT_FALSE(gone);
}

TEST_F(AddressablesTest, DownloadSizeIsZeroForLocalContentAndAfterADownload) {
  // Sizes are summed up for a label; both Props entries have the default size 0.
  auto local = Addressables::GetDownloadSizeAsync("Props");
  auto remote = Addressables::GetDownloadSizeAsync("Remote");
  // An unknown key is a failure, not a size of 0.
  auto unknown = Addressables::GetDownloadSizeAsync("Nope");
  runtime.RunFrames(1);
  EXPECT_EQ(local.Result(), 0);
  EXPECT_EQ(remote.Result(), 2048);
  EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);

  // With true as second argument the handle is released on completion. Its Status() would then
  // read None, so the outcome has to be caught in the callback.
  auto download = Addressables::DownloadDependenciesAsync("Remote", true);
  bool told = false;
  download.OnCompleted([&](AsyncOperationHandle<> h) { told = h.Status() == AsyncOperationStatus::Succeeded; });
  runtime.RunFrames(1);
  EXPECT_TRUE(told);
  EXPECT_FALSE(download.IsValid());  // released by itself
  auto after = Addressables::GetDownloadSizeAsync("Remote");
  runtime.RunFrames(1);
  EXPECT_EQ(after.Result(), 0);
}

TEST_F(AddressablesTest, ReferenceLoadsOnceUntilReleased) {
  AssetReferenceSprite ref("Coin");
  auto first = ref.LoadAssetAsync();
  // The first load is still held by the reference, so this one is refused with an invalid handle
  // and takes no hold; that is why a single ReleaseAsset brings the count to 0.
  auto second = ref.LoadAssetAsync();
  EXPECT_TRUE(first.IsValid());
  EXPECT_FALSE(second.IsValid());
  runtime.RunFrames(1);
  EXPECT_TRUE(ref.IsDone());
  EXPECT_EQ(ref.Asset().As<Sprite>(), first.Result());
  ref.ReleaseAsset();
  EXPECT_FALSE(ref.IsValid());
  EXPECT_EQ(Addressables::ReferenceCount("Coin"), 0);
  EXPECT_TRUE(ref.LoadAssetAsync().IsValid());
}

TEST_F(AddressablesTest, DataAssetsComeFromTheirJsonFile) {
  // The type must equal the name given to DataAssets::Register, and the source is a file that has
  // to exist below the data folder.
  AddressablesCatalog::Add({"Note_1", "Note", "Addressables/Tests/Note_1.json"});
  auto handle = Addressables::LoadAssetAsync<Note>("Note_1");
  runtime.RunFrames(1);
  ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << ExceptionMessage(handle.OperationException());
  EXPECT_EQ(handle.Result()->name, "Note_1");
  EXPECT_EQ(handle.Result()->text, "hello");
  EXPECT_EQ(handle.Result()->level, 3);
}

TEST(Resources, PathsStayInsideTheDataFolder) {
  // One case for each rule: empty, absolute, leading parent step, parent step further in, and
  // backslash.
  for (const char* bad : {"", "/etc/passwd", "../secret", "Levels/../../x", "a\\b"}) {
    EXPECT_FALSE(Resources::IsSafePath(bad)) << bad;
    EXPECT_EQ(Resources::LoadText(bad), nullptr) << bad;
  }
  // The path has no extension, so the file is found by its stem, which also becomes the name of
  // the text.
  auto note = Resources::LoadText("Addressables/Tests/Note_1");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->name(), "Note_1");
  EXPECT_NE(note->text().find("hello"), std::string::npos);
}

}  // namespace
}  // namespace Engine
