/*
 * Plays nested tweens and callbacks from one position that moves along a shared timeline.
 * TweenCore::Goto works out the loop and the eased progress, Apply turns them into a time, and Run
 * carries the items from the old position to the new one. position_ and lastLoop_ remember where
 * the last step stopped, so a callback fires once per forward pass and a loop that was left gets
 * finished.
 */
#include "platform/tween/detail/SequenceCore.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"

namespace Tweening::Detail {

bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween, float& span) {
  if (!tween || tween->killed || tween->nested || tween.get() == this) {
    Engine::Debug::LogWarning("a tween that is gone or already in a sequence cannot be added to one");
    return false;
  }
  tween->nested = true;
  ++tweensLeaving;
  if (tween->loops < 0) tween->loops = 1;  // inside a sequence a tween cannot loop forever
  // Measured once: changing the nested tween's settings later does not move the items placed after
  // it. Delay 0.2 with two loops of 0.5 gives 1.2.
  span = tween->delay + tween->FullDuration();
  return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
  float span = 0.0f;
  if (!Adopt(tween, span)) return false;
  items_.push_back({length_, tween, nullptr});
  lastStart_ = length_;
  length_ += span;
  return true;
}

// Starts together with the tween placed last. Append A (1 s), Append B (0.5 s), Join C (2 s) puts
// B and C at 1 and makes the length 3.
bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
  float span = 0.0f;
  if (!Adopt(tween, span)) return false;
  items_.push_back({lastStart_, tween, nullptr});
  length_ = std::max(length_, lastStart_ + span);
  return true;
}

bool SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& tween) {
  float span = 0.0f;
  if (!Adopt(tween, span)) return false;
  at = std::max(at, 0.0f);
  items_.push_back({at, tween, nullptr});
  lastStart_ = at;
  length_ = std::max(length_, at + span);
  return true;
}

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
  float span = 0.0f;
  if (!Adopt(tween, span)) return false;
  // Shifting comes before the insertion, so the new item itself stays at 0.
  Shift(span);
  items_.insert(items_.begin(), Item{0.0f, tween, nullptr});
  lastStart_ = 0.0f;
  return true;
}

void SequenceCore::Shift(float seconds) {
  for (Item& item : items_) item.at += seconds;
  length_ += seconds;
  lastStart_ += seconds;
}

// lastStart_ is left alone, so a Join after an interval still lines up with the tween before it.
void SequenceCore::AppendInterval(float seconds) { length_ += std::max(seconds, 0.0f); }
void SequenceCore::PrependInterval(float seconds) { Shift(std::max(seconds, 0.0f)); }

void SequenceCore::AppendCallback(std::function<void()> callback) {
  items_.push_back({length_, nullptr, std::move(callback)});
}

void SequenceCore::InsertCallback(float at, std::function<void()> callback) {
  at = std::max(at, 0.0f);
  items_.push_back({at, nullptr, std::move(callback)});
  length_ = std::max(length_, at);
}

void SequenceCore::Apply(int loop, float eased) {
  const float now = std::clamp(eased, 0.0f, 1.0f) * length_;
  if (loop != lastLoop_) {
    // Yoyo plays odd loops backwards, so the loop being left ends at length_ or at 0 by its
    // parity. A forward yoyo loop hands over at length_; otherwise the next starts from -1, which
    // lets callbacks at 0 fire again.
    const bool wasForward = loopType != LoopType::Yoyo || lastLoop_ % 2 == 0;
    // Finish the loop that was left, then start the next from its beginning.
    Run(position_, wasForward ? length_ : 0.0f);
    // A callback fired while finishing the loop may have killed this sequence.
    if (killed) return;
    position_ = loopType == LoopType::Yoyo && wasForward ? length_ : -1.0f;
    lastLoop_ = loop;
  }
  Run(position_, now);
  position_ = now;
}

void SequenceCore::Run(float from, float to) {
  const bool forward = to >= from;
  // Items added by a callback during this pass wait for the next one.
  const size_t count = items_.size();
  for (size_t k = 0; k < count && !killed; ++k) {
    // A copy, because a callback may add items and so move the vector's storage, or kill the
    // sequence, which clears the stored callback. Going backwards the order is reversed, so of two
    // tweens on one value the earlier writes last.
    const Item item = items_[forward ? k : count - 1 - k];
    if (item.callback) {
      // Open at `from` and closed at `to`: a callback at 0.5 fires in the step 0 to 0.5 and not
      // again in 0.5 to 1.
      if (forward && from < item.at && item.at <= to) item.callback();
      continue;
    }
    TweenCore& tween = *item.tween;
    if (tween.killed || tween.TargetGone()) continue;
    const float local = to - item.at;
    // A tween that has not started has written nothing yet. A started one still goes to Goto,
    // which puts it back at its start.
    if (local < 0.0f && !tween.started) continue;
    // A finished tween must not keep writing its end value over a later tween of the same value.
    if (forward && tween.complete && local >= tween.EndTime()) continue;
    try {
      tween.Goto(local);
    } catch (const Engine::MissingReferenceException&) {
      tween.MarkKilled(false);  // its target went without the tween knowing it by name
    }
  }
}

float SequenceCore::NextEventTime() const {
  const float whole = TweenCore::NextEventTime();
  if (!started || onUpdate || length_ <= 0.0f) return whole;
  if (loopType == LoopType::Yoyo && lastLoop_ % 2 == 1) return whole;
  float next = whole;
  // Item times count from the loop's start. With delay 0.5, length 2 and loop 1, a callback at 0.3
  // falls at 2.8.
  const float loopStart = delay + length_ * static_cast<float>(lastLoop_);
  const auto keep = [&](float at) {
    if (at > position_) next = std::min(next, loopStart + at);
  };
  for (const Item& item : items_) {
    keep(item.at);
    if (item.tween) {
      if (item.tween->onUpdate) return elapsed;
      keep(item.at + item.tween->delay);
      keep(item.at + item.tween->delay + item.tween->FullDuration());
    }
  }
  return std::max(next, elapsed);
}

void SequenceCore::MarkKilled(bool notify) {
  if (killed) return;
  // Sets `killed` before OnKill runs, so a Kill from inside that callback returns at once. Nested
  // tweens are then killed without their own OnKill.
  TweenCore::MarkKilled(notify);
  for (Item& item : items_) {
    if (item.tween) item.tween->MarkKilled(false);
    item.callback = nullptr;
  }
}

// Asks nested sequences in turn, so a target deep inside is found through the outermost one.
bool SequenceCore::Targets(const Engine::Object* object) const {
  if (HasTarget(object)) return true;
  return std::any_of(items_.begin(), items_.end(), [object](const Item& item) {
    return item.tween && !item.tween->killed && item.tween->Targets(object);
  });
}

}  // namespace Tweening::Detail
