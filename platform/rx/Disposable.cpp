/*
 * Implements one-time actions, the tying of a handle to an owner, and the ending of a whole group.
 * Each path ends in Dispose on the shared target.
 */
#include "platform/rx/Disposable.h"

#include "platform/engine/Object.h"

namespace Rx {

namespace {
class ActionDisposable : public IDisposable {
 public:
  explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}
  void Dispose() override {
    if (!action_) return;
    // The action is taken out before it runs, so a Dispose from within it finds nothing left to
    // run.
    auto action = std::move(action_);
    action_ = nullptr;
    action();
  }

 private:
  std::function<void()> action_;
};
}  // namespace

Disposable Disposable::Create(std::function<void()> onDispose) {
  return Disposable(std::make_shared<ActionDisposable>(std::move(onDispose)));
}

const Disposable& Disposable::AddTo(Engine::Object* owner) const {
  if (!target_) return *this;
  if (owner == nullptr || !owner->IsAlive()) {
    Dispose();
    return *this;
  }
  owner->AddDestroyCallback([self = *this] { self.Dispose(); });
  return *this;
}

const Disposable& Disposable::AddTo(CompositeDisposable& composite) const {
  composite.Add(*this);
  return *this;
}

void CompositeDisposable::Add(Disposable item) {
  if (disposed_) {
    item.Dispose();
    return;
  }
  items_.push_back(std::move(item));
}

void CompositeDisposable::Dispose() {
  disposed_ = true;
  Clear();
}

void CompositeDisposable::Clear() {
  // The list is emptied first, so an item that adds to this composite while being ended does not
  // disturb the loop.
  auto items = std::move(items_);
  items_.clear();
  for (const auto& item : items) item.Dispose();
}

}  // namespace Rx
