#pragma once
// Ref<T>: the handle to hold a game object or component across frames. It reads absent (`!ref`,
// `ref == nullptr`, `ref.get() == nullptr`) once its target's destroy has taken effect, and
// converts to T* so that it passes wherever a pointer does. Copying it costs one counter
// increment; main thread only.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/engine/Object.h"

namespace Engine {

// Raised when code reaches through an absent Ref.
class MissingReferenceException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* target) : ptr_(target) {  // NOLINT: implicit, like a pointer
    const Object* object = target;
    if (object != nullptr && object->anchor_.alive()) {
      anchor_ = object->anchor_;
    } else {
      ptr_ = nullptr;
    }
  }
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const { return anchor_.alive() ? ptr_ : nullptr; }
  operator T*() const { return get(); }  // NOLINT
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  void reset() { *this = Ref(); }

 private:
  T* Checked() const {
    T* p = get();
    if (p == nullptr) throw MissingReferenceException("the object behind this reference has been destroyed");
    return p;
  }

  T* ptr_ = nullptr;
  Detail::AnchorPtr anchor_;
};

// A Ref to the same target as a U, or absent when it is not one.
template <typename U, typename T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.get()));
}

}  // namespace Engine
