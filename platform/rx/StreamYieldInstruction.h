#pragma once
// A wait on a Stream inside a routine: subscribing starts at once; `co_await` goes on once the
// stream has ended (at once when it already has). Then Result() is the last value (when
// HasResult()), and HasError()/Error() tell of an error.
//
//   auto wait = Rx::StreamYieldInstruction<Holder>(loader.LoadAssetAsync<Template>(key));
//   co_await wait;
//   if (wait.HasResult()) Use(wait.Result());
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "platform/engine/Routine.h"
#include "platform/rx/Stream.h"

namespace Rx {

template <typename T>
class StreamYieldInstruction {
 public:
  explicit StreamYieldInstruction(const Stream<T>& stream) : state_(std::make_shared<State>()) {
    std::weak_ptr<State> weak = state_;
    state_->subscription = stream.Subscribe(
        [weak](const T& value) {
          if (auto s = weak.lock()) s->result = value;
        },
        [weak](std::exception_ptr error) {
          if (auto s = weak.lock()) {
            s->error = error;
            s->done = true;
          }
        },
        [weak] {
          if (auto s = weak.lock()) s->done = true;
        });
  }

  bool IsDone() const { return state_->done; }
  bool HasResult() const { return state_->result.has_value(); }
  bool HasError() const { return state_->error != nullptr; }
  std::exception_ptr Error() const { return state_->error; }
  const T& Result() const { return *state_->result; }
  const Disposable& subscription() const { return state_->subscription; }

  Engine::Wait::Awaiter operator co_await() const {
    auto s = state_;
    return Engine::Wait::Until([s] { return s->done; });
  }

 private:
  struct State {
    bool done = false;
    std::optional<T> result;
    std::exception_ptr error;
    Disposable subscription;
  };
  std::shared_ptr<State> state_;
};

}  // namespace Rx
