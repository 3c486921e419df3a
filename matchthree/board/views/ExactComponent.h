#pragma once
// A live component of exactly class T, found by comparing types: T is final, so no other class is a
// T and the answer is GetComponent<T>()'s. A tile view carries half a dozen components and a cast
// through each of them costs more than the comparison; views are fetched this way at every refill.
#include <type_traits>
#include <typeinfo>

#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::MatchThree {

template <typename T>
T* ExactComponent(const Engine::GameObject& go) {
  static_assert(std::is_final_v<T>, "only a final class is known by its exact type");
  T* found = nullptr;
  go.ForEachComponent([&found](Engine::Component* c) {
    if (found == nullptr && typeid(*c) == typeid(T)) found = static_cast<T*>(c);
  });
  return found;
}

}  // namespace Harrowind::TQV::MatchThree
