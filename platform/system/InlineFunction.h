#pragma once
// A callable holder like std::function that keeps a target of up to Capacity bytes inside itself,
// so making, copying and moving it allocate nothing; a larger target goes to the heap as
// std::function's would. std::function puts any target that is not trivially copyable on the
// heap, so a listener capturing an Engine::Ref costs an allocation each time it is made or copied:
// listener lists filled anew many times a second, and the events' handlers, hold these instead.
// Copied as std::function copies its target; empty when made from a null function or member
// pointer or an empty std::function.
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
    if constexpr (std::is_pointer_v<Target> || std::is_member_pointer_v<Target> || IsFunction<Target>::value) {
      if (!static_cast<bool>(target)) return;
    }
    Store<Target>(std::forward<F>(target));
  }
  InlineFunction(const InlineFunction& other) : ops_(other.ops_) {
    if (ops_ != nullptr) ops_->copy(*this, other);
  }
  InlineFunction(InlineFunction&& other) noexcept : ops_(other.ops_) {
    if (ops_ != nullptr) ops_->move(*this, other);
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
      if (ops_ != nullptr) ops_->move(*this, other);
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
    return ops_->invoke(*this, std::forward<Args>(args)...);
  }

 private:
  struct Ops {
    R (*invoke)(const InlineFunction&, Args&&...);
    void (*copy)(InlineFunction&, const InlineFunction&);
    // Moves the target over and ends the source's.
    void (*move)(InlineFunction&, InlineFunction&);
    void (*destroy)(InlineFunction&);
  };
  // A lambda that captures a const local (a `const Ref self`) moves by copying: held in place all
  // the same, its copy being a counter increment; a copy that throws while a list grows ends the
  // program.
  template <typename T>
  static constexpr bool InPlace = sizeof(T) <= Capacity && alignof(T) <= alignof(std::max_align_t);

  template <typename T>
  struct IsFunction : std::false_type {};
  template <typename Signature>
  struct IsFunction<std::function<Signature>> : std::true_type {};

  template <typename T>
  static T& Target(const InlineFunction& f) {
    if constexpr (InPlace<T>) {
      return *std::launder(reinterpret_cast<T*>(const_cast<std::byte*>(f.storage_)));
    } else {
      return **std::launder(reinterpret_cast<T* const*>(f.storage_));
    }
  }
  template <typename T, typename... From>
  void Store(From&&... from) {
    if constexpr (InPlace<T>) {
      ::new (static_cast<void*>(storage_)) T(std::forward<From>(from)...);
    } else {
      ::new (static_cast<void*>(storage_)) T*(new T(std::forward<From>(from)...));
    }
    ops_ = &OpsOf<T>;
  }
  template <typename T>
  static constexpr Ops OpsOf{
      [](const InlineFunction& f, Args&&... args) -> R {
        return std::invoke(Target<T>(f), std::forward<Args>(args)...);
      },
      [](InlineFunction& to, const InlineFunction& from) { to.template Store<T>(std::as_const(Target<T>(from))); },
      [](InlineFunction& to, InlineFunction& from) {
        if constexpr (InPlace<T>) {
          ::new (static_cast<void*>(to.storage_)) T(std::move(Target<T>(from)));
          Target<T>(from).~T();
        } else {
          ::new (static_cast<void*>(to.storage_)) T*(&Target<T>(from));
        }
      },
      [](InlineFunction& f) {
        if constexpr (InPlace<T>) {
          Target<T>(f).~T();
        } else {
          delete &Target<T>(f);
        }
      },
  };

  void Reset() noexcept {
    if (ops_ == nullptr) return;
    const Ops* ops = ops_;
    ops_ = nullptr;
    ops->destroy(*this);
  }

  alignas(std::max_align_t) std::byte storage_[Capacity];
  const Ops* ops_ = nullptr;
};

}  // namespace System
