#pragma once
// A plain pool of default-made elements with optional get and release actions, and the shared
// per-type pool of lists that the UI effects build their vertex lists in without allocating.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Debug.h"

namespace Harrowind::Effects {

template <typename T>
class EffectsPool {
 public:
  using Action = std::function<void(T&)>;

  EffectsPool(Action actionOnGet, Action actionOnRelease)
      : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

  int32_t countAll() const { return static_cast<int32_t>(owned_.size()); }
  int32_t countActive() const { return countAll() - countInactive(); }
  int32_t countInactive() const { return static_cast<int32_t>(m_Stack.size()); }

  T* Get() {
    T* element = nullptr;
    if (m_Stack.empty()) {
      element = owned_.emplace_back(std::make_unique<T>()).get();
    } else {
      element = m_Stack.back();
      m_Stack.pop_back();
    }
    if (m_ActionOnGet) m_ActionOnGet(*element);
    return element;
  }

  // Only the top of the free stack is compared: an element released twice in a row is pushed
  // again after the error.
  void Release(T* element) {
    if (element == nullptr) return;
    if (!m_Stack.empty() && m_Stack.back() == element)
      Engine::Debug::LogError("Internal error. Trying to destroy object that is already released to pool.");
    if (m_ActionOnRelease) m_ActionOnRelease(*element);
    m_Stack.push_back(element);
  }

 private:
  std::vector<T*> m_Stack;
  Action m_ActionOnGet;
  Action m_ActionOnRelease;
  std::vector<std::unique_ptr<T>> owned_;
};

template <typename T>
class ListPool {
 public:
  static std::vector<T>* Get() { return Pool().Get(); }
  static void Release(std::vector<T>* list) { Pool().Release(list); }

 private:
  static EffectsPool<std::vector<T>>& Pool() {
    static EffectsPool<std::vector<T>> s_ListPool(nullptr, [](std::vector<T>& list) { list.clear(); });
    return s_ListPool;
  }
};

}  // namespace Harrowind::Effects
