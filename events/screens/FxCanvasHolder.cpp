/*
 * Shows the full-screen arrival of spell books, mini-game keys and gift boxes on a canvas of its
 * own. RegisterTemplates must run first: it registers the built layouts and gives MainMenuPopup
 * two hooks, which spawn a holder through Play. The holder's Create then makes the arrival from a
 * prefab or a template, and ShowArrival fills in the count. The arrival plays its steps by itself,
 * and its "result" node leads to Close, which reports to the callbacks and destroys the holder.
 */
#include "events/screens/FxCanvasHolder.h"
#include "platform/engine/ui/UiPlace.h"

#include <algorithm>
#include <utility>

#include "events/screens/WidgetBase.h"
#include "events/screens/WidgetManager.h"
#include "foundation/actions/Repeat.h"
#include "foundation/actions/Sequence.h"
#include "foundation/actions/SetAnimationEndTarget.h"
#include "foundation/actions/Starters.h"
#include "foundation/actions/WaitNode.h"
#include "foundation/core/PrefabManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/Format.h"
#include "ui/framework/actions/TimedTweenActions.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/legacy/UIManager.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Harrowind::TQV::UI {

namespace {

// Above the menu and its popups, below the input lock.
constexpr int32_t kCanvasOrder = 500;
// The item's box has the size of the glow, twice that of the icon, so both share one centre and
// scale as one.
constexpr Engine::UiPlace kItem{{0.0f, 260.0f}, {260.0f, 260.0f}};
constexpr Engine::Vector2 kGlowSize{520.0f, 520.0f};
// Above the play button and its banner.
constexpr Engine::UiPlace kNumber{{0.0f, -170.0f}, {300.0f, 110.0f}};
constexpr int32_t kNumberFontSize = 84;
constexpr Engine::Color kNumberColor{0.36f, 0.16f, 0.52f};

Engine::GameObject* BuildHolder() {
  Engine::RectTransform* root = Engine::CreateUiObject(FxCanvasHolder::TemplateName);
  auto* canvas = root->gameObject()->AddComponent<Engine::Canvas>();
  canvas->sortingOrder = kCanvasOrder;
  // Expand keeps the whole reference area on screen whatever the aspect ratio, so no arrival is
  // cut off at the sides.
  root->gameObject()->AddComponent<Engine::CanvasScaler>()->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  root->gameObject()->AddComponent<module::camera::CanvasHandler>()->Canvas = canvas;
  root->gameObject()->AddComponent<FxCanvasHolder>();
  return root->gameObject();
}

// A scale curve of one step of the presentation.
UIScaleAction* Scale(Engine::Transform* parent, const char* name, Engine::GameObject* target, float seconds,
                     std::vector<Engine::Vector2> curve) {
  // Each action gets an object of its own and works on `target` from outside. The curve's points
  // are scales in x and y, passed through in order within `seconds`.
  auto* action = Engine::CreateUiObject(name, parent)->gameObject()->AddComponent<UIScaleAction>();
  action->SetTargetObject(target);
  action->time = seconds;
  action->Nodes = std::move(curve);
  return action;
}

// The item pops in over its glow, pulses once per further item, waits and shrinks away; the
// "result" node ends it. "number" is the count under the item.
Engine::GameObject* BuildArrival(const char* name, const char* sprite, bool withNumber) {
  Engine::RectTransform* root = Engine::CreateUiObject(name);
  auto* container = root->gameObject()->AddComponent<ActionNodeContainer>();
  Engine::RectTransform* item = UISystem::BuildBox(root, "Item", kItem.offset, kGlowSize);
  // Starts at nothing, matching the first point of the pop-in; otherwise the item could flash at
  // full size before the steps begin.
  item->SetLocalScale(Engine::Vector3::zero());
  UISystem::BuildPicture(item, "Glow", "reward_glow", {0.0f, 0.0f}, kGlowSize);
  UISystem::BuildPicture(item, "Icon", sprite, {0.0f, 0.0f}, kItem.size);
  Engine::GameObject* target = item->gameObject();

  Engine::RectTransform* steps = Engine::CreateUiObject("Steps", root);
  auto* sequence = steps->gameObject()->AddComponent<ActionBehaviour::Sequence>();
  // The sequence follows this list, so the order of the additions is the order of play. With two
  // pulses the whole takes 0.4 + 2 x 0.25 + 0.6 + 0.3 = 1.8 seconds.
  sequence->childNodes.emplace_back(Scale(steps, "PopIn", target, 0.4f, {{0.0f, 0.0f}, {1.4f, 1.4f}, {1.0f, 1.0f}}));
  if (withNumber) {
    Engine::Text* number = UISystem::BuildLabel(item, "Number", kNumber.offset, kNumber.size, kNumberFontSize, "+1");
    number->color = kNumberColor;
    // Not a step of the sequence: the node only lets ShowArrival find the text. The number is a
    // child of the item and scales with it.
    container->AddActionNode("number", number->gameObject()->AddComponent<ActionBehaviour::ActionNode>());
  }
  Engine::RectTransform* repeatObject = Engine::CreateUiObject("Repeat", steps);
  auto* repeat = repeatObject->gameObject()->AddComponent<ActionBehaviour::Repeat>();
  // Only a starting value; ShowArrival sets the real number of pulses from the count.
  repeat->loop = 0;
  // Begins and ends at full scale, so pulses join each other, the pop-in before them and the
  // shrinking after them without a jump.
  repeat->childNodes.emplace_back(Scale(repeatObject, "Pulse", target, 0.25f, {{1.0f, 1.0f}, {1.3f, 1.3f}, {1.0f, 1.0f}}));
  container->AddActionNode("repeat", repeat);
  auto* hold = Engine::CreateUiObject("Hold", steps)->gameObject()->AddComponent<ActionBehaviour::WaitNode>();
  hold->second = 0.6f;
  sequence->childNodes.emplace_back(repeat);
  sequence->childNodes.emplace_back(hold);
  sequence->childNodes.emplace_back(Scale(steps, "ShrinkOut", target, 0.3f, {{1.0f, 1.0f}, {0.0f, 0.0f}}));
  // An empty step that marks the end. It has to stay last, because CloseOnResult destroys the
  // holder when it is reached, and a later step would be cut off.
  auto* result = Engine::CreateUiObject("Result", steps)->gameObject()->AddComponent<ActionBehaviour::ActionNode>();
  sequence->childNodes.emplace_back(result);
  container->AddActionNode("result", result);
  // The arrival starts its own sequence; ShowArrival only sets the text and the loop and never
  // runs it.
  root->gameObject()->AddComponent<ActionBehaviour::ExecuteOnStart>()->Node = sequence;
  return root->gameObject();
}

// Tells the menu whether an arrival is on screen. Without a holder it returns false and onClose is
// not called, so the caller has to carry on by itself.
bool Play(bool spellBooks, int32_t count, std::function<void()> onClose) {
  FxCanvasHolder* holder = FxCanvasHolder::Spawn();
  if (holder == nullptr) return false;
  auto args = std::make_shared<ArgBundle>();
  // Both kinds use this one key for their count, keys included, because ShowArrival reads it under
  // the same name.
  args->PutInt("Spellbooks", count);
  ActionNodeContainer* shown = spellBooks ? holder->ShowAnimation_SpellBookAcquire(args, std::move(onClose))
                                          : holder->ShowAnimation_MiniGameKeyAcquire(args, std::move(onClose));
  return shown != nullptr;
}

}  // namespace

// The hooks let the menu start a presentation without knowing this class.
void FxCanvasHolder::RegisterTemplates() {
  Engine::Templates::Register(TemplateName, BuildHolder);
  Engine::Templates::Register(SpellBookLabel, [] { return BuildArrival(SpellBookLabel, "hud_spellbook", true); });
  Engine::Templates::Register(MiniGameKeyLabel, [] { return BuildArrival(MiniGameKeyLabel, "Icon_Key", false); });
  MainMenuPopup::spellBookPresentation = [](int32_t count, std::function<void()> onClose) {
    return Play(true, count, std::move(onClose));
  };
  MainMenuPopup::miniGameKeyPresentation = [](int32_t count, std::function<void()> onClose) {
    return Play(false, count, std::move(onClose));
  };
}

FxCanvasHolder* FxCanvasHolder::Spawn() {
  Engine::GameObject* holder = UIManager::SpawnFxCanvasHolder(true);
  return holder != nullptr ? holder->GetComponent<FxCanvasHolder>() : nullptr;
}

// A prefab group of that name wins over a registered template, and with neither the result is
// null. In each case argBundle is non-null afterwards, which ShowArrival relies on when it reads
// the count.
Engine::GameObject* FxCanvasHolder::Create(const std::string& spawnLabel, std::shared_ptr<ArgBundle> arg) {
  argBundle = arg ? std::move(arg) : std::make_shared<ArgBundle>();
  Engine::GameObject* spawned = nullptr;
  if (const auto* prefabs = Utilities::PrefabManager::Instance(); prefabs != nullptr && prefabs->FindGroup(spawnLabel) != nullptr)
    spawned = prefabs->Spawn(spawnLabel, transform(), Utilities::SpawnOption::None);
  else if (Engine::Templates::Has(spawnLabel))
    spawned = Engine::Object::Instantiate(spawnLabel, transform());
  if (spawned == nullptr) return nullptr;
  spawned->transform()->SetLocalScale(Engine::Vector3::one());
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(spawned->transform())) {
    // Stretch fits the object to the canvas and may move it, so its own offset is kept and put
    // back, with the depth flattened: (12, -40, 5) becomes (12, -40, 0).
    const Engine::Vector3 at = rect->anchoredPosition3D();
    rect->Stretch();
    rect->SetAnchoredPosition3D({at.x, at.y, 0.0f});
  }
  return spawned;
}

// Returns null when nothing could be spawned or the spawned object has no ActionNodeContainer. The
// "number" and "repeat" nodes are optional: a layout without them plays as it is.
ActionNodeContainer* FxCanvasHolder::ShowArrival(const char* label, std::shared_ptr<ArgBundle> arg,
                                                 std::function<void()> callbackClose, bool withNumber) {
  if (callbackClose) onClose.Add(std::move(callbackClose));
  Engine::GameObject* spawned = Create(label, std::move(arg));
  ActionNodeContainer* container = spawned != nullptr ? spawned->GetComponent<ActionNodeContainer>() : nullptr;
  // Used for the arrival without a number only. The template built in code has no such component,
  // so this matters for a prefab that brings one.
  if (spawned != nullptr && !withNumber)
    if (auto* end = spawned->GetComponent<SetAnimationEndTarget>()) end->Init();
  if (container == nullptr) return nullptr;
  const int32_t count = argBundle->GetInt("Spellbooks", 0);
  if (withNumber)
    if (ActionBehaviour::BaseNode* number = container->GetNode("number"))
      if (auto* text = number->GetComponent<Engine::Text>()) text->text = System::Format("+{0}", count);
  // The pop-in stands for the first item, so 4 items give 3 pulses. MaxRepeats limits the length
  // of a large arrival, while the text still shows the full count.
  if (auto* repeat = container->GetNode<ActionBehaviour::Repeat>("repeat")) repeat->SetLoop(std::min(count - 1, MaxRepeats));
  CloseOnResult(container);
  return container;
}

void FxCanvasHolder::CloseOnResult(ActionNodeContainer* container) {
  if (ActionBehaviour::BaseNode* result = container->GetNode("result")) {
    // The listener can outlive the holder, so it keeps a checked reference instead of a bare
    // `this`. An arrival with no "result" node gets no listener and does not close through this
    // path.
    const Engine::Ref<FxCanvasHolder> self(this);
    result->AddListener([self] {
      if (self) self->Close();
    });
  }
}

ActionNodeContainer* FxCanvasHolder::ShowAnimation_SpellBookAcquire(std::shared_ptr<ArgBundle> arg,
                                                                    std::function<void()> callbackClose) {
  return ShowArrival(SpellBookLabel, std::move(arg), std::move(callbackClose), true);
}

ActionNodeContainer* FxCanvasHolder::ShowAnimation_MiniGameKeyAcquire(std::shared_ptr<ArgBundle> arg,
                                                                      std::function<void()> callbackClose) {
  return ShowArrival(MiniGameKeyLabel, std::move(arg), std::move(callbackClose), false);
}

// Works like ShowArrival but has no count; instead it moves the "target" node onto the daily-quest
// widget. The cast covers two cases, no frame at all and a frame that is not a WidgetBase. The
// position is copied once, so a widget that moves later is not followed.
ActionNodeContainer* FxCanvasHolder::ShowAnimation_GiftBoxToDailyQuestWidget(std::shared_ptr<ArgBundle> arg,
                                                                             std::function<void()> callbackClose) {
  if (callbackClose) onClose.Add(std::move(callbackClose));
  Engine::GameObject* spawned = Create(GiftBoxLabel, std::move(arg));
  ActionNodeContainer* container = spawned != nullptr ? spawned->GetComponent<ActionNodeContainer>() : nullptr;
  if (container == nullptr) return nullptr;
  // Without the daily-quest widget the target stays where the template put it.
  if (const WidgetManager* manager = WidgetManager::Instance())
    if (const IEventUIFrame* frame = manager->Get(EventSystem::TQVEventType::DailyQuest);
        dynamic_cast<const WidgetBase*>(frame) != nullptr)
      if (ActionBehaviour::BaseNode* target = container->GetNode("target"))
        target->transform()->SetPosition(frame->transform()->position());
  CloseOnResult(container);
  return container;
}

// The bundle's listener is told first, then the onClose callbacks, and the object is destroyed
// last, so both still find the holder and its arguments alive. argBundle is null if Create was
// never called.
void FxCanvasHolder::Close() {
  if (argBundle)
    if (const ArgBundle::Listener complete = argBundle->GetListner("OnComplete")) complete(*argBundle);
  onClose.Invoke();
  Engine::Object::Destroy(gameObject());
}

}  // namespace Harrowind::TQV::UI
