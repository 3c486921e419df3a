#pragma once
// A value that tells its subscribers when it changes: a subscriber receives the current value at
// once, then every new value that differs from the last (SetValueAndForceNotify sends an equal one
// too). Copying a property copies its value, not its subscribers. Main thread only.
//
//   Rx::ReactiveProperty<int32_t> coins{0};
//   coins.Subscribe([this](int32_t v) { label->SetText(std::to_string(v)); }).AddTo(this);
//   coins.SetValue(250);
#include <functional>
#include <memory>
#include <utility>

#include "platform/rx/Observable.h"
#include "platform/rx/detail/ObserverList.h"

namespace Rx {

template <typename T>
class ReactiveProperty {
 public:
  ReactiveProperty() = default;
  explicit ReactiveProperty(T initial) : state_(std::make_shared<State>(std::move(initial))) {}
  ReactiveProperty(const ReactiveProperty& other) : state_(std::make_shared<State>(other.state_->value)) {}
  ReactiveProperty& operator=(const ReactiveProperty& other) {
    if (this != &other) SetValue(other.state_->value);
    return *this;
  }
  // Dropping the property ends its subscriptions.
  ~ReactiveProperty() = default;

  const T& Value() const { return state_->value; }
  void SetValue(T value) {
    if (state_->value == value) return;
    SetValueAndForceNotify(std::move(value));
  }
  void SetValueAndForceNotify(T value) {
    state_->value = std::move(value);
    auto state = state_;  // an observer may drop the property
    const T copy = state->value;
    state->observers->Send(copy);
  }

  Disposable Subscribe(std::function<void(const T&)> onNext) const { return Subscribe(state_, std::move(onNext)); }

  // The receiving side alone; a subscription made after the property is gone receives nothing.
  Observable<T> AsObservable() const {
    std::weak_ptr<State> weak = state_;
    return Observable<T>([weak](typename Observable<T>::Observer onNext) -> Disposable {
      auto live = weak.lock();
      if (!live) return Disposable();
      return Subscribe(live, std::move(onNext));
    });
  }

  bool HasObservers() const { return state_->observers->HasObservers(); }

 private:
  struct State {
    State() = default;
    explicit State(T v) : value(std::move(v)) {}
    T value{};
    std::shared_ptr<Detail::ObserverList<T>> observers = std::make_shared<Detail::ObserverList<T>>();
  };

  static Disposable Subscribe(const std::shared_ptr<State>& state, std::function<void(const T&)> onNext) {
    if (!onNext) return Disposable();
    const T current = state->value;
    Disposable subscription = state->observers->Add(onNext);
    onNext(current);
    return subscription;
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Rx
