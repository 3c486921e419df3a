#pragma once
// A progress notifier: what a long operation reports its progress to (for loads, a fraction from
// 0 to 1). Progress<T> hands each report to a callback.
#include <functional>
#include <utility>

namespace Rx {

template <typename T>
class IProgress {
 public:
  virtual ~IProgress() = default;
  virtual void Report(T value) = 0;
};

template <typename T>
class Progress : public IProgress<T> {
 public:
  explicit Progress(std::function<void(T)> onReport) : onReport_(std::move(onReport)) {}
  void Report(T value) override {
    if (onReport_) onReport_(value);
  }

 private:
  std::function<void(T)> onReport_;
};

}  // namespace Rx
