/*
 * Turns engine frames into value streams. Subscribing to a stream from Periodic puts a Ticker into
 * the shared FrameClock, and a hidden component's Update passes the frame's time steps to the
 * tickers. A ticker ends when its function returns false or throws a std::exception, when it is
 * disposed, or when the engine's reset handler runs. Ending only marks it inactive during a pass;
 * the list is compacted afterwards.
 */
#include "platform/rx/Observables.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace Rx {
namespace {

// Frame steps summed in floats fall a hair short of whole seconds.
constexpr float kTolerance = 1e-4f;

// One subscription's clock: told each frame's steps, false when it is done.
struct Ticker {
  // Emptied when the ticker ends, which releases the observer and whatever it captured.
  std::function<bool(float deltaTime, float unscaledDeltaTime)> tick;
  // The frame of subscription, which Update skips so that a step begun before the subscription is
  // not counted.
  int32_t bornFrame = 0;
  bool active = true;
};

class FrameClock {
 public:
  static FrameClock& Instance() {
    static FrameClock clock;
    return clock;
  }

  // The returned Disposable holds the ticker weakly, so disposing after the clock has dropped it
  // does nothing. It does not erase from the list, because it may run in the middle of Update.
  Disposable Add(std::function<bool(float, float)> tick) {
    auto ticker = std::make_shared<Ticker>();
    ticker->tick = std::move(tick);
    ticker->bornFrame = Engine::Time::frameCount();
    tickers_.push_back(ticker);
    EnsureDriver();
    std::weak_ptr<Ticker> weak = ticker;
    return Disposable::Create([weak] {
      if (auto t = weak.lock()) {
        t->active = false;
        t->tick = nullptr;
      }
    });
  }

  void Update() {
    const int32_t frame = Engine::Time::frameCount();
    const float dt = Engine::Time::deltaTime();
    const float udt = Engine::Time::unscaledDeltaTime();
    // Observers may subscribe during the pass; those tickers land past this count and wait for a
    // later frame.
    const size_t count = tickers_.size();
    for (size_t i = 0; i < count; ++i) {
      // A shared copy, not a reference: an observer that subscribes can make the vector
      // reallocate.
      const std::shared_ptr<Ticker> ticker = tickers_[i];
      if (!ticker->active || ticker->bornFrame == frame) continue;
      bool keep = false;
      try {
        const auto tick = ticker->tick;  // the observer may dispose its own subscription
        keep = tick && tick(dt, udt);
      } catch (const std::exception& e) {
        // With keep still false, the throwing subscription ends while the others go on ticking.
        Engine::Debug::LogException(e);
      }
      if (!keep) {
        ticker->active = false;
        ticker->tick = nullptr;
      }
    }
    std::erase_if(tickers_, [](const std::shared_ptr<Ticker>& t) { return !t->active; });
  }

 private:
  // Runs once, when Instance() is first called, so the handler is registered a single time.
  FrameClock() {
    Engine::Runtime::AddResetHandler([] { Instance().Reset(); });
  }

  void Reset() {
    for (const auto& t : tickers_) {
      t->active = false;
      t->tick = nullptr;
    }
    tickers_.clear();
    // Lets the next Add create a host in the new runtime.
    driver_ = nullptr;
  }

  void EnsureDriver();

  std::vector<std::shared_ptr<Ticker>> tickers_;
  Engine::Ref<Engine::Component> driver_;
};

// Ticks the clocks in the Update phase; lives in the kept-across-scenes scene.
class FrameClockDriver final : public Engine::Component {
 protected:
  void Update() override { FrameClock::Instance().Update(); }
};

// Defined below FrameClockDriver because AddComponent needs the complete type. Without a current
// runtime no host is made.
void FrameClock::EnsureDriver() {
  if (driver_ || Engine::Runtime::Current() == nullptr) return;
  Engine::GameObject* host = Engine::GameObject::Create("[Rx frame clock]");
  driver_ = host->AddComponent<FrameClockDriver>();
  Engine::Object::DontDestroyOnLoad(host);
}

Observable<int64_t> Periodic(float first, float period, bool once, bool ignoreTimeScale) {
  return Observable<int64_t>([=](Observable<int64_t>::Observer onNext) -> Disposable {
    if (!onNext) return Disposable();
    // Created inside the subscribe step, so each subscriber has its own clock and its own
    // numbering from 0.
    auto elapsed = std::make_shared<float>(0.0f);
    auto next = std::make_shared<int64_t>(0);
    return FrameClock::Instance().Add([=](float dt, float udt) {
      *elapsed += ignoreTimeScale ? udt : dt;
      // Computed from the index instead of adding up periods, so rounding errors do not pile up.
      // With first and period 0.25, a single step of 1.0 passes 0.25, 0.5, 0.75 and 1.0 and sends
      // 0 to 3.
      float due = first + period * static_cast<float>(*next);
      // A period of 0 or less sends once per frame.
      if (!once && period <= 0.0f) {
        // Handled apart from the loop below, which would never finish if the due time did not
        // grow.
        onNext((*next)++);
        return true;
      }
      while (*elapsed + kTolerance >= due) {
        onNext((*next)++);
        if (once) return false;
        due = first + period * static_cast<float>(*next);
      }
      return true;
    });
  });
}

}  // namespace

Observable<int64_t> Observables::Timer(float seconds, bool ignoreTimeScale) {
  // A negative or NaN time becomes 0, which fires on the first counted frame. The period of 0 is
  // never used to repeat, because `once` ends the ticker after one send.
  return Periodic(seconds > 0.0f ? seconds : 0.0f, 0.0f, true, ignoreTimeScale);
}

Observable<int64_t> Observables::Timer(const System::TimeSpan& dueTime, bool ignoreTimeScale) {
  return Timer(static_cast<float>(dueTime.TotalSeconds()), ignoreTimeScale);
}

Observable<int64_t> Observables::Interval(float seconds, bool ignoreTimeScale) {
  // The period is also the first delay, so 0 arrives after one full period, not at once.
  return Periodic(seconds, seconds, false, ignoreTimeScale);
}

Observable<int64_t> Observables::Interval(const System::TimeSpan& period, bool ignoreTimeScale) {
  return Interval(static_cast<float>(period.TotalSeconds()), ignoreTimeScale);
}

// A period of 0 sends per frame whatever the elapsed time, so a time scale of 0 does not stop it.
Observable<int64_t> Observables::EveryUpdate() { return Periodic(0.0f, 0.0f, false, false); }

}  // namespace Rx
