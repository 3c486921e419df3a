/*
 * Plays the holder's presentations in the test runtime and checks their count label, their
 * repeats, the order of the closing calls and the hold on the menu's startup schedule. The fixture
 * registers the templates before each test, as Spawn gives no holder without them. A test fills a
 * bundle, starts a presentation with it and moves the runtime on until the callbacks arrive.
 */
#include "events/screens/FxCanvasHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/actions/Repeat.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/mainmenu/MainMenuService.h"

namespace Harrowind::TQV::UI {
namespace {

// The menu as in the game, on its home tab once the test says so.
class HomeMenu : public MainMenuService {
 public:
  bool IsHome() const override { return home; }
  bool home = false;
};

class Presentation : public UISystem::Testing::PopupTest {
 protected:
  // Declared ahead of the port, which is built from it; members are built in this order and
  // destroyed in reverse.
  std::shared_ptr<HomeMenu> homeMenu = std::make_shared<HomeMenu>();
  Ports::Testing::ScopedPort<Ports::IMainMenu> mainMenuPort{homeMenu};
  Presentation() { FxCanvasHolder::RegisterTemplates(); }

  // Gives an empty text both when the node is missing and when it has no Text, so a test for a
  // missing number must ask GetNode itself.
  std::string Number(const ActionNodeContainer* nodes) const {
    const ActionBehaviour::BaseNode* number = nodes->GetNode("number");
    const auto* text = number != nullptr ? number->GetComponent<Engine::Text>() : nullptr;
    return text != nullptr ? text->text : "";
  }
};

TEST_F(Presentation, TheCountShowsAndTheRepeatsAreHeldToTen) {
  struct Case {
    int32_t books;
    const char* number;
    int32_t loops;
  };
  // The first arrival plays without a repeat, so the loop is one less than the count, up to ten: 4
  // books give 3, 1 gives 0, and 15 would give 14 but is held to 10. The label still shows the
  // full +15.
  for (const Case& c : {Case{1, "+1", 0}, Case{15, "+15", 10}, Case{4, "+4", 3}}) {
    auto args = std::make_shared<ArgBundle>();
    args->PutInt("Spellbooks", c.books);
    FxCanvasHolder* holder = FxCanvasHolder::Spawn();
    ASSERT_NE(holder, nullptr);
    ActionNodeContainer* nodes = holder->ShowAnimation_SpellBookAcquire(args, {});
    ASSERT_NE(nodes, nullptr);
    EXPECT_EQ(Number(nodes), c.number);
    EXPECT_EQ(nodes->GetNode<ActionBehaviour::Repeat>("repeat")->loop, c.loops) << c.books;
  }
  // The key's arrival counts the same bundle key but shows no number.
  auto args = std::make_shared<ArgBundle>();
  args->PutInt("Spellbooks", 3);
  ActionNodeContainer* key = FxCanvasHolder::Spawn()->ShowAnimation_MiniGameKeyAcquire(args, {});
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->GetNode("number"), nullptr);
  EXPECT_EQ(key->GetNode<ActionBehaviour::Repeat>("repeat")->loop, 2);
}

TEST_F(Presentation, ItClosesItselfTellingTheBundleFirst) {
  std::vector<std::string> calls;
  auto args = std::make_shared<ArgBundle>();
  args->PutInt("Spellbooks", 5);
  args->PutListner("OnComplete", [&](const ArgBundle& bundle) {
    calls.push_back("OnComplete " + std::to_string(bundle.GetInt("Spellbooks", 0)));
  });
  FxCanvasHolder* holder = FxCanvasHolder::Spawn();
  // The Ref turns false once the holder is destroyed, which the raw pointer cannot show.
  const Engine::Ref<FxCanvasHolder> live(holder);
  holder->onClose.Add([&] { calls.push_back("earlier"); });
  ActionNodeContainer* nodes = holder->ShowAnimation_SpellBookAcquire(args, [&] { calls.push_back("shown"); });
  runtime.AdvanceTime(1.0);
  EXPECT_TRUE(calls.empty());
  // The books show while they arrive.
  const Engine::Transform* item = nodes->transform()->Find("Item");
  ASSERT_NE(item, nullptr);
  EXPECT_GT(item->lossyScale().x, 0.9f);
  ASSERT_TRUE(runtime.RunUntil([&] { return !calls.empty(); }, 600));
  runtime.RunFrames(1);
  // The bundle's listener comes first. "earlier" joined onClose before the presentation was
  // started, so it is called ahead of the caller's own callback.
  EXPECT_EQ(calls, (std::vector<std::string>{"OnComplete 5", "earlier", "shown"}));
  EXPECT_FALSE(live) << "the holder goes with its presentation";
  // Each spawn is a new holder.
  EXPECT_NE(FxCanvasHolder::Spawn(), FxCanvasHolder::Spawn());
}

TEST_F(Presentation, TheMenusScheduleWaitsForTheSpellBooks) {
  Engine::SceneManager::Register("WorldMap", [](Engine::Scene&) {});
  Engine::SceneManager::LoadScene("WorldMap");
  auto* app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  app->popupManager = manager;
  homeMenu->home = true;
  runtime.RunFrames(1);
  auto* controller = Engine::GameObject::Create("StartupPopups")->AddComponent<StartupPopupController>();
  Engine::GameObject::Create("Menu")->AddComponent<MainMenuPopup>();
  homeMenu->home = true;
  runtime.RunFrames(1);

  app->showSpellBookCollectAnimation = true;
  app->inLevelSpellBookCount = 3;
  bool done = false;
  controller->TriggerPopups([&] { done = true; });
  ASSERT_TRUE(runtime.RunUntil([] { return Engine::Object::FindObjectOfType<FxCanvasHolder>() != nullptr; }, 120));
  // The flag must be down by the time the holder exists, or the next run of the schedule could
  // play the same books again.
  EXPECT_FALSE(app->showSpellBookCollectAnimation);
  runtime.AdvanceTime(0.5);
  EXPECT_FALSE(done) << "the task holds the schedule while the books arrive";
  ASSERT_TRUE(runtime.RunUntil([&] { return done; }, 600));
  // The schedule reports done only when the holder has closed, so none can be found at this point.
  EXPECT_EQ(Engine::Object::FindObjectOfType<FxCanvasHolder>(), nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV::UI
