/*
 * Small static templates over vectors that leave the list alone, except for the shuffle. The
 * element getters test for an empty list first and return references into the caller's vector, so
 * a result is valid only while that vector lives and its elements stay in place. Random picks and
 * shuffles both advance the engine's shared generator.
 */
#pragma once
// List helpers used all over the game: emptiness and index tests, first, last and random
// elements (with the error an empty list raises), and the in-place single-cycle shuffle.
#include <cstdint>
#include <vector>

#include "foundation/data/Facade.h"
#include "platform/engine/Random.h"
#include "platform/system/Exceptions.h"

class ListUtils {
 public:
  template <typename T>
  static bool IsNullOrEmpty(const std::vector<T>* list) {
    return list == nullptr || list->empty();
  }
  template <typename T>
  static bool IsNullOrEmpty(const std::vector<T>& list) {
    return list.empty();
  }
  template <typename T>
  static bool HasIndex(const std::vector<T>& list, int32_t index) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return index >= 0 && static_cast<size_t>(index) < list.size();
  }
  template <typename T>
  static const T& First(const std::vector<T>& list) {
    // Without this test front() on an empty vector would be undefined behaviour.
    if (list.empty()) throw System::ArgumentOutOfRangeException("Cannot get the first element of an empty list.");
    return list.front();
  }
  template <typename T>
  static const T& Last(const std::vector<T>& list) {
    if (list.empty()) throw System::ArgumentOutOfRangeException("Cannot get the last element of an empty list.");
    return list.back();
  }
  template <typename T>
  static const T& RandomElement(const std::vector<T>& list) {
    if (list.empty()) throw System::ArgumentOutOfRangeException("Cannot get random element of empty list.");
    // The upper bound is excluded, so the size itself is never drawn as an index.
    return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(list.size())))];
  }
  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    Harrowind::Utilities::Facade::Shuffle(list);
  }
};
