#pragma once
// Subscriptions and other things that can be ended. Disposable is a shared handle: copies end the
// same thing, Dispose runs once, and dropping the handle does not end it. AddTo ties it to an
// owner: a component or game object (ended when the owner's destroy takes effect) or a
// CompositeDisposable (ended with it).
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Object;
}

namespace Rx {

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

class CompositeDisposable;

class Disposable {
 public:
  Disposable() = default;
  explicit Disposable(std::shared_ptr<IDisposable> target) : target_(std::move(target)) {}

  // Runs `onDispose` on the first Dispose.
  static Disposable Create(std::function<void()> onDispose);
  static Disposable Empty() { return Disposable(); }

  void Dispose() const {
    if (target_) target_->Dispose();
  }
  explicit operator bool() const { return static_cast<bool>(target_); }

  // Ends this when the owner's destroy takes effect; at once when the owner is null or gone.
  const Disposable& AddTo(Engine::Object* owner) const;
  const Disposable& AddTo(CompositeDisposable& composite) const;

 private:
  std::shared_ptr<IDisposable> target_;
};

// Holds many disposables and ends them together, on Dispose or on its own destruction. One added
// after Dispose is ended at once.
class CompositeDisposable : public IDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() override { Dispose(); }

  void Add(Disposable item);
  void Dispose() override;
  // Ends the held items but takes new ones.
  void Clear();
  size_t Count() const { return items_.size(); }
  bool IsDisposed() const { return disposed_; }

 private:
  std::vector<Disposable> items_;
  bool disposed_ = false;
};

}  // namespace Rx
