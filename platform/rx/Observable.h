#pragma once
// A source of values that observers subscribe to; each subscription is a Disposable. The message
// broker's Receive gives one; subjects and observable properties build on the same shape.
#include <functional>
#include <utility>

#include "platform/rx/Disposable.h"

namespace Rx {

template <typename T>
class Observable {
 public:
  using Observer = std::function<void(const T&)>;
  using SubscribeFunction = std::function<Disposable(Observer)>;

  explicit Observable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

  Disposable Subscribe(Observer onNext) const { return subscribe_(std::move(onNext)); }

 private:
  SubscribeFunction subscribe_;
};

}  // namespace Rx
