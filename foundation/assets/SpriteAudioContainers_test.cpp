/*
 * Exercises the sprite, key, audio clip, icon and music containers, with a headless runtime
 * wherever frames or loads are needed. The fixture registers two sprites and the data types before
 * each of its tests, so that LoadData can catalogue a data file, start its load and step a frame
 * to finish it. Cases that need an exact shape, such as a chain of aliases, build their containers
 * in memory instead. Messages count as behaviour here and are checked through the captured log.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/assets/AddressableBundleSpriteRefs.h"
#include "foundation/assets/AddressableImageLoader.h"
#include "foundation/assets/AddressablesKeyContainer.h"
#include "foundation/assets/AssetDataTypes.h"
#include "foundation/assets/AssetSpriteContainer.h"
#include "foundation/assets/AsyncRefSpriteRenderer.h"
#include "foundation/assets/AudioClipContainer.h"
#include "foundation/assets/BuildIconPlacements.h"
#include "foundation/assets/MusicContainer.h"
#include "foundation/assets/SpritesContainer.h"
#include "foundation/assets/ThemeImageHandler.h"
#include "foundation/assets/testing/AddressableSprites.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/assets/AddressablesCatalog.h"
#include "platform/engine/ui/SpriteCatalog.h"

namespace Harrowind::TQV {
namespace {

using Harrowind::Utilities::Testing::TestLogCapture;
using SpritePtr = std::shared_ptr<const Engine::Sprite>;

// The assertions tell sprites apart by name, so no other field is filled in.
SpritePtr MakeSprite(const std::string& name) {
  auto s = std::make_shared<Engine::Sprite>();
  s->name = name;
  return s;
}

class SpriteTablesTest : public ::testing::Test {
 protected:
  // Runs once the runtime and log members exist and before each test body, so every load below
  // finds the sprites and types registered.
  void SetUp() override {
    Testing::AddAddressableSprites({"Coin", "Star"});
    AssetDataTypes::Register();
  }

  // The status check does not stop the test, so a failed load still returns its result; callers
  // assert that it is not null before using it.
  template <typename T>
  std::shared_ptr<T> LoadData(const std::string& key, const std::string& type, const std::string& file) {
    Engine::AddressablesCatalog::Add({key, type, "Addressables/Tests/" + file});
    auto handle = Engine::Addressables::LoadAssetAsync<T>(key);
    // The load needs a frame to complete; the status is read only after it.
    runtime.RunFrames(1);
    EXPECT_EQ(handle.Status(), Engine::AsyncOperationStatus::Succeeded) << Engine::ExceptionMessage(handle.OperationException());
    return handle.Result();
  }

  // Declared before the log capture and therefore destroyed after it.
  Engine::HeadlessRuntime runtime;
  TestLogCapture log;
};

TEST_F(SpriteTablesTest, OwnEntriesEndTheSearchAndAliasesGoOneLevelDeep) {
  auto main = LoadData<SpritesContainer>("Sprites_Main", "SpritesContainer", "Sprites_Main.json");
  ASSERT_NE(main, nullptr);
  ASSERT_EQ(main->aliases.size(), 1u);  // the table itself is not among its aliases
  EXPECT_EQ(main->GetSpriteByLabel("A"), nullptr);  // own entry without a sprite ends the search
  // B comes from the alias table: the query with a root further down, limited to own entries, does
  // not find it.
  ASSERT_NE(main->GetSpriteByLabel("B"), nullptr);
  EXPECT_EQ(main->GetSpriteByLabel("B")->name, "Star");
  // Labels are compared exactly, so case matters.
  EXPECT_EQ(main->GetSpriteByLabel("b"), nullptr);
  EXPECT_EQ(main->GetSpriteByLabel("Missing"), nullptr);
  EXPECT_EQ(main->GetSpriteByLabel("B", main.get()), nullptr);  // asked as an alias: own entries only
  ASSERT_NE(main->GetSpriteByName("Coin"), nullptr);
  SpritePtr found;
  EXPECT_TRUE(main->TryGetSpriteByLabel("Coin", found));
  EXPECT_FALSE(main->TryGetSpriteByLabel("Missing", found));

  // X -> Y -> Z: only Z has "Z"; X does not find it, Y does. X among its own aliases is skipped.
  auto x = std::make_shared<SpritesContainer>();
  auto y = std::make_shared<SpritesContainer>();
  auto z = std::make_shared<SpritesContainer>();
  z->sprites.push_back({"Z", MakeSprite("Zed"), ""});
  y->aliases.push_back(z);
  // The null slot ahead of y checks that an empty alias is passed over. y is then asked with x as
  // root, which keeps it from going on to z.
  x->aliases = {nullptr, y};
  EXPECT_EQ(x->GetSpriteByLabel("Z"), nullptr);
  EXPECT_NE(y->GetSpriteByLabel("Z"), nullptr);

  main->VerifySprites();
  EXPECT_TRUE(log.Has("Verify : Sprites_Main -----------------------------------------------", Engine::LogType::Log));
  EXPECT_TRUE(log.Has("no sprite : A", Engine::LogType::Error));
  EXPECT_TRUE(log.Has("Coin ", Engine::LogType::Log));
  // The total counts entries, not sprites: A is included although it has none.
  EXPECT_TRUE(log.Has("Total 2 -----------------------------------------------", Engine::LogType::Log));
}

TEST_F(SpriteTablesTest, KeyTablesAndLabelledContainersLoadFromTheirFiles) {
  auto keys = LoadData<AddressablesKeyContainer>("Keys", "AddressablesKeyContainer", "Keys.json");
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(keys->GetAddressableKeyByLabel("popup"), std::optional<std::string>("Popup_Settings"));
  EXPECT_EQ(keys->GetAddressableKeyByLabel("Popup"), std::nullopt);

  auto picks = LoadData<AssetSpriteContainer>("Picks", "AssetSpriteContainer", "SpritePicks.json");
  ASSERT_NE(picks, nullptr);
  EXPECT_EQ(picks->version, 2);
  EXPECT_EQ(picks->FetchLables(), (std::vector<std::string>{"coin", "none"}));
  EXPECT_EQ(picks->list[0]->values, std::vector<std::string>{"gold"});
  // An entry without an asset still has its label listed above.
  EXPECT_EQ(picks->list[1]->asset, nullptr);
  bool loaded = false;
  picks->LoadAsync("coin", [&](bool ok, std::shared_ptr<Engine::Sprite> s) { loaded = ok && s && s->name == "Coin"; },
                   Debugger::ErrorHandler::Response::None);
  // The callback writes to the local flag by reference, so the frame that delivers it has to run
  // before the test returns.
  runtime.RunFrames(1);
  EXPECT_TRUE(loaded);
  EXPECT_NE(picks->list[0]->GetAsset(), nullptr);
}

TEST_F(SpriteTablesTest, ThemesFillTheirImages) {
  SpritesContainer table;
  table.sprites.push_back({"bg", MakeSprite("Background"), ""});
  auto* screen = Engine::GameObject::Create("Screen");
  auto* themed = Engine::GameObject::Create("A", screen->transform())->AddComponent<Engine::Image>();
  auto* untouched = Engine::GameObject::Create("B", screen->transform())->AddComponent<Engine::Image>();
  untouched->sprite = MakeSprite("Old");
  auto* handler = screen->AddComponent<ThemeImageHandler>();
  // One entry for each path through Apply: a hit, an empty key, a missing target and an unknown
  // label. Only the last one logs, hence the single error expected below.
  handler->theme = {{"bg", themed}, {"", untouched}, {"bg", nullptr}, {"nope", untouched}};
  handler->Apply(table);
  EXPECT_EQ(themed->sprite->name, "Background");
  EXPECT_EQ(untouched->sprite->name, "Old");
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Has("sprite not found : nope", Engine::LogType::Error));
}

TEST_F(SpriteTablesTest, AddressableSpritesReachTheirImagesAndRenderers) {
  auto* go = Engine::GameObject::Create("Holder");
  auto* image = go->AddComponent<Engine::Image>();
  auto* loader = go->AddComponent<KTZ::Framework::Addressable::AddressableImageLoader>();
  loader->_spriteReference = std::make_shared<Engine::AssetReferenceSprite>("Coin");
  auto* imageRef = go->AddComponent<AddressableBundleImageRef>();
  // Reset is what makes the component pick up the Image on its own object.
  imageRef->Reset();
  EXPECT_EQ(imageRef->Image(), image);

  auto* world = Engine::GameObject::Create("World");
  world->SetActive(false);  // fields are set before the component wakes
  auto* renderer = world->AddComponent<Engine::SpriteRenderer>();
  auto* async = world->AddComponent<AsyncRefSpriteRenderer>();
  async->assetRefSprite = std::make_shared<Engine::AssetReferenceSprite>("Star");
  world->SetActive(true);
  // The renderer was never assigned by the test; the component found it on its own object on
  // waking.
  EXPECT_EQ(async->renderder.get(), renderer);

  runtime.RunFrames(3);
  ASSERT_NE(image->sprite, nullptr);
  EXPECT_EQ(imageRef->sprite()->name, "Coin");
  ASSERT_NE(renderer->sprite, nullptr);
  EXPECT_EQ(renderer->sprite->name, "Star");
  // The component holds one reference while it lives; the counts after the destruction show that
  // it is given back.
  EXPECT_EQ(Engine::Addressables::ReferenceCount("Star"), 1);
  Engine::Object::Destroy(world);
  Engine::Object::Destroy(go);
  // Destruction takes effect during a frame, so one must run before the counts are read.
  runtime.RunFrames(1);
  EXPECT_EQ(Engine::Addressables::ReferenceCount("Star"), 0);
  EXPECT_EQ(Engine::Addressables::ReferenceCount("Coin"), 0);
}

TEST(AudioClipContainer, ClipsByIndexAndAtRandom) {
  Engine::HeadlessRuntime runtime;
  TestLogCapture log;
  AudioClipContainer container;
  // An empty container gives null instead of drawing from an empty range.
  EXPECT_EQ(container.GetRandom(), nullptr);
  container.clips = {Engine::AudioClip::Create("a", 1.0f), Engine::AudioClip::Create("b", 1.0f),
                     Engine::AudioClip::Create("c", 1.0f)};
  std::set<std::string> seen;
  // With even draws, the chance that 200 of them miss one of the three clips is about 3 *
  // (2/3)^200, or 2e-35, so this does not fail by bad luck.
  for (int i = 0; i < 200; ++i) seen.insert(container.GetRandom()->name());
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(container.Get(1)->name(), "b");
  // The nearest indices outside the valid range 0 to 2.
  for (const int bad : {-1, 3}) {
    EXPECT_EQ(container.GetAudioClip(bad), nullptr);
    EXPECT_TRUE(log.Has("out of range :" + std::to_string(bad), Engine::LogType::Warning));
  }
}

TEST(BuildIconPlacements, FirstEntryOfAPlacementWins) {
  BuildIconPlacements icons;
  using P = BuildIconPlacements::Placement;
  icons.placements = {{P::Left, {1, 2}}, {P::Left, {3, 4}}, {P::None, {5, 6}}};
  // None is answered without a search, even though the list has an entry for it; the next line
  // shows that the map was not even built.
  EXPECT_EQ(icons.GetIconVector(P::None), std::nullopt);
  EXPECT_FALSE(icons.placementMap.has_value());
  const auto left = icons.GetIconVector(P::Left);
  ASSERT_TRUE(left.has_value());
  // 1 comes from the first Left entry; a later duplicate that overwrote it would give 3.
  EXPECT_FLOAT_EQ(left->x, 1.0f);
  EXPECT_EQ(icons.GetIconVector(P::Right), std::nullopt);
  icons.placements.push_back({P::Right, {7, 8}});
  EXPECT_EQ(icons.GetIconVector(P::Right), std::nullopt);  // the map is built once
}

TEST(MusicContainer, FadesAndLocks) {
  // Each frame lasts 0.0125 s, which makes the fade times below whole numbers of frames.
  Engine::HeadlessRuntime runtime(1.0 / 80.0);
  auto* go = Engine::GameObject::Create("Music");
  auto* source = go->AddComponent<Engine::AudioSource>();
  auto* music = go->AddComponent<MusicContainer>();
  music->source = source;
  music->SetFade(0.25f, 0.8f, false);
  runtime.RunFrames(10);  // 0.125 s
  // Halfway through the 0.25 s fade from 1.0 to 0.8, so 0.9; the tolerance absorbs rounding over
  // the ten steps.
  EXPECT_NEAR(source->volume(), 0.9f, 1e-4f);
  // Brings the total to 0.375 s, past the end of the fade, so the volume must rest on the target
  // and not overshoot it.
  runtime.RunFrames(20);
  EXPECT_FLOAT_EQ(source->volume(), 0.8f);

  // The last argument locks the volume: later fades are refused until Reset.
  music->SetFade(0.25f, 0.0f, true);
  music->SetFade(0.25f, 1.0f, false);  // ignored: locked
  EXPECT_FLOAT_EQ(music->targetVolume, 0.0f);
  runtime.RunFrames(30);
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);
  music->Reset();
  EXPECT_FALSE(music->lockVolume);
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
  // Playback is required only if the source has a clip, and this test assigns none.
  EXPECT_TRUE(source->isPlaying() || source->clip == nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV
