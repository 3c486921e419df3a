#pragma once
// The weighted random pick with per-entry pick limits over a list of entries (the drop rates of
// the new-tile generator). The entry list is the caller's own, held by reference: adding or
// removing here changes it. Each entry has a shared LimitedWeight at the same index; a pick uses
// up one of its limit and its weight drops to 0 when the limit reaches 0.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "matchthree/board/level/LevelRecords.h"
#include "matchthree/board/random/LimitedWeight.h"
#include "platform/engine/Random.h"

namespace Harrowind::TQV::MatchThree {

// What a pick gives when nothing can be drawn: every field zero.
template <class T>
T RandomWeightEmptyEntry() {
  return T{};
}
template <>
inline PuzzleRate RandomWeightEmptyEntry<PuzzleRate>() {
  PuzzleRate empty;
  empty.limits = 0;
  return empty;
}

template <class T>
class RandomWeight {
 public:
  using WeightPtr = std::shared_ptr<LimitedWeight>;

  // The list must outlive this pick.
  RandomWeight(std::vector<T>& entries, const std::vector<WeightPtr>& weightList)
      : weights(weightList), list_(&entries) {
    UpdateSum();
  }
  static std::unique_ptr<RandomWeight> Create(std::vector<T>& entries, const std::vector<WeightPtr>& weightList) {
    return std::make_unique<RandomWeight>(entries, weightList);
  }

  std::vector<WeightPtr> weights;
  int32_t sum = 0;

  std::vector<T>& list() { return *list_; }
  const std::vector<T>& list() const { return *list_; }

  int32_t AddCustom(const T& entry, const WeightPtr& weight) {
    list_->push_back(entry);
    weights.push_back(weight);
    UpdateSum();
    return static_cast<int32_t>(list_->size()) - 1;
  }

  void RemoveAt(int32_t index) {
    if (index < 0) return;
    const auto at = static_cast<size_t>(index);
    if (at < list_->size()) list_->erase(list_->begin() + static_cast<std::ptrdiff_t>(at));
    if (at < weights.size()) weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(at));
    UpdateSum();
  }

  void Remove(const T& entry) {
    const auto found = std::find(list_->begin(), list_->end(), entry);
    if (found == list_->end()) return;
    RemoveAt(static_cast<int32_t>(found - list_->begin()));
  }

  // 0 for an index without entry.
  int32_t GetLimitByIdx(int32_t index) const {
    const LimitedWeight* w = WeightAt(index);
    return w ? w->limit : 0;
  }

  // -1 when nothing can be drawn.
  int32_t GetRandomIdx(const std::vector<int32_t>* excluded = nullptr) const {
    if (weights.empty()) return -1;
    const bool excluding = excluded != nullptr && !excluded->empty();
    int32_t total = sum;
    if (excluding) {
      total = 0;
      for (size_t i = 0; i < weights.size(); ++i)
        if (!IsExcluded(*excluded, i)) total += Weight(i);
    }
    int32_t r = Engine::Random::Range(0, total);
    for (size_t i = 0; i < weights.size(); ++i) {
      if (excluding && IsExcluded(*excluded, i)) continue;
      const int32_t w = Weight(i);
      if (r < w) return static_cast<int32_t>(i);
      r -= w;
    }
    return -1;
  }

  // The drawn entry, or the empty entry when nothing can be drawn.
  T GetRandom(const std::vector<int32_t>* excluded = nullptr) {
    const int32_t idx = GetRandomIdx(excluded);
    if (idx < 0 || static_cast<size_t>(idx) >= list_->size()) return RandomWeightEmptyEntry<T>();
    LimitedWeight& w = *weights[static_cast<size_t>(idx)];
    if (w.limit > 0) --w.limit;
    if (w.limit == 0) {
      w.weight = 0;
      UpdateSum();
    }
    return (*list_)[static_cast<size_t>(idx)];
  }

  void UpdateSum() {
    sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) sum += Weight(i);
  }

 private:
  const LimitedWeight* WeightAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= weights.size()) return nullptr;
    return weights[static_cast<size_t>(index)].get();
  }
  int32_t Weight(size_t i) const { return weights[i] ? weights[i]->weight : 0; }
  static bool IsExcluded(const std::vector<int32_t>& excluded, size_t i) {
    return std::find(excluded.begin(), excluded.end(), static_cast<int32_t>(i)) != excluded.end();
  }

  std::vector<T>* list_;
};

}  // namespace Harrowind::TQV::MatchThree
