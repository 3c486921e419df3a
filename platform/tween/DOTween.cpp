#include "platform/tween/DOTween.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FrameDeadlines.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/tween/Replay.h"
#include "platform/tween/detail/SequenceCore.h"

namespace Tweening {
namespace {

class TweenManager {
 public:
  static TweenManager& Instance() {
    static TweenManager manager;
    return manager;
  }

  void Add(std::shared_ptr<Detail::TweenCore> tween) {
    tweens_.push_back(std::move(tween));
    EnsureDriver();
  }

  // Back in the list unless it still is (a killed tween stays until the next compaction).
  void Revive(const std::shared_ptr<Detail::TweenCore>& tween) {
    if (std::find(tweens_.begin(), tweens_.end(), tween) == tweens_.end()) tweens_.push_back(tween);
    EnsureDriver();
  }

  void Update(float dt, float unscaledDt) {
    if (updating_) return;
    updating_ = true;
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{updating_};
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
      // Finished and paused tweens (a tile keeps its landing bounce) are only looked at: a hold is
      // taken only on one whose callbacks may run and change the list.
      if (const Detail::TweenCore& peek = *tweens_[i];
          peek.killed || peek.nested || ((peek.paused || peek.complete) && !peek.TargetGone()))
        continue;
      const std::shared_ptr<Detail::TweenCore> tween = tweens_[i];
      if (tween->TargetGone()) {
        tween->MarkKilled(false);
        continue;
      }
      if (tween->paused || tween->complete) continue;
      tween->elapsed += tween->unscaled ? unscaledDt : dt;
      try {
        tween->Goto(tween->elapsed);
      } catch (const Engine::MissingReferenceException&) {
        tween->MarkKilled(false);
        continue;
      } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
        tween->MarkKilled(false);
        continue;
      }
      if (tween->complete && tween->autoKill) tween->MarkKilled(true);
    }
    updating_ = false;
    Compact();
  }

  template <typename Visit>
  int ForEachLive(Visit visit) {
    int n = 0;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
      const std::shared_ptr<Detail::TweenCore> tween = tweens_[i];
      if (tween->killed || tween->nested) continue;
      if (visit(tween)) ++n;
    }
    return n;
  }

  // Whether a live tween passes `test`, which only reads.
  template <typename Test>
  bool AnyLive(Test test) const {
    for (const std::shared_ptr<Detail::TweenCore>& tween : tweens_)
      if (!tween->killed && !tween->nested && test(*tween)) return true;
    return false;
  }

  // Not while updating: the update walks the list by index.
  void Compact() {
    if (updating_) return;
    std::erase_if(tweens_, [](const std::shared_ptr<Detail::TweenCore>& t) { return t->killed || t->nested; });
  }

  // Drops everything without callbacks: a new runtime starts from nothing.
  void Reset() {
    std::vector<std::shared_ptr<Detail::TweenCore>> old;
    old.swap(tweens_);
    for (const auto& t : old) t->MarkKilled(false);
    driver_ = nullptr;
  }

 private:
  TweenManager() {
    Engine::Runtime::AddResetHandler([] { Instance().Reset(); });
    Engine::FrameDeadlines::Add([] { return Instance().NextEvent(); });
  }

  // Frame time until the soonest start, loop end or end of a playing tween.
  std::optional<double> NextEvent() const {
    std::optional<double> soonest;
    for (const std::shared_ptr<Detail::TweenCore>& tween : tweens_) {
      if (tween->killed || tween->nested || tween->paused || tween->complete) continue;
      const double left = std::max(0.0f, tween->NextEventTime() - tween->elapsed);
      const std::optional<double> frame = tween->unscaled ? left : Engine::FrameDeadlines::FrameTimeFor(left);
      if (frame && (!soonest || *frame < *soonest)) soonest = frame;
    }
    return soonest;
  }

  void EnsureDriver();

  std::vector<std::shared_ptr<Detail::TweenCore>> tweens_;
  Engine::Ref<Engine::Component> driver_;
  bool updating_ = false;
};

// Advances the tweens in the Update phase of every frame; lives in the kept-across-scenes scene.
class TweenDriver final : public Engine::Component {
 protected:
  void Update() override { TweenManager::Instance().Update(Engine::Time::deltaTime(), Engine::Time::unscaledDeltaTime()); }
};

void TweenManager::EnsureDriver() {
  if (driver_ || Engine::Runtime::Current() == nullptr) return;
  Engine::GameObject* host = Engine::GameObject::Create("[DOTween]");
  driver_ = host->AddComponent<TweenDriver>();
  Engine::Object::DontDestroyOnLoad(host);
}

}  // namespace

Tween DOTween::Add(std::shared_ptr<Detail::TweenCore> tween) {
  if (tween->ease == Ease::Unset) tween->ease = defaultEaseType;
  TweenManager::Instance().Add(tween);
  return Tween(std::move(tween));
}

Tweening::Sequence DOTween::Sequence() {
  auto core = std::make_shared<Detail::SequenceCore>();
  TweenManager::Instance().Add(core);
  return Tweening::Sequence(std::move(core));
}

int DOTween::Kill(const Engine::Object* target, bool complete) {
  if (target == nullptr) return 0;
  const int n = TweenManager::Instance().ForEachLive([&](const std::shared_ptr<Detail::TweenCore>& t) {
    if (!t->HasTarget(target)) return false;
    Tween(t).Kill(complete);
    return true;
  });
  TweenManager::Instance().Compact();
  return n;
}

bool DOTween::IsTweening(const Engine::Object* target) {
  if (target == nullptr) return false;
  return TweenManager::Instance().AnyLive(
      [&](const Detail::TweenCore& t) { return !t.complete && !t.TargetGone() && t.Targets(target); });
}

int DOTween::KillAll(bool complete) {
  const int n = TweenManager::Instance().ForEachLive([&](const std::shared_ptr<Detail::TweenCore>& t) {
    Tween(t).Kill(complete);
    return true;
  });
  TweenManager::Instance().Compact();
  return n;
}

int DOTween::TotalPlayingTweens() {
  return TweenManager::Instance().ForEachLive(
      [](const std::shared_ptr<Detail::TweenCore>& t) { return !t->paused && !t->complete; });
}

void Replay(const Tween& tween) {
  const std::shared_ptr<Detail::TweenCore>& core = tween.core();
  if (!core || core->nested || core->TargetGone()) return;
  core->killed = false;
  core->started = false;
  core->complete = false;
  core->paused = false;
  core->elapsed = 0.0f;
  core->currentLoop = 0;
  TweenManager::Instance().Revive(core);
}

void DOTween::ManualUpdate(float deltaTime, float unscaledDeltaTime) {
  TweenManager::Instance().Update(deltaTime, unscaledDeltaTime);
}

}  // namespace Tweening
