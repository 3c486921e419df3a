#pragma once
// The event type of UI controls (a button's onClick, a toggle's onValueChanged): a multicast event
// with the listener operations UI code is written against.
#include <functional>
#include <utility>

#include "platform/system/Event.h"

namespace Engine {

template <typename... Args>
class UnityEvent : public System::Event<Args...> {
 public:
  using Token = typename System::Event<Args...>::Token;
  Token AddListener(std::function<void(Args...)> listener) { return this->Add(std::move(listener)); }
  bool RemoveListener(Token token) { return this->Remove(token); }
  void RemoveAllListeners() { this->Clear(); }
};

}  // namespace Engine
