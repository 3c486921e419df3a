/*
 * Checks how a habitat scene follows the completed actions, at three levels: the prop controller
 * on a tiny hand-made scene, the map controller loading habitats through a session hub, and the
 * built-in habitats as data. The first group calls the controller directly and moves time forward
 * to catch characters before, during and after a walk. The second builds the display and listens
 * for the event that says a habitat is initialised. The last instantiates the built-in scenes and
 * compares their chunks with the tuning.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "habitats/display/HabitatMapController.h"
#include "habitats/display/HabitatPropController.h"
#include "habitats/scenes/HabitatScenes.h"
#include "platform/engine/Templates.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/AddressablesCatalog.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/SessionTestSupport.h"
#include "session/player/PlayerData.h"
#include "tuning/build/SupportedContent.h"
#include "tuning/habitats/HabitatList.h"
#include "tuning/habitats/HabitatTuning.h"
#include "tuning/localization/LocalizationRegistration.h"
#include "tuning/localization/Localizationdata.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningResources.h"

namespace Harrowind::TQV {
namespace {

using Strings = std::vector<std::string>;
using Controller = HabitatPropController;

// One set of three actions: a1 shows P and stands w at X, a2 hides P and moves w to Y, a3 names
// v, whose first location is no place, and a4 (next set) gives v a place.
Habitat Tiny() {
  // The order here decides which switch or place wins, since the controller walks sets and actions
  // in this order whatever order the completed list has.
  return System::FromJsonText<Habitat>(R"({"Id": "T", "Sets": [
      {"Actions": [{"Id": "a1"}, {"Id": "a2"}, {"Id": "a3"}]}, {"Actions": [{"Id": "a4"}]}]})");
}

class PropsTest : public ::testing::Test {
 protected:
  PropsTest() {
    Engine::RectTransform* root = Engine::CreateUiObject("Scene");
    root->gameObject()->SetActive(false);  // fields first, then the wake
    prop = Engine::CreateUiObject("P", root)->gameObject();
    Engine::RectTransform* characters = Engine::CreateUiObject("Characters", root);
    x = Engine::CreateUiObject("X", characters);
    y = Engine::CreateUiObject("Y", characters);
    w = Character("w", characters);
    v = Character("v", characters);
    controller = root->gameObject()->AddComponent<Controller>();
    controller->characterContainer = characters->gameObject();
    controller->dwimbleData = {{"w", w}, {"v", v}};
    // Each chunk lists id, name key, story key, icon position, icon placement, objects to enable,
    // objects to disable, and character places.
    controller->actions = {{"a1", "", "", {}, {}, {prop}, {}, {{"w", x}}},
                           {"a2", "", "", {}, {}, {}, {prop}, {{"w", y}}},
                           {"a3", "", "", {}, {}, {}, {}, {{"v", nullptr}}},
                           {"a4", "", "", {}, {}, {}, {}, {{"v", y}}}};
    // Waking runs Awake, which indexes actions and dwimbleData and switches the children off;
    // entries added after this would be left out of both maps.
    root->gameObject()->SetActive(true);
    runtime.RunFrames(1);
  }
  static Engine::GameObject* Character(const char* id, Engine::Transform* parent) {
    Engine::GameObject* object = Engine::CreateUiObject(id, parent)->gameObject();
    // DwimbleRoutine gives up on an object without an Animator before it changes the parent, so a
    // bare object would not reach X or Y.
    object->AddComponent<Engine::Animator>()->SetController("Dwimble");
    return object;
  }
  // Without the construction effect and with no delay, props and first-time characters are in
  // place when the call returns; some tests check them with no frame in between.
  void Show(const Strings& completed, bool initialSetup) {
    controller->CreateViewsForActionsCompleted(habitat, completed, false, nullptr, 0.0f, initialSetup);
  }
  static Engine::Animator& Anim(Engine::GameObject* o) { return *o->GetComponent<Engine::Animator>(); }
  // Reads the state the animator is in, not the trigger, so the tests run a frame after an arrival
  // before they expect true.
  static bool Celebrating(Engine::GameObject* o) { return Anim(o).GetCurrentAnimatorStateInfo(0).IsName("Celebrate"); }

  Engine::HeadlessRuntime runtime;
  Habitat habitat = Tiny();
  Engine::GameObject* prop = nullptr;
  Engine::Transform* x = nullptr;
  Engine::Transform* y = nullptr;
  Engine::GameObject* w = nullptr;
  Engine::GameObject* v = nullptr;
  Controller* controller = nullptr;
};

TEST_F(PropsTest, StartsWithEverythingOffAndAppliesActionsInTuningOrder) {
  EXPECT_FALSE(prop->activeSelf());
  EXPECT_FALSE(w->activeSelf());
  Show({"a1"}, true);
  EXPECT_TRUE(prop->activeSelf());
  // Listed in any order, a2 comes after a1 and switches the prop off again.
  Show({"a2", "a1"}, true);
  EXPECT_FALSE(prop->activeSelf());
  // A stored action the habitat lacks builds nothing.
  Show({"zz"}, true);
  EXPECT_FALSE(prop->activeSelf());
}

// a1 puts w at X and a2 puts it at Y; the two are merged before anything moves, so w goes straight
// to Y without a walk.
TEST_F(PropsTest, ACharacterStandsAtTheLaterActionsPlace) {
  Show({"a1", "a2"}, true);
  EXPECT_TRUE(w->activeSelf());
  EXPECT_EQ(w->transform()->parent(), y);
  runtime.RunFrames(2);
  EXPECT_FALSE(Celebrating(w));
  // The same list again starts nothing for a character already in place.
  Show({"a1", "a2"}, false);
  // w already hangs under Y, so the update skips it; a started move would have set this flag at
  // once.
  EXPECT_FALSE(Anim(w).GetBool("Hide Dwimble"));
}

TEST_F(PropsTest, AMovingCharacterIsAwayForThreeSecondsThenCelebrates) {
  Show({"a1"}, true);
  EXPECT_EQ(w->transform()->parent(), x);
  runtime.RunFrames(2);
  EXPECT_FALSE(Celebrating(w));  // the first showing does not celebrate
  Show({"a1", "a2"}, false);
  // The walk takes 3.0 s: at 2.9 s w is still under X with the flag set, and at 3.1 s it is under
  // Y.
  runtime.AdvanceTime(2.9);
  EXPECT_TRUE(Anim(w).GetBool("Hide Dwimble"));
  EXPECT_EQ(w->transform()->parent(), x);
  runtime.AdvanceTime(0.2);
  EXPECT_EQ(w->transform()->parent(), y);
  EXPECT_FALSE(Anim(w).GetBool("Hide Dwimble"));
  runtime.RunFrames(1);
  EXPECT_TRUE(Celebrating(w));

  // At the initial setup a move waits the same, but ends without a celebration.
  Show({"a1"}, true);
  runtime.AdvanceTime(3.2);
  EXPECT_EQ(w->transform()->parent(), x);
  EXPECT_FALSE(Celebrating(w));
}

TEST_F(PropsTest, ACharacterFirstNamedWithoutAPlaceAppearsAtItsFirstPlace) {
  Show({"a3"}, true);
  EXPECT_FALSE(v->activeSelf());
  // a4 replaces a3's empty place before the update, and v was not yet recorded as placed, so this
  // is a first showing without the 3 s walk.
  Show({"a3", "a4"}, false);
  EXPECT_TRUE(v->activeSelf());
  EXPECT_EQ(v->transform()->parent(), y);
}

TEST_F(PropsTest, OnCompleteRunsOnceThePropsAreShown) {
  auto bundle = std::make_shared<ArgBundle>();
  int calls = 0;
  bundle->PutListner("OnComplete", [&](const ArgBundle&) { ++calls; });
  controller->CreateViewsForActionsCompleted(habitat, {"a1", "a2"}, false, bundle, 0.3f, false);
  // The delay comes before each action: a1 switches at 0.3 s and a2 at 0.6 s, followed at once by
  // the callback. The checks fall at 0.5 s and 0.7 s.
  runtime.AdvanceTime(0.5);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(prop->activeSelf());  // a1 shown after 0.3 s, a2 not yet
  runtime.AdvanceTime(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(prop->activeSelf());
}

// The map controller over the built-in habitats, with a session hub holding the player.
class HabitatMapTest : public SessionTest {
 protected:
  HabitatMapTest() {
    tuning = HabitatTuning::LoadBuiltIn();
    // Listed in the tuning but with a scene that cannot be instantiated, unlike an id the tuning
    // lacks; the two cases end differently below.
    tuning->Customs.push_back(System::FromJsonText<Habitat>(R"({"Id": "Broken", "GroupId": "X", "asset": "Habitats/Nowhere"})"));
    HabitatTuning::SetSessionAsset([this] { return tuning; });
    SupportedContent::SetSessionAsset(&SupportedContent::LoadBuiltIn);
    RegisterLocalization(TuningData::Instance());
    TuningData::Instance().LoadLocalizationTextAsset(nullptr);
    HabitatScenes::RegisterTemplates();
    hub = StartHub();
    initialised = Rx::MessageBroker::Default().Receive<HabitatProgress::HabitatInitializedEvent>().Subscribe(
        [this](const HabitatProgress::HabitatInitializedEvent& e) { heard.push_back(e.HabitatId); });
  }
  ~HabitatMapTest() override {
    // The subscription and the tuning source both hold this fixture, so they are detached before
    // it is gone.
    initialised.Dispose();
    HabitatTuning::SetSessionAsset(nullptr);
    SupportedContent::SetSessionAsset(nullptr);
    TuningData::Destroy();
  }
  HabitatMapController* Map(const std::optional<std::string>& current) {
    // Must be set before the display is built, because the map's Start reads it to choose what to
    // load.
    hub->playerData->HabitatProgress.CurrentHabitat = current;
    HabitatMapController* map = HabitatScenes::BuildDisplay(Engine::CreateUiObject("Canvas"));
    runtime.AdvanceTime(0.5);
    return map;
  }

  std::shared_ptr<HabitatTuning> tuning;
  GameData* hub = nullptr;
  Rx::Disposable initialised;
  Strings heard;
};

TEST_F(HabitatMapTest, ShowsTheStoredActionsOfTheCurrentHabitat) {
  hub->playerData->HabitatProgress.Habitats["Greenhouse"].AddCompleted("gh_floor");
  HabitatMapController* map = Map("Greenhouse");
  EXPECT_EQ(heard, Strings{"Greenhouse"});
  EXPECT_TRUE(map->IsInitialized);
  const HabitatPropController* props = map->GetDisplayHabitatView()->habitatParent.get();
  ASSERT_NE(props, nullptr);
  EXPECT_TRUE(props->actionMap.at("gh_floor").enable[0]->activeSelf());
  EXPECT_FALSE(props->actionMap.at("gh_bench").enable[0]->activeSelf());
  EXPECT_FALSE(map->GetDisplayHabitatView()->loadingScreen->activeSelf());
  EXPECT_EQ(map->GetLocalizedActionName("gh_floor"), "Lay the floor");
  EXPECT_NE(map->GetIconPosition("gh_floor"), Engine::Vector2{});
}

TEST_F(HabitatMapTest, AnUnknownHabitatSendsNothingAndAFailedOneAnswersEmpty) {
  HabitatMapController* unknown = Map("Nowhere");
  // No event and a loading screen still up mean that the callback given to InitializeBackground
  // did not run.
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(unknown->GetDisplayHabitatView()->loadingScreen->activeSelf());
  // The first map leaves before the second is built, since only the singleton instance registers
  // its handlers in Awake.
  Engine::Object::Destroy(unknown->gameObject());
  runtime.RunFrames(1);

  // The scene asset does not instantiate: still initialised, its lookups empty; the player gets
  // a record for it.
  HabitatMapController* broken = Map("Broken");
  EXPECT_EQ(heard, Strings{"Broken"});
  EXPECT_EQ(broken->GetIconPosition("gh_floor"), Engine::Vector2{});
  EXPECT_EQ(broken->GetLocalizedActionName("gh_floor"), std::nullopt);
  // The record is added even though no scene was made, because the callback runs for a failed load
  // too.
  EXPECT_NE(hub->playerData->HabitatProgress.GetHabitatProgress("Broken"), nullptr);
}

// Every built-in habitat has its scene, a prop chunk for each action with its name in every
// language, and a picture for everything the scene shows.
TEST_F(HabitatMapTest, BuiltInScenesAreComplete) {
  const auto texts = TuningData::Instance().Get<Localizationdata>();
  ASSERT_TRUE(texts);
  const auto rows = System::FromJsonText<std::vector<Localizationdata::Data>>(*TuningResources::LoadText("TextFiles/Localizationdata"));
  // The first row with the id decides: one empty text among the eight languages fails it, and so
  // does an id with no row.
  const auto allLanguages = [&](const std::string& id) {
    for (const auto& row : rows)
      if (row.id == id)
        return !row.English.empty() && !row.French.empty() && !row.Spanish.empty() && !row.Italian.empty() &&
               !row.German.empty() && !row.Portuguese.empty() && !row.Korean.empty() && !row.Japanese.empty();
    return false;
  };
  for (const Habitat& habitat : HabitatTuning::LoadBuiltIn()->HabitatList()) {
    SCOPED_TRACE(habitat.Id);
    ASSERT_TRUE(habitat.asset);
    const auto* entry = Engine::AddressablesCatalog::Find(habitat.asset->AssetGUID());
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(allLanguages(habitat.NameLocKey));
    Engine::GameObject* scene = Engine::Object::Instantiate(entry->source, nullptr);
    ASSERT_NE(scene, nullptr);
    const auto* props = scene->GetComponent<HabitatPropController>();
    ASSERT_NE(props, nullptr);
    // The map is filled in Awake, from entries with distinct, non-empty ids, so this also shows
    // that the scene woke.
    EXPECT_EQ(props->dwimbleMap.size(), 2u);
    for (const auto& set : habitat.Sets) {
      for (const auto& action : set.Actions) {
        ASSERT_TRUE(props->actionMap.contains(action.Id)) << action.Id;
        const auto& chunk = props->actionMap.at(action.Id);
        EXPECT_TRUE(allLanguages(chunk.localizeKey)) << action.Id;
        EXPECT_FALSE(chunk.enable.empty()) << action.Id;
        for (const auto& object : chunk.enable) {
          ASSERT_TRUE(object) << action.Id;
          const auto* image = object->GetComponent<Engine::Image>();
          ASSERT_NE(image, nullptr) << action.Id;
          ASSERT_TRUE(image->sprite) << action.Id;
          EXPECT_FALSE(image->sprite->texturePath.empty()) << action.Id;
        }
      }
    }
    Engine::Object::Destroy(scene);
  }
}

}  // namespace
}  // namespace Harrowind::TQV
