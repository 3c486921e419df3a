/*
 * Imitates an advert service with one state map per format. Loading marks a unit ready or failed,
 * showing a ready unit puts up a full-screen canvas, and closing that canvas erases the unit's
 * entry, so it has to be loaded again before the next show. Events are fired synchronously from
 * inside the call or timer that causes them, which means a client's handler may call back into
 * loading or showing before the first call has returned. Loads fail until the service has been
 * initialised.
 */
#include "platform/vendors/TestAdverts.h"

#include <map>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Vendors {

namespace {

enum class UnitState { Ready, Failed, Showing };

struct Service {
  TestAdverts::Mode mode = TestAdverts::Mode::Normal;
  TestAdverts::Handlers handlers;
  std::vector<std::string> testDevices;
  bool initialized = false;
  // Keyed by format and unit, in the order first asked for.
  std::map<std::string, UnitState> rewarded;
  std::map<std::string, UnitState> interstitials;
  // Loads asked for while that unit's advert is on the screen, carried out once it closes.
  std::vector<std::pair<bool, std::string>> afterClose;
};

Service& State() {
  static Service service;
  return service;
}

// Above every popup and error canvas.
constexpr int32_t kSortingOrder = 1000;
constexpr float kCloseSize = 110.0f;
constexpr float kCloseInset = 40.0f;

TestAdverts::AdInfo Info(bool rewarded, const std::string& unit) {
  return {TestAdverts::NetworkName, rewarded ? "REWARDED" : "INTER", "test-" + unit, TestAdverts::TestRevenue};
}

// An unset handler is skipped, so clients register just the events they need. The copy also keeps
// the callable alive if the handler calls Reset, which replaces the whole handler set while it
// runs.
template <typename Handler, typename... Args>
void Fire(const Handler& handler, Args&&... args) {
  if (!handler) return;
  const Handler call = handler;  // a handler may replace itself
  call(std::forward<Args>(args)...);
}

// Declared ahead because closing a screen carries out queued loads, while Load itself stands
// further down.
void Load(bool rewarded, const std::string& unit);

class TestAdvertScreen : public Engine::MonoBehaviour {
 public:
  std::string unit;
  bool rewarded = false;

  void Close() {
    // The timer, the close button and CloseShowing all end here; the flag makes the first one win,
    // so the hidden event fires once per screen.
    if (closed_) return;
    closed_ = true;
    auto& units = rewarded ? State().rewarded : State().interstitials;
    // The entry goes before the hidden event fires, so a handler that reloads this unit at once
    // finds it free instead of still Showing, and its load is not queued.
    units.erase(unit);
    Engine::Object::Destroy(gameObject());
    const auto info = Info(rewarded, unit);
    Fire(rewarded ? State().handlers.rewardedHidden : State().handlers.interstitialHidden, unit, info);
    // The queue is moved out before the loop because Load can append to it again, for instance
    // when a handler has just shown another advert. Example: a load of unit "a" asked for while
    // "a" is on the screen is queued as a pair; here its entry is already erased, so Load marks it
    // Ready and fires the loaded event.
    auto pending = std::move(State().afterClose);
    State().afterClose.clear();
    for (const auto& [isRewarded, id] : pending) Load(isRewarded, id);
  }

 protected:
  void Start() override {
    Invoke(
        [this] {
          // The reward is reported before Close runs, so on a full showing clients get the reward
          // event first and the hidden event after it.
          if (rewarded) Fire(State().handlers.rewardedReceivedReward, unit, TestAdverts::Reward{"coins", 1}, Info(true, unit));
          Close();
        },
        TestAdverts::ShowSeconds);
  }

 private:
  bool closed_ = false;
};

// BuildScreen sets this and only Reset clears it explicitly; after a Close, IsShowing relies on
// the Ref reading as empty once its screen is destroyed.
Engine::Ref<TestAdvertScreen>& Showing() {
  static Engine::Ref<TestAdvertScreen> showing;
  return showing;
}

void BuildScreen(const std::string& unit, bool rewarded) {
  Engine::RectTransform* root = Engine::CreateUiObject("TestAdvert");
  Engine::Object::DontDestroyOnLoad(root->gameObject());
  root->gameObject()->AddComponent<Engine::Canvas>()->sortingOrder = kSortingOrder;
  root->gameObject()->AddComponent<Engine::CanvasScaler>();
  Engine::RectTransform* backdrop = Engine::CreateUiObject("Backdrop", root);
  backdrop->Stretch();
  backdrop->gameObject()->AddComponent<Engine::Image>()->color = {0.05f, 0.05f, 0.08f, 1.0f};  // takes every tap
  Engine::RectTransform* label = Engine::CreateUiObject("Text", root);
  label->Stretch();
  auto* text = label->gameObject()->AddComponent<Engine::Text>();
  text->text = "test advert";
  text->fontSize = 96;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->color = Engine::Color::white();
  text->raycastTarget = false;
  auto* screen = root->gameObject()->AddComponent<TestAdvertScreen>();
  screen->unit = unit;
  screen->rewarded = rewarded;

  Engine::RectTransform* close = Engine::CreateUiObject("CloseButton", root);
  // Anchors and pivot all sit in the top right corner, so the negative offset moves the button
  // inward: with inset 40 and size 110 it covers 40 to 150 units from the top and right edges.
  close->SetAnchorMin({1.0f, 1.0f});
  close->SetAnchorMax({1.0f, 1.0f});
  close->SetPivot({1.0f, 1.0f});
  close->SetSizeDelta({kCloseSize, kCloseSize});
  close->SetAnchoredPosition({-kCloseInset, -kCloseInset});
  auto* picture = close->gameObject()->AddComponent<Engine::Image>();
  picture->SetSprite("popup_close");
  auto* button = close->gameObject()->AddComponent<Engine::Button>();
  const Engine::Ref<TestAdvertScreen> ref(screen);
  button->onClick.AddListener([ref] {
    if (TestAdvertScreen* shown = ref.get()) shown->Close();
  });
  Showing() = screen;
}

void Load(bool rewarded, const std::string& unit) {
  Service& s = State();
  auto& units = rewarded ? s.rewarded : s.interstitials;
  // The count test comes first because operator[] would insert a missing unit with the zero value,
  // which is Ready. A unit on the screen keeps its Showing state and its load waits for Close.
  if (units.count(unit) && units[unit] == UnitState::Showing) {
    s.afterClose.emplace_back(rewarded, unit);
    return;
  }
  // Both causes share code 204 and differ in the message alone. The failure is stored as well, so
  // the unit reads as not ready until a later load succeeds.
  if (!s.initialized || s.mode == TestAdverts::Mode::None) {
    units[unit] = UnitState::Failed;
    const TestAdverts::ErrorInfo error{204, s.initialized ? "No fill" : "The service is not initialised"};
    Fire(rewarded ? s.handlers.rewardedLoadFailed : s.handlers.interstitialLoadFailed, unit, error);
    return;
  }
  units[unit] = UnitState::Ready;
  Fire(rewarded ? s.handlers.rewardedLoaded : s.handlers.interstitialLoaded, unit, Info(rewarded, unit));
}

bool Ready(bool rewarded, const std::string& unit) {
  const auto& units = rewarded ? State().rewarded : State().interstitials;
  const auto found = units.find(unit);
  // Any advert on the screen makes every unit unready, whichever format it has. A loaded
  // interstitial thus reads as not ready during a rewarded advert, yet keeps its Ready state and
  // can be shown afterwards without a new load.
  return found != units.end() && found->second == UnitState::Ready && !TestAdverts::IsShowing();
}

void Show(bool rewarded, const std::string& unit) {
  Service& s = State();
  auto& units = rewarded ? s.rewarded : s.interstitials;
  const TestAdverts::AdInfo info = Info(rewarded, unit);
  // This path only logs and fires no event, so a client learns of it by asking for readiness
  // first.
  if (!Ready(rewarded, unit)) {
    Engine::Debug::Log("[TestAdverts] no advert of " + unit + " is ready");
    return;
  }
  // A failed display uses up the loaded advert: the unit turns Failed and needs another load
  // before it can be tried again.
  if (s.mode == TestAdverts::Mode::Fail) {
    units[unit] = UnitState::Failed;
    Engine::Debug::Log("[TestAdverts] the advert failed to display");
    const TestAdverts::ErrorInfo error{-23, "The test advert failed to display"};
    Fire(rewarded ? s.handlers.rewardedDisplayFailed : s.handlers.interstitialDisplayFailed, unit, error, info);
    return;
  }
  // State and screen are in place before the events fire, so a displayed handler already sees the
  // advert as showing, and a load it requests for the same unit is queued.
  units[unit] = UnitState::Showing;
  BuildScreen(unit, rewarded);
  Fire(rewarded ? s.handlers.rewardedDisplayed : s.handlers.interstitialDisplayed, unit, info);
  Fire(rewarded ? s.handlers.rewardedRevenuePaid : s.handlers.interstitialRevenuePaid, unit, info);
}

const char* StateName(UnitState state) {
  switch (state) {
    case UnitState::Ready: return "ready";
    case UnitState::Failed: return "failed";
    case UnitState::Showing: return "showing";
  }
  return "unknown";
}

}  // namespace

void TestAdverts::SetMode(Mode mode) { State().mode = mode; }
TestAdverts::Mode TestAdverts::CurrentMode() { return State().mode; }
TestAdverts::Handlers& TestAdverts::Events() { return State().handlers; }

// The mode outlives the reset. The service is assigned in place, so references from Events() stay
// valid but now see empty handlers. A screen still up is destroyed directly instead of through
// Close, so no hidden event fires and no queued load runs.
void TestAdverts::Reset() {
  const Mode mode = State().mode;
  State() = Service{};
  State().mode = mode;
  if (TestAdvertScreen* shown = Showing().get()) Engine::Object::Destroy(shown->gameObject());
  Showing() = nullptr;
}

void TestAdverts::SetTestDeviceAdvertisingIdentifiers(std::vector<std::string> ids) { State().testDevices = std::move(ids); }
const std::vector<std::string>& TestAdverts::TestDeviceAdvertisingIdentifiers() { return State().testDevices; }

void TestAdverts::InitializeSdk() {
  State().initialized = true;
  Fire(State().handlers.initialized);
}
bool TestAdverts::IsInitialized() { return State().initialized; }

void TestAdverts::LoadRewardedAd(const std::string& adUnitId) { Load(true, adUnitId); }
bool TestAdverts::IsRewardedAdReady(const std::string& adUnitId) { return Ready(true, adUnitId); }
void TestAdverts::ShowRewardedAd(const std::string& adUnitId) { Show(true, adUnitId); }
void TestAdverts::LoadInterstitial(const std::string& adUnitId) { Load(false, adUnitId); }
bool TestAdverts::IsInterstitialReady(const std::string& adUnitId) { return Ready(false, adUnitId); }
void TestAdverts::ShowInterstitial(const std::string& adUnitId) { Show(false, adUnitId); }

bool TestAdverts::IsShowing() { return static_cast<bool>(Showing()); }

// Does nothing when no advert is up. Closing this way earns no reward, since only the timer's
// callback reports one.
void TestAdverts::CloseShowing() {
  if (TestAdvertScreen* shown = Showing().get()) shown->Close();
}

std::vector<std::string> TestAdverts::ShowMediationDebugger() {
  std::vector<std::string> lines;
  lines.push_back(std::string("[TestAdverts] initialised: ") + (State().initialized ? "yes" : "no"));
  for (const auto& [unit, state] : State().rewarded) lines.push_back("rewarded " + unit + ": " + StateName(state));
  for (const auto& [unit, state] : State().interstitials) lines.push_back("interstitial " + unit + ": " + StateName(state));
  for (const auto& line : lines) Engine::Debug::Log(line);
  return lines;
}

}  // namespace Vendors
