#pragma once
// A callable holder like std::function that keeps its target inside itself: it never allocates.
// std::function puts any target that is not trivially copyable on the heap, so a listener that
// captures an Engine::Ref costs an allocation each time it is made or copied; listener lists that
// are filled anew many times a second hold these instead. Unlike an event's handler, which goes to
// the heap when it is too large, a target larger than the capacity does not compile. Made from an
// empty std::function or a null function pointer, it is empty.
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace System {

template <typename Signature, size_t Capacity = 48>
class InlineFunction;

template <typename R, typename... Args, size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
 public:
  InlineFunction() = default;
  InlineFunction(std::nullptr_t) {}  // NOLINT: as std::function
  template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, InlineFunction> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
  InlineFunction(F&& target) {  // NOLINT: as std::function
    using Target = std::decay_t<F>;
    static_assert(sizeof(Target) <= Capacity, "the target does not fit: raise the capacity");
    static_assert(alignof(Target) <= alignof(std::max_align_t));
    if constexpr (std::is_constructible_v<bool, const Target&>) {
      if (!static_cast<bool>(target)) return;
    }
    ::new (static_cast<void*>(storage_)) Target(std::forward<F>(target));
    ops_ = &OpsOf<Target>;
  }
  InlineFunction(const InlineFunction& other) : ops_(other.ops_) {
    if (ops_ != nullptr) ops_->copy(storage_, other.storage_);
  }
  InlineFunction(InlineFunction&& other) noexcept : ops_(other.ops_) {
    if (ops_ != nullptr) ops_->move(storage_, other.storage_);
    other.ops_ = nullptr;
  }
  InlineFunction& operator=(const InlineFunction& other) {
    if (this != &other) {
      InlineFunction copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      ops_ = other.ops_;
      if (ops_ != nullptr) ops_->move(storage_, other.storage_);
      other.ops_ = nullptr;
    }
    return *this;
  }
  InlineFunction& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }
  ~InlineFunction() { Reset(); }

  explicit operator bool() const { return ops_ != nullptr; }
  // Throws std::bad_function_call when empty, as std::function does.
  R operator()(Args... args) const {
    if (ops_ == nullptr) throw std::bad_function_call();
    return ops_->invoke(const_cast<std::byte*>(storage_), std::forward<Args>(args)...);
  }

 private:
  struct Ops {
    R (*invoke)(std::byte*, Args&&...);
    void (*copy)(std::byte*, const std::byte*);
    // Moves the target over and ends the source's.
    void (*move)(std::byte*, std::byte*);
    void (*destroy)(std::byte*);
  };
  template <typename T>
  static T& As(std::byte* at) {
    return *std::launder(reinterpret_cast<T*>(at));
  }
  template <typename T>
  static constexpr Ops OpsOf{
      [](std::byte* at, Args&&... args) -> R { return std::invoke(As<T>(at), std::forward<Args>(args)...); },
      [](std::byte* to, const std::byte* from) {
        ::new (static_cast<void*>(to)) T(As<T>(const_cast<std::byte*>(from)));
      },
      [](std::byte* to, std::byte* from) {
        ::new (static_cast<void*>(to)) T(std::move(As<T>(from)));
        As<T>(from).~T();
      },
      [](std::byte* at) { As<T>(at).~T(); },
  };

  void Reset() {
    if (ops_ == nullptr) return;
    const Ops* ops = ops_;
    ops_ = nullptr;
    ops->destroy(storage_);
  }

  alignas(std::max_align_t) std::byte storage_[Capacity];
  const Ops* ops_ = nullptr;
};

}  // namespace System
