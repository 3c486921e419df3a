#pragma once
// The foundation library's grab-bag of small static helpers: single-cycle shuffles, random and weighted
// random choice, a drawing layer set on a whole object tree, the documents-folder path, 2D
// segment crossing and a search for a named object below a parent. Random draws come from the
// engine's shared generator.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/engine/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Harrowind::Utilities {

class Facade {
 public:
  // Sattolo's shuffle: j is drawn below i, so every element moves and the result is one cycle
  // through all places; a list of two always swaps, which the two-colour board fill relies on.
  template <typename T>
  static std::vector<T>& Shuffle(std::vector<T>& list) {
    Shuffle(list.begin(), list.end());
    return list;
  }
  // The same over a run of a list, drawing the same numbers as a list of the run alone.
  template <typename It>
  static void Shuffle(It first, It last) {
    for (int32_t i = static_cast<int32_t>(last - first) - 1; i >= 1; --i) {
      const int32_t j = Engine::Random::Range(0, i);
      std::swap(first[i], first[j]);
    }
  }

  // A whole number in [0, max).
  static int32_t GetRandomInt(int32_t maxValue);
  // The index of a weight chosen in proportion to its size; -1 for no weights or no positive one.
  static int32_t GetRandomWeight(const std::vector<float>& weights);
  // Raises OverflowException when the weights do not sum within 32 bits.
  static int32_t GetRandomWeight(const std::vector<int32_t>& weights);

  static void SetLayerRecursively(Engine::GameObject* object, int32_t layer);
  static std::string pathForDocumentsFile(const std::string& fileName);
  static bool CheckCross(Engine::Vector2 AP1, Engine::Vector2 AP2, Engine::Vector2 BP1, Engine::Vector2 BP2,
                         Engine::Vector2& result);
  // The object itself or an active descendant (depth first, the object first) with this exact name.
  static Engine::GameObject* FindGameObjectInChildren(Engine::GameObject* topParentObj, const std::string& objName);
};

}  // namespace Harrowind::Utilities
