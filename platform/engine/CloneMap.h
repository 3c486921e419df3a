#pragma once
// While Instantiate copies an object tree, maps each original object and component to its copy, so
// that a copied component can point its references at the copy's own parts (RemapReferences).
#include <unordered_map>

#include "platform/engine/Ref.h"

namespace Engine {

class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }
  // The copy of `original`, or null when it lies outside the copied tree.
  Object* Find(const Object* original) const {
    const auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
  }
  // Points each ref at the copy of its target when the target was copied; leaves it as it is
  // otherwise.
  template <typename... T>
  void Remap(Ref<T>&... refs) const {
    (RemapOne(refs), ...);
  }

 private:
  template <typename T>
  void RemapOne(Ref<T>& ref) const {
    if (Object* copy = Find(ref.get())) ref = Ref<T>(dynamic_cast<T*>(copy));
  }

  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace Engine
