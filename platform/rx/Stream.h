#pragma once
// A stream that ends: it yields values, then ends with completion or with an error (which ends
// it too). Stream<T>::Create makes one from a subscribe step that is run for every subscription
// and talks to its subscriber through a StreamObserver; Defer runs a factory at each subscription;
// Select maps the values. After completion or an error a subscriber hears nothing more. An error
// nobody listens for is logged. Main thread only.
//
//   auto s = Rx::Stream<int>::Create([](Rx::StreamObserver<int> o) {
//     o.OnNext(1);
//     o.OnCompleted();
//     return Rx::Disposable::Create([] { ... });
//   });
//   s.Select([](const int& v) { return v * 2; }).Subscribe([](const int& v) { ... });
//
// (Observable<T> is the plain value stream of the broker and properties, which never ends.)
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/rx/Disposable.h"

namespace Rx {

template <typename T>
class StreamObserver {
 public:
  using OnNextFn = std::function<void(const T&)>;
  using OnErrorFn = std::function<void(std::exception_ptr)>;
  using OnCompletedFn = std::function<void()>;

  StreamObserver(OnNextFn onNext, OnErrorFn onError, OnCompletedFn onCompleted)
      : state_(std::make_shared<State>(State{std::move(onNext), std::move(onError), std::move(onCompleted)})) {}

  void OnNext(const T& value) const {
    if (!state_->stopped && state_->onNext) state_->onNext(value);
  }
  void OnError(std::exception_ptr error) const {
    if (state_->stopped) return;
    state_->stopped = true;
    auto onError = std::move(state_->onError);
    Drop();
    if (onError) {
      onError(error);
    } else {
      Engine::Debug::LogException(error);
    }
  }
  void OnCompleted() const {
    if (state_->stopped) return;
    state_->stopped = true;
    auto onCompleted = std::move(state_->onCompleted);
    Drop();
    if (onCompleted) onCompleted();
  }
  bool IsStopped() const { return state_->stopped; }

 private:
  struct State {
    OnNextFn onNext;
    OnErrorFn onError;
    OnCompletedFn onCompleted;
    bool stopped = false;
  };
  void Drop() const {
    state_->onNext = nullptr;
    state_->onError = nullptr;
    state_->onCompleted = nullptr;
  }
  std::shared_ptr<State> state_;
};

template <typename T>
class Stream {
 public:
  using SubscribeStep = std::function<Disposable(StreamObserver<T>)>;

  static Stream Create(SubscribeStep subscribe) { return Stream(std::move(subscribe)); }

  static Stream Defer(std::function<Stream()> factory) {
    return Stream([factory = std::move(factory)](StreamObserver<T> observer) -> Disposable {
      Stream inner;
      try {
        inner = factory();
      } catch (...) {
        observer.OnError(std::current_exception());
        return Disposable();
      }
      return inner.Subscribe(observer);
    });
  }

  static Stream Empty() {
    return Stream([](StreamObserver<T> o) {
      o.OnCompleted();
      return Disposable();
    });
  }

  Stream() = default;

  template <typename F, typename U = std::decay_t<std::invoke_result_t<F, const T&>>>
  Stream<U> Select(F selector) const {
    const Stream source = *this;
    return Stream<U>::Create([source, selector](StreamObserver<U> observer) -> Disposable {
      return source.Subscribe(
          [observer, selector](const T& value) {
            std::optional<U> mapped;
            try {
              mapped.emplace(selector(value));
            } catch (...) {
              observer.OnError(std::current_exception());
              return;
            }
            observer.OnNext(*mapped);
          },
          [observer](std::exception_ptr e) { observer.OnError(e); }, [observer] { observer.OnCompleted(); });
    });
  }

  Disposable Subscribe(typename StreamObserver<T>::OnNextFn onNext,
                       typename StreamObserver<T>::OnErrorFn onError = nullptr,
                       typename StreamObserver<T>::OnCompletedFn onCompleted = nullptr) const {
    return Subscribe(StreamObserver<T>(std::move(onNext), std::move(onError), std::move(onCompleted)));
  }
  // An exception thrown by the subscribe step reaches the observer as its error.
  Disposable Subscribe(const StreamObserver<T>& observer) const {
    if (!subscribe_) {
      observer.OnCompleted();
      return Disposable();
    }
    try {
      return subscribe_(observer);
    } catch (...) {
      observer.OnError(std::current_exception());
      return Disposable();
    }
  }

 private:
  explicit Stream(SubscribeStep subscribe) : subscribe_(std::move(subscribe)) {}
  SubscribeStep subscribe_;
};

}  // namespace Rx
