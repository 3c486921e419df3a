#include "platform/tween/DOTween.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRoles.h"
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
    tween->order = ++lastOrder_;
    tween->listed = true;
    tweens_.push_back(std::move(tween));
    EnsureDriver();
  }

  // Back in the list unless it still is (a killed tween stays until the next compaction).
  void Revive(const std::shared_ptr<Detail::TweenCore>& tween) {
    if (tween->parked) {
      Unpark(tween);
    } else if (!tween->listed) {
      tween->order = ++lastOrder_;
      tween->listed = true;
      tweens_.push_back(tween);
    }
    EnsureDriver();
  }

  // Resting tweens (paused or finished: a tile keeps its landing bounce) leave the list that is
  // walked each frame; one set playing again goes back to its place in the order.
  void Unpark(const std::shared_ptr<Detail::TweenCore>& tween) {
    if (!tween->parked) return;
    tween->parked = false;
    if (!tween->shelved) return;  // parked in this frame's walk: still in its place
    tween->shelved = false;
    Unshelved(*tween);
    // The resting list is in order: found by its order, not by a walk.
    if (const auto it = std::lower_bound(parked_.begin(), parked_.end(), tween, ByOrder);
        it != parked_.end() && *it == tween)
      parked_.erase(it);
    const auto at = std::lower_bound(tweens_.begin(), tweens_.end(), tween->order,
                                     [](const std::shared_ptr<Detail::TweenCore>& t, uint64_t order) { return t->order < order; });
    const auto place = static_cast<size_t>(at - tweens_.begin());
    tween->listed = true;
    tweens_.insert(at, tween);
    if (!updating_) return;
    // The walk goes on over the same tweens: one in front of it is passed, one behind it comes.
    if (place <= cursor_) ++cursor_;
    ++end_;
  }

  void Update(float dt, float unscaledDt) {
    if (updating_) return;
    updating_ = true;
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{updating_};
    const bool sweep = Engine::Detail::anchorDeaths != seenDeaths_;
    if (sweep) {
      // A resting tween whose target is gone ends as it would in the walk.
      seenDeaths_ = Engine::Detail::anchorDeaths;
      for (const std::shared_ptr<Detail::TweenCore>& tween : parked_)
        if (!tween->killed && tween->TargetGone()) tween->MarkKilled(false);
    }
    // The list is compacted only when it holds a tween to drop or move to the resting list.
    const uint64_t leaving = Detail::tweensLeaving;
    bool untidy = false;
    end_ = tweens_.size();
    for (cursor_ = 0; cursor_ < end_; ++cursor_) {
      // A hold is taken only on a tween whose callbacks may run and change the list.
      Detail::TweenCore& peek = *tweens_[cursor_];
      if (peek.killed || peek.nested || peek.parked) {
        untidy = true;
        continue;
      }
      if ((peek.paused || peek.complete) && !peek.TargetGone()) {
        peek.parked = true;
        untidy = true;
        continue;
      }
      const std::shared_ptr<Detail::TweenCore> tween = tweens_[cursor_];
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
    if (untidy || sweep || Detail::tweensLeaving != leaving) Compact(sweep);
  }

  // Visits the live tweens, resting ones included, in the order they were added; a tween added
  // meanwhile is not visited.
  template <typename Visit>
  int ForEachLive(Visit visit) {
    int n = 0;
    if (parked_.empty()) {
      // Nothing rests, so nothing can come back into the list during the visits.
      const size_t count = tweens_.size();
      for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Detail::TweenCore> tween = tweens_[i];
        if (tween->killed || tween->nested) continue;
        if (visit(tween)) ++n;
      }
      return n;
    }
    // Both lists in one order, in kept storage unless a visit asks again.
    std::vector<std::shared_ptr<Detail::TweenCore>> local;
    std::vector<std::shared_ptr<Detail::TweenCore>>& all = visiting_ ? local : visitBuffer_;
    const bool outer = !visiting_;
    visiting_ = true;
    all.clear();
    std::merge(tweens_.begin(), tweens_.end(), parked_.begin(), parked_.end(), std::back_inserter(all), ByOrder);
    struct Done {
      std::vector<std::shared_ptr<Detail::TweenCore>>& list;
      bool& flag;
      bool outer;
      ~Done() {
        list.clear();
        if (outer) flag = false;
      }
    } done{all, visiting_, outer};
    for (const std::shared_ptr<Detail::TweenCore>& tween : all) {
      if (tween->killed || tween->nested) continue;
      if (visit(tween)) ++n;
    }
    return n;
  }

  // Whether a live tween not yet finished passes `test`, which only reads. A resting tween that had
  // finished when it came to rest stays finished until it plays again (and so leaves the resting
  // list): the resting list is read only while it holds a paused one.
  template <typename Test>
  bool AnyUnfinished(Test test) const {
    const auto found = [&](const std::vector<std::shared_ptr<Detail::TweenCore>>& list) {
      for (const std::shared_ptr<Detail::TweenCore>& tween : list)
        if (!tween->killed && !tween->nested && !tween->complete && test(*tween)) return true;
      return false;
    };
    return found(tweens_) || (shelvedUnfinished_ > 0 && found(parked_));
  }

  // Not while updating: the update walks the list by index. Tweens that came to rest move to the
  // resting list, kept in order too; the resting list loses its killed tweens when `resting` (they
  // are skipped everywhere until then).
  void Compact(bool resting = true) {
    if (updating_) return;
    const auto gone = [](const std::shared_ptr<Detail::TweenCore>& t) { return t->killed || t->nested; };
    arrived_.clear();
    std::erase_if(tweens_, [&](const std::shared_ptr<Detail::TweenCore>& t) {
      if (gone(t)) {
        t->parked = t->shelved = t->listed = false;
        return true;
      }
      if (!t->parked) return false;
      t->shelved = true;
      t->listed = false;
      if (!t->complete) {
        t->shelvedUnfinished = true;
        ++shelvedUnfinished_;
      }
      arrived_.push_back(t);
      return true;
    });
    if (!arrived_.empty() && (parked_.empty() || ByOrder(parked_.back(), arrived_.front()))) {
      // All newer than those already resting: no merge, so no second buffer to grow.
      parked_.insert(parked_.end(), arrived_.begin(), arrived_.end());
      arrived_.clear();
    } else if (!arrived_.empty()) {
      mergeBuffer_.clear();
      // Moved, not copied: the merge then counts no references up and down.
      std::merge(std::make_move_iterator(parked_.begin()), std::make_move_iterator(parked_.end()),
                 std::make_move_iterator(arrived_.begin()), std::make_move_iterator(arrived_.end()),
                 std::back_inserter(mergeBuffer_), ByOrder);
      parked_.swap(mergeBuffer_);
      mergeBuffer_.clear();
      arrived_.clear();
    }
    if (!resting) return;
    std::erase_if(parked_, [&](const std::shared_ptr<Detail::TweenCore>& t) {
      if (!gone(t)) return false;
      t->parked = t->shelved = false;
      Unshelved(*t);
      return true;
    });
  }

  // Drops everything without callbacks: a new runtime starts from nothing.
  void Reset() {
    std::vector<std::shared_ptr<Detail::TweenCore>> old;
    old.swap(tweens_);
    old.insert(old.end(), parked_.begin(), parked_.end());
    parked_.clear();
    for (const auto& t : old) {
      t->MarkKilled(false);
      t->parked = t->shelved = t->shelvedUnfinished = t->listed = false;
    }
    shelvedUnfinished_ = 0;
    driver_ = nullptr;
  }

 private:
  TweenManager() {
    Engine::Runtime::AddResetHandler([] { Instance().Reset(); });
    Engine::FrameDeadlines::Add([] { return Instance().NextEvent(); });
  }

  // Frame time until the soonest start, loop end or end of a playing tween.
  std::optional<double> NextEvent() const {
    // Game time turns into frame time the same way for every scaled tween, keeping the order: the
    // soonest of them is turned once.
    std::optional<double> scaled;
    std::optional<double> soonest;
    const bool shown = Engine::FrameDeadlines::ShownCount();
    for (const std::shared_ptr<Detail::TweenCore>& tween : tweens_) {
      if (tween->killed || tween->nested || tween->paused || tween->complete) continue;
      if (!shown && OnScreenOnly(*tween)) continue;
      const double left = std::max(0.0f, tween->NextEventTime() - tween->elapsed);
      std::optional<double>& kept = tween->unscaled ? soonest : scaled;
      if (!kept || left < *kept) kept = left;
    }
    if (scaled) {
      const std::optional<double> frame = Engine::FrameDeadlines::FrameTimeFor(*scaled);
      if (frame && (!soonest || *frame < *soonest)) soonest = frame;
    }
    return soonest;
  }

  // A tween of a screen's element (an object laid out on a canvas) changes only what is shown.
  // Asked of every playing tween at every frame: its target's object is found once.
  static bool OnScreenOnly(Detail::TweenCore& tween) {
    const Engine::Object* target = tween.target.get();
    if (target == nullptr) return false;
    if (!tween.targetObjectKnown) {
      const Engine::GameObject* object = dynamic_cast<const Engine::GameObject*>(target);
      if (object == nullptr) {
        const auto* component = dynamic_cast<const Engine::Component*>(target);
        object = component != nullptr ? component->gameObject() : nullptr;
      }
      tween.targetObject = object;
      tween.targetObjectKnown = object != nullptr;  // a component not yet on an object is asked again
    }
    // A live target's object lives as long as it does.
    return tween.targetObject != nullptr && tween.targetObject->HasRole(Engine::Role::RectTransform);
  }

  void EnsureDriver();

  // A tween leaves the resting list.
  void Unshelved(Detail::TweenCore& tween) {
    if (!tween.shelvedUnfinished) return;
    tween.shelvedUnfinished = false;
    --shelvedUnfinished_;
  }

  static bool ByOrder(const std::shared_ptr<Detail::TweenCore>& a, const std::shared_ptr<Detail::TweenCore>& b) {
    return a->order < b->order;
  }

  std::vector<std::shared_ptr<Detail::TweenCore>> tweens_;  // in order
  std::vector<std::shared_ptr<Detail::TweenCore>> parked_;  // resting, in order
  // Kept storage for the compaction and the visits.
  std::vector<std::shared_ptr<Detail::TweenCore>> arrived_;
  std::vector<std::shared_ptr<Detail::TweenCore>> mergeBuffer_;
  std::vector<std::shared_ptr<Detail::TweenCore>> visitBuffer_;
  bool visiting_ = false;
  size_t shelvedUnfinished_ = 0;  // resting tweens that had not finished when they came to rest
  uint64_t lastOrder_ = 0;
  uint64_t seenDeaths_ = 0;
  size_t cursor_ = 0;  // the walk's place and end while updating
  size_t end_ = 0;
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

void Detail::Unpark(const std::shared_ptr<TweenCore>& tween) { TweenManager::Instance().Unpark(tween); }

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
  return TweenManager::Instance().AnyUnfinished(
      [&](const Detail::TweenCore& t) { return !t.TargetGone() && t.Targets(target); });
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
