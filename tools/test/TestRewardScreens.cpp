/*
 * Opens reward screens with fixed sample data whenever a tester component's Test() is called. The
 * popup, panel and effect testers pack their fields into an ArgBundle and hand it to the real
 * screen; popup and panel share the sample made by TestRewardBundle. The loop widget works
 * differently: RegisterTemplates must run before its template can be instantiated, Start then
 * fills container through ResetValues, and Test() plays nodes on that container. A missing popup
 * manager, panel template or effect holder ends the test with no screen shown.
 */
#include "tools/test/TestRewardScreens.h"

#include "models/collectibles/CollectibleViewModel.h"
#include "events/screens/EventWidgetTemplates.h"
#include "events/screens/FxCanvasHolder.h"
#include "events/screens/WidgetEndGameLoop.h"
#include "foundation/actions/ActionNode.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/Format.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/rewardpanels/UIRewardPanelHandler.h"

namespace {

using Harrowind::TQV::ActionNodeContainer;
using Harrowind::TQV::UI::UIRewardPanelHandler;

// Null while no GameManager exists and also while it holds no popup manager, so the result has to
// be tested before use.
UISystem::UIPopupManager* Popups() {
  const GameManager* manager = GameManager::Instance();
  return manager != nullptr ? manager->popupManager.get() : nullptr;
}

// Works because BuildEGLWidget puts the "number" node on the label's own object, where the Text
// sits too. Null when the node or its Text is missing.
Engine::Text* NumberText(const ActionNodeContainer& nodes) {
  ActionBehaviour::BaseNode* number = nodes.GetNode("number");
  return number != nullptr ? number->gameObject()->GetComponent<Engine::Text>() : nullptr;
}

}  // namespace

namespace TestRewardScreens {

std::shared_ptr<Bundle> TestRewardBundle() {
  auto bundle = std::make_shared<Bundle>();
  bundle->CatalogItemId = "daily.w1.d6";
  // The last two values are count and time: the outer boosters come as 1 piece with time 0, the
  // middle one as 0 pieces with time 3600, so one bundle covers both kinds of reward.
  bundle->Items = std::vector<BundleItem>{{"ColumnBooster", "ColumnBooster", 1, 0},
                                          {"AreaBombsBooster", "AreaBombsBooster", 0, 3600},
                                          {"RowColumnHomingBombsBooster", "RowColumnHomingBombsBooster", 1, 0}};
  bundle->VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 1000}};
  return bundle;
}

namespace {

constexpr Engine::Vector2 kWidgetSize{260.0f, 300.0f};

Engine::GameObject* BuildEGLWidget() {
  Engine::RectTransform* root = Engine::CreateUiObject("TestUIEGL");
  root->SetSizeDelta(kWidgetSize);
  // Its own canvas: a test scene shows it without the menu.
  auto* canvas = root->gameObject()->AddComponent<Engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = 20000;
  // Dimmed behind, as the test scene stands on its own.
  Engine::RectTransform* dim = Engine::CreateUiObject("Dim", root);
  dim->Stretch();
  dim->gameObject()->AddComponent<Engine::Image>()->color = {0.05f, 0.05f, 0.1f, 0.9f};
  auto* widget = Harrowind::TQV::UI::EventWidgetTemplates::BuildLoopFrame(root, "WidgetEndGameLoop", "event_badge_endgame");
  ActionNodeContainer* nodes = widget->container.get();
  Engine::Transform* rect = widget->transform();
  // "initial" and "result" sit on the widget's object, "number" on the label. The names must match
  // those ResetValues, NumberText and Test look up.
  nodes->AddActionNode("initial", rect->gameObject()->AddComponent<ActionBehaviour::ActionNode>());
  Engine::Text* number = UISystem::BuildLabel(rect, "Number", {0.0f, 150.0f}, {200.0f, 60.0f}, 44, "+0");
  number->color = Engine::Color::white();
  nodes->AddActionNode("number", number->gameObject()->AddComponent<ActionBehaviour::ActionNode>());
  nodes->AddActionNode("result", rect->gameObject()->AddComponent<ActionBehaviour::ActionNode>());
  auto* test = root->gameObject()->AddComponent<TestUIEGL>();
  // Only widget is set here; container stays empty until ResetValues copies it from the widget,
  // and Test() returns at once before that.
  test->widget = widget;
  return root->gameObject();
}

}  // namespace

void RegisterTemplates() {
  // The check lets this be called repeatedly: a later call leaves the first registration in place.
  if (!Engine::Templates::Has(EGLWidgetTemplate)) Engine::Templates::Register(EGLWidgetTemplate, BuildEGLWidget);
}

}  // namespace TestRewardScreens

void TestBundleRewardPopup::Test() {
  auto args = std::make_shared<ArgBundle>();
  args->PutObject("ObjBundle", TestRewardScreens::TestRewardBundle());
  if (UISystem::UIPopupManager* popups = Popups()) popups->ShowPopUpAuto("BundleRewardPopup", args, -1, false, nullptr, nullptr);
}

void TestUIRewardPanel::Test() {
  // An empty name is refused before the lookup, so a tester with no template set logs the error
  // and spawns nothing.
  if (rewardPanel.empty() || !Engine::Templates::Has(rewardPanel)) {
    Engine::Debug::LogError("No reward panel template " + rewardPanel);
    return;
  }
  Engine::GameObject* spawned = Engine::Object::Instantiate(rewardPanel, transform());
  auto* panel = spawned != nullptr ? spawned->GetComponent<UIRewardPanelHandler>() : nullptr;
  if (panel == nullptr) return;
  auto args = std::make_shared<ArgBundle>();
  if (isSticker) {
    auto sticker = std::make_shared<CollectibleViewModel::ItemView>();
    sticker->itemId = "Sticker.01";
    args->PutObject("ObjSticker", sticker);
  }
  // Both gift box arguments are added only when their flag is set, so that the panel's own default
  // box applies otherwise.
  if (isNoGiftBox) args->PutBool(UIRewardPanelHandler::ConstForceNotUseGiftBox, true);
  if (isWoodGiftBox) args->PutString("LabelGiftBox", std::string("ChestBox"));
  args->PutString("Title", Title);
  args->PutBool("tapButton", true);
  // The listener is stored in args and can outlive this call, so it keeps a Ref and tests it
  // before touching the panel.
  const Engine::Ref<UIRewardPanelHandler> kept(panel);
  args->AddListner("OnInitial", [kept](const ArgBundle&) {
    if (kept) kept->StartEventBundleReward(TestRewardScreens::TestRewardBundle(), 0);
  });
  // Comes last because the panel receives all arguments, including the OnInitial listener that
  // starts the reward, through args.
  panel->InitRewardPanel(args);
}

void TestUIFxCanvasHolder::Test() {
  Harrowind::TQV::UI::FxCanvasHolder* holder = Harrowind::TQV::UI::FxCanvasHolder::Spawn();
  if (holder == nullptr) return;
  auto args = std::make_shared<ArgBundle>();
  args->PutInt("Spellbooks", argValue);
  holder->ShowAnimation_SpellBookAcquire(args, nullptr);
}

// Points a copy's references at the copied widget and container; without it a clone would keep
// driving those of its source.
void TestUIEGL::RemapReferences(const Engine::CloneMap& map) {
  Engine::MonoBehaviour::RemapReferences(map);
  map.Remap(widget, container);
}

void TestUIEGL::ResetValues() {
  if (!widget) return;
  container = widget->container;
  if (container) container->ExecuteInvoke("initial");
  // From and to are the same count and the duration is 0, so the bar stands at its start value at
  // once: "3 / 50" with the default fields.
  if (widget->ProgressBar) widget->ProgressBar->SetResizeBar(CurrentCount, CurrentCount, CurrentMax, 0.0f, std::string(BarFormat));
}

void TestUIEGL::Test() {
  if (!container) return;
  if (Engine::Text* number = NumberText(*container)) number->text = System::Format("+{0}", InComing);
  container->gameObject()->SetActive(true);
  const Engine::Ref<TestUIEGL> self(this);
  // "Done" is logged before the check, so it appears even if the tester is gone by then; only the
  // bar's move needs it alive.
  container->ExecuteThen("result", [self](ActionBehaviour::ActionState) {
    Engine::Debug::Log("Done");
    if (!self || !self->widget || !self->widget->ProgressBar) return;
    // With the defaults the bar runs from 3 to 3 + 1 = 4 of 50 in 0.3 seconds. CurrentCount itself
    // is not changed, so another Test() starts from 3 again.
    self->widget->ProgressBar->SetResizeBar(self->CurrentCount, self->CurrentCount + self->InComing, self->CurrentMax, 0.3f,
                                            std::string(BarFormat));
  });
}
