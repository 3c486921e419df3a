/*
 * Keeps the legacy screens' components in step with the activeUI bit mask, decides which of them
 * has input focus, and delivers named calls to them in order. ShowUI and HideUI change the mask,
 * and Update then creates, shows or hides components to match it. Send delivers at once when the
 * target can take the call and nothing is queued; otherwise the call waits in queuedCalls_, where
 * Update tries the head once a frame. Focus taken away by HideUI or UnloadUI comes back in a later
 * Update, to the deepest screens still active.
 */
#include "ui/legacy/ScaleformUI.h"

#include <bit>
#include <exception>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "session/hub/GameData.h"
#include "session/ports/ApplicationPort.h"
#include "ui/legacy/UIManager.h"

namespace {

using Screen = IScaleformUI::UIScreen;

// Screen values double as bits of activeUI, and a bit's position is the screen's index in
// UIDepths: the value 4 means index 2.
int32_t Bit(Screen screen) { return static_cast<int32_t>(screen); }
std::string Name(Screen screen) { return System::Enum::ToString(screen); }

// No start-up sequencer runs yet: without one, start-up counts as completed.
bool StartupCompleted() { return Ports::Application().IsSystemLoaderCompleted().value_or(true); }

constexpr Screen kInputOrder[] = {Screen::GameHUD, Screen::PopUps, Screen::LevelWindows, Screen::MapHUD,
                                  Screen::Tutorial, Screen::Loading, Screen::GameQuickNav};
// The screens that have a component; GameQuickNav has none, so it appears only in the input order
// above.
constexpr Screen kHitOrder[] = {Screen::GameHUD, Screen::PopUps, Screen::LevelWindows,
                                Screen::MapHUD, Screen::Tutorial, Screen::Loading};

}  // namespace

// Null means either that the screen has no component type or that its component does not exist
// now, so callers must test the result.
ScreenComponent* ScaleformUI::Component(Screen screen) const {
  switch (screen) {
    case Screen::GameHUD: return gameHUD_;
    case Screen::MapHUD: return mapHUD_;
    case Screen::PopUps: return popUps_;
    case Screen::LevelWindows: return levelWindows_;
    case Screen::Loading: return loadingUI_;
    case Screen::Tutorial: return tutorial_;
    default: return nullptr;
  }
}

void ScaleformUI::Update() {
  if (!StartupCompleted()) return;
  // The timer must fall below zero, and focus returns on the frame after it does. From 0.05 with
  // frames of 0.02 it goes to 0.03, 0.01 and -0.01, and the fourth frame enables input.
  if (enableUIWhenReady_ && blockUITimer_ < 0.0f) {
    EnableUIInput(true, GetUIWithGreatestDepth());
    enableUIWhenReady_ = false;
  } else {
    blockUITimer_ -= Engine::Time::deltaTime();
  }
  hidingPopup_ = false;
  CheckLoadedUI();
  if (!queuedCalls_.empty()) TryScaleformCall();
  // Sampled last, so anything asking WasUIHit earlier in this update still gets the previous
  // frame's touch.
  wasTouching_ = Engine::Input::touchCount() > 0;
  if (wasTouching_) lastTouchPoint_ = Engine::Input::GetTouch(0).position;
}

void ScaleformUI::CheckLoadedUI() {
  if (GameData::IsLevelDesignMode()) return;
  // The first pass only creates the preloaded screens; matching components to the mask starts on
  // the next one.
  if (!preloadedUI_) {
    PreloadUIScreens();
    return;
  }
  if (popUps_ && popUps_->closePopupRequested) {
    // Cleared before HidePopup so that one request is handled once.
    popUps_->closePopupRequested = false;
    SetIsMessageCenterRequested(false);
    SetIsLifeUIRequested(false);
    HidePopup();
  }
  // PopUps is left out, so this loop neither creates the popup screen nor changes its visibility.
  for (Screen screen : {Screen::GameHUD, Screen::MapHUD, Screen::LevelWindows, Screen::Tutorial, Screen::Loading}) {
    ScreenComponent* component = Component(screen);
    const bool active = IsUIActive(screen);
    if (component) {
      if (active && !component->isVisible) component->isVisible = true;
      if (!active && component->isVisible) HideAndUnloadUI(screen, false);
    } else if (active && screen != Screen::LevelWindows) {
      CreateUI(screen);
    }
  }
}

void ScaleformUI::CreateUI(Screen uiScreen) {
  Engine::GameObject* self = gameObject();
  // Adds the component only if the reference is empty, so calling CreateUI again for a living
  // screen changes nothing and keeps its parent.
  auto add = [&](auto& ref) {
    using T = std::remove_pointer_t<decltype(ref.get())>;
    if (!ref) {
      ref = self->AddComponent<T>();
      if (ref) ref->parent = this;
    }
  };
  switch (uiScreen) {
    case Screen::GameHUD: add(gameHUD_); break;
    case Screen::MapHUD:
      add(mapHUD_);
      // The component answers only while its panel lives: the map's panel is made with it.
      if (UIManager* manager = UIManager::SafeInstance()) manager->GetMapHUDSF();
      break;
    case Screen::PopUps: add(popUps_); break;
    case Screen::LevelWindows: add(levelWindows_); break;
    case Screen::Loading: add(loadingUI_); break;
    case Screen::Tutorial: add(tutorial_); break;
    default: Engine::Debug::LogError("[ CreateUI ] Unknown UI type: " + Name(uiScreen));
  }
}

void ScaleformUI::PreloadUIScreens() {
  CreateUI(Screen::Loading);
  CreateUI(Screen::Tutorial);
  CreateUI(Screen::LevelWindows);
  preloadedUI_ = true;
}

// Focus moves only if the new screen is strictly deeper than the deepest active one; on a tie or
// below, it stays where it is. The active bit is set either way, and the component itself appears
// when CheckLoadedUI next runs.
void ScaleformUI::ShowUI(Screen screenToShow) {
  if (GameData::IsLevelDesignMode()) return;
  if (activeUI > 0) {
    // Needs a value with a bit set: zero would give index 32.
    const int32_t newDepth = UIDepths[std::countr_zero(static_cast<uint32_t>(Bit(screenToShow)))];
    const uint32_t top = static_cast<uint32_t>(GetUIWithGreatestDepth());
    // Several screens may tie for the top, and since they share one depth the highest bit serves
    // for all. With bits 4 and 16, top is 20, countl_zero gives 27 and the index is 4.
    const int32_t topDepth = top == 0 ? 0 : UIDepths[31 - std::countl_zero(top)];
    if (newDepth > topDepth) {
      EnableUIInput(false, Screen::None);
      EnableUIInput(true, screenToShow);
    }
  }
  Engine::Debug::Log("[ ScaleformUI ] ShowUI : " + Name(screenToShow));
  activeUI |= Bit(screenToShow);
}

// The bit is cleared before the next Update picks the deepest screens, so the hidden screen does
// not get the focus back.
void ScaleformUI::HideUI(Screen screenToHide) {
  EnableUIInput(false, Screen::None);
  enableUIWhenReady_ = true;
  activeUI &= ~Bit(screenToHide);
  HideAndUnloadUI(screenToHide, false);
}

// Hiding keeps the component for reuse; only unloadUI destroys it. The first three screens also
// drop the veil before sharing the common hiding step.
void ScaleformUI::HideAndUnloadUI(Screen uiScreen, bool unloadUI) {
  switch (uiScreen) {
    case Screen::GameHUD:
    case Screen::MapHUD:
    case Screen::Tutorial:
      veilVisible_ = false;
      [[fallthrough]];
    case Screen::PopUps:
    case Screen::LevelWindows:
    case Screen::Loading:
      if (ScreenComponent* component = Component(uiScreen)) component->isVisible = false;
      break;
    default: Engine::Debug::Log("[HideAndUnloadUI] Unknown UI type: " + Name(uiScreen));
  }
  if (unloadUI) UnloadUI(uiScreen);
}

void ScaleformUI::UnloadUI(Screen uiScreen) {
  EnableUIInput(false, Screen::None);
  enableUIWhenReady_ = true;
  activeUI &= ~Bit(uiScreen);
  switch (uiScreen) {
    case Screen::GameHUD: case Screen::MapHUD: case Screen::PopUps:
    case Screen::LevelWindows: case Screen::Loading: case Screen::Tutorial:
      break;
    default:
      Engine::Debug::Log("[UnloadUI] Unknown UI type: " + Name(uiScreen));
      UIManager::SafeInstance()->DestroySFUI(uiScreen);
      return;
  }
  ScreenComponent* component = Component(uiScreen);
  if (!component) return;
  // The field is not reset here, so the null tests elsewhere depend on the reference itself
  // reading as empty once its object is destroyed.
  Engine::Object::DestroyImmediate(component);
  if (uiScreen == Screen::GameHUD || uiScreen == Screen::MapHUD || uiScreen == Screen::Tutorial) veilVisible_ = false;
  UIManager::SafeInstance()->DestroySFUI(uiScreen);
}

bool ScaleformUI::DoesUIExist(Screen uiScreen) const { return Component(uiScreen) != nullptr; }

// Returns a mask, not one screen, because equal depths are joined. If bits 1, 2 and 4 are active
// with depths 1, 3 and 3, the result goes from 1 to 2 to 6. With nothing active it is 0.
int32_t ScaleformUI::GetUIWithGreatestDepth() const {
  int32_t result = 0;
  int32_t best = 0;
  for (int32_t index = 0; index < static_cast<int32_t>(UIDepths.size()); ++index) {
    const int32_t bit = 1 << index;
    if ((activeUI & bit) == 0) continue;
    if (UIDepths[index] > best) {
      best = UIDepths[index];
      result = bit;
    } else if (UIDepths[index] == best) {
      result |= bit;
    }
  }
  return result;
}

// A mask of 0 changes nothing, while Screen::None passed to the other overload reaches every
// component. The argument's type picks the overload, so the two are not interchangeable.
void ScaleformUI::EnableUIInput(bool enable, int32_t uiScreens) {
  for (Screen screen : kInputOrder) {
    if ((uiScreens & Bit(screen)) != 0) EnableUIInput(enable, screen);
  }
}

void ScaleformUI::EnableUIInput(bool enable, Screen uiScreen) {
  if (ScreenComponent* component = Component(uiScreen)) {
    component->IsFocused = enable;
    return;
  }
  switch (uiScreen) {
    case Screen::GameHUD: case Screen::MapHUD: case Screen::PopUps:
    case Screen::LevelWindows: case Screen::Loading: case Screen::Tutorial:
      return;  // that screen's component is missing
    default:
      // Screens without a component of their own, None among them, stand for all: this is how
      // ShowUI and HideUI take focus from everyone in one call.
      for (Screen screen : kHitOrder) {
        if (ScreenComponent* component = Component(screen)) component->IsFocused = enable;
      }
  }
}

bool ScaleformUI::IsUIInputEnabled(Screen uiScreen) const {
  const ScreenComponent* component = Component(uiScreen);
  return component && component->IsFocused;
}

// The touch's position plays no part: any touch seen by the last Update counts for a screen that
// exists and is active.
bool ScaleformUI::WasUIHit(Screen uiScreen) const { return wasTouching_ && Component(uiScreen) && IsUIActive(uiScreen); }

bool ScaleformUI::WasUIHit(int32_t uiScreens) const {
  if (uiScreens == 0) return false;
  bool hit = false;
  for (Screen screen : kHitOrder) {
    if ((uiScreens & Bit(screen)) != 0) hit = WasUIHit(screen) || hit;
  }
  return hit;
}

void ScaleformUI::QueueCall(Screen invoker, ScaleformCall::MethodType method, std::optional<ScaleformArgs> objs) {
  // Each call gets its own object, so two calls with equal contents remain distinct to the retry
  // counter, which compares pointers.
  queuedCalls_.push_back(std::make_shared<ScaleformCall>(invoker, method, std::move(objs)));
}

// The result says whether the call is finished with, which is not the same as having succeeded: an
// exception also returns true.
bool ScaleformUI::Deliver(ScreenComponent& component, const ScaleformCall& call) {
  const std::string name = System::Enum::ToString(call.methodToCall);
  try {
    return call.objs ? component.CallScaleformMethod(name, &*call.objs) : component.CallScaleformMethod(name);
  } catch (const std::exception& e) {
    // A failing operation or an argument list that does not fit it is not retried.
    Engine::Debug::LogError("Call " + name + " for " + Name(call.invoker) + " failed: " + e.what());
    return true;
  }
}

// Returns true when the head has left the queue, delivered or given up, and false when it must
// wait. The local pointer keeps the call alive even if its delivery adds to the queue.
bool ScaleformUI::TryScaleformCall() {
  std::shared_ptr<ScaleformCall> head = queuedCalls_.front();
  if (head == queueRetryID_) {
    // The first try counts as 0. With a RetryMaxCount of 3, tries counted 0 to 3 leave the call
    // waiting, and the fifth, counted 4, drops it if it fails again.
    ++queueRetryCount_;
  } else {
    queueRetryID_ = head;
    queueRetryCount_ = 0;
  }
  bool delivered = false;
  bool hopeless = false;
  switch (head->invoker) {
    case Screen::GameHUD: case Screen::MapHUD: case Screen::LevelWindows:
    case Screen::Loading: case Screen::Tutorial: case Screen::PopUps:
      if (ScreenComponent* component = Component(head->invoker)) {
        delivered = Deliver(*component, *head);
      } else {
        // Nothing makes the level windows or the popup screen again once they are gone: waiting
        // for them would only hold up the calls behind.
        hopeless = head->invoker == Screen::LevelWindows || head->invoker == Screen::PopUps;
      }
      break;
    default:
      Engine::Debug::Log("Unknown ScaleformCall invoker: " + Name(head->invoker) + ", Discarding call");
      delivered = true;
  }
  const std::string label = Name(head->invoker) + " [" + System::Enum::ToString(head->methodToCall) + "]";
  if (delivered) {
    Engine::Debug::Log("ACK for " + label);
  } else if (queueRetryCount_ <= RetryMaxCount && !hopeless) {
    return false;
  } else {
    Engine::Debug::LogWarning("FAIL for " + label);
  }
  queuedCalls_.erase(queuedCalls_.begin());
  return true;
}

// Stops at the first call that has to wait, so order is kept and the loop cannot spin on it. That
// failed try still counts towards the head's retries.
void ScaleformUI::FlushCallQueue() {
  while (!queuedCalls_.empty() && TryScaleformCall()) {
  }
}

// A call being delivered from the queue is still found, because it is erased only after Deliver
// returns; calls that Send delivers directly are not.
bool ScaleformUI::IsAddingMessages() const {
  for (const auto& call : queuedCalls_) {
    if (call && call->methodToCall == ScaleformCall::MethodType::addMessageEntry) return true;
  }
  return false;
}

void ScaleformUI::Send(Screen target, Rule rule, ScaleformCall::MethodType method, std::optional<ScaleformArgs> objs) {
  ScreenComponent* component = Component(target);
  // Anything already queued forces this call behind it, even if the target is ready, so a later
  // call cannot overtake an earlier one. This also covers a Send made while a queued call is being
  // delivered.
  bool direct = component && queuedCalls_.empty();
  if (direct && rule == Rule::HUD) direct = component->isReady();
  if (direct && rule == Rule::Movie) direct = component->isMovieReady;
  if (!direct) {
    QueueCall(target, method, std::move(objs));
    return;
  }
  // The result is not used: a direct call gets one try and does not enter the queue.
  Deliver(*component, ScaleformCall(target, method, std::move(objs)));
}
