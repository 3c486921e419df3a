#pragma once
// A kept buffer lent for one call: work that runs many times a frame reuses its room instead of
// allocating each time. A call nested in another finds the buffer taken (empty) and grows its own.
#include <utility>
#include <vector>

namespace Engine::Detail {

// Lends a kept buffer for one call, empty, and takes it back (emptied, with its room) after.
template <typename T>
class Borrowed {
 public:
  explicit Borrowed(std::vector<T>& spare) : items(std::move(spare)), spare_(spare) { items.clear(); }
  ~Borrowed() {
    items.clear();
    if (items.capacity() > spare_.capacity()) spare_ = std::move(items);
  }
  Borrowed(const Borrowed&) = delete;
  Borrowed& operator=(const Borrowed&) = delete;

  std::vector<T> items;

 private:
  std::vector<T>& spare_;
};

}  // namespace Engine::Detail
