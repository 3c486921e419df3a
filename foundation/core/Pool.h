#pragma once
// A small pool with a creation function and no clean-up; the board keeps its swap controllers in
// one. Items move between the handed-out list and the free queue without allocating once warm.
// T is a handle (a pointer, a Ref or a shared pointer), compared with ==.
#include <cstdint>
#include <functional>
#include <list>
#include <utility>

namespace Harrowind::Utilities {

template <typename T>
class Pool {
 public:
  explicit Pool(std::function<T()> createItemAction) : createItemAction(std::move(createItemAction)) {}
  // The size is only a hint: nothing is created in advance.
  Pool(std::function<T()> createItemAction, int32_t initSize) : createItemAction(std::move(createItemAction)) {
    (void)initSize;
  }

  // The oldest free item, or a new one; appended to `Items`.
  T GetFreeItem() {
    if (!freeItems.empty()) {
      items.splice(items.end(), freeItems, freeItems.begin());
    } else {
      items.push_back(createItemAction());
    }
    return items.back();
  }

  // Queues the item as free and forgets its first occurrence among the handed-out items. It does
  // not test that the item was handed out: an item given back twice is queued twice.
  void FlagFreeItem(const T& item) {
    for (auto it = items.begin(); it != items.end(); ++it) {
      if (*it == item) {
        freeItems.splice(freeItems.end(), items, it);
        return;
      }
    }
    freeItems.push_back(item);
  }

  const std::list<T>& Items() const { return items; }

  // Forgets every item; the objects themselves are left alone.
  void Clear() {
    items.clear();
    freeItems.clear();
  }

 private:
  std::list<T> items;
  std::list<T> freeItems;
  std::function<T()> createItemAction;
};

}  // namespace Harrowind::Utilities
