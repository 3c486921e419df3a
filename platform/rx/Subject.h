#pragma once
// A stream that code pushes values into: every subscriber receives each OnNext in subscription
// order until OnCompleted, which ends every subscription (telling those that asked); after it,
// values are ignored and a new subscriber is told at once that the stream has ended.
// Main thread only.
#include <functional>
#include <memory>

#include "platform/rx/Observable.h"
#include "platform/rx/detail/ObserverList.h"

namespace Rx {

template <typename T>
class Subject {
 public:
  Subject() = default;
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void OnNext(const T& value) { observers_->Send(value); }
  void OnCompleted() { observers_->Complete(); }

  Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = nullptr) {
    return observers_->Add(std::move(onNext), std::move(onCompleted));
  }

  // The receiving side alone, to hand out without the right to push.
  Observable<T> AsObservable() const {
    std::weak_ptr<Detail::ObserverList<T>> weak = observers_;
    return Observable<T>([weak](typename Observable<T>::Observer onNext) -> Disposable {
      auto live = weak.lock();
      if (!live || !onNext) return Disposable();
      return live->Add(std::move(onNext));
    });
  }

  bool HasObservers() const { return observers_->HasObservers(); }
  bool IsCompleted() const { return observers_->completed(); }

 private:
  std::shared_ptr<Detail::ObserverList<T>> observers_ = std::make_shared<Detail::ObserverList<T>>();
};

}  // namespace Rx
