/*
 * Passes each building call on a Sequence handle to the SequenceCore that holds the timeline, and
 * returns the handle so that calls can be chained. On an inactive handle the call does nothing and
 * the tween or callback given to it is not placed.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/detail/SequenceCore.h"

namespace Tweening {

Sequence::Sequence(std::shared_ptr<Detail::SequenceCore> core) : Tween(std::move(core)) {}

Detail::SequenceCore* Sequence::sequence() const {
  // The cast is unchecked and relies on the constructor taking nothing but a SequenceCore. The
  // plain pointer is for use within one call; the handle's shared pointer keeps the ownership.
  return IsActive() ? static_cast<Detail::SequenceCore*>(core().get()) : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
  if (auto* s = sequence()) s->Append(tween.core());
  return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
  if (auto* s = sequence()) s->Join(tween.core());
  return *this;
}
Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
  if (auto* s = sequence()) s->Insert(atPosition, tween.core());
  return *this;
}
Sequence& Sequence::Prepend(const Tween& tween) {
  if (auto* s = sequence()) s->Prepend(tween.core());
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* s = sequence()) s->AppendInterval(seconds);
  return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
  if (auto* s = sequence()) s->PrependInterval(seconds);
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto* s = sequence()) s->AppendCallback(std::move(callback));
  return *this;
}
Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
  if (auto* s = sequence()) s->InsertCallback(atPosition, std::move(callback));
  return *this;
}

}  // namespace Tweening
