#pragma once
// A pool of any objects, with a creation function, a clean-up action and a cap on the objects it
// keeps. Tile views, level effects and the board's clear requests come from it thousands of times
// a level, so once warm, RequestObject and Release only move list nodes: they never allocate.
//
// T is a handle (a pointer, a Ref or a shared pointer): the pool keeps the handles it gives out in
// `ActiveObjects`, oldest first, and compares them with ==.
#include <cstdint>
#include <functional>
#include <list>
#include <utility>

namespace Harrowind::Core {

template <typename T>
using PoolObjectCreationDelegate = std::function<T()>;
template <typename T>
using CleanupObjectDelegate = std::function<void(T& objectToReset)>;

template <typename T>
class ObjectPool {
 public:
  // Creates `initialPoolSize` objects at once, queued as free (the clean-up action is not run on
  // them). A released object is kept only while the pool holds fewer than `maxPoolSize`.
  ObjectPool(PoolObjectCreationDelegate<T> createFunction, CleanupObjectDelegate<T> cleanupFunction,
             int32_t initialPoolSize, int32_t maxPoolSize)
      : createObject(std::move(createFunction)), cleanupObject(std::move(cleanupFunction)), maxPoolSize(maxPoolSize) {
    for (int32_t i = 0; i < initialPoolSize; ++i) freeObjects.push_back(createObject());
  }

  // The oldest free object, or a new one when none is free; it becomes the newest active one.
  T RequestObject() {
    if (!freeObjects.empty()) {
      activeObjects.splice(activeObjects.end(), freeObjects, freeObjects.begin());
    } else {
      activeObjects.push_back(createObject());
    }
    return activeObjects.back();
  }

  // The list node that holds an active object: it stays the same node while the object is active.
  using Node = typename std::list<T>::const_iterator;
  // As RequestObject, with the node the object is held in, for ReleaseNode.
  Node RequestNode() {
    RequestObject();
    return std::prev(activeObjects.cend());
  }

  // Gives an active object back: false, with nothing done, when it is not active; false too when
  // the pool is full, and then the cleaned object is dropped (its owner decides its fate).
  bool Release(const T& obj) { return ReleaseActive(FindActive(obj)); }
  // As Release(*node), without searching the active objects (a board's worth of tile views), for a
  // node from RequestNode whose object has not been given back since in any way.
  bool ReleaseNode(Node node) { return ReleaseActive(node); }

  // Puts any object into the pool. An object that is already free is not detected and ends up
  // queued twice.
  bool AddFreeObject(const T& obj) {
    if (IsNothing(obj)) return false;
    if (Exist(obj)) return Release(obj);
    T item(obj);
    if (cleanupObject) cleanupObject(item);
    if (ObjectCount() >= maxPoolSize) return false;
    freeObjects.push_back(std::move(item));
    return true;
  }

  bool Exist(const T& obj) const { return FindActive(obj) != activeObjects.end(); }
  int32_t ObjectCount() const { return static_cast<int32_t>(freeObjects.size() + activeObjects.size()); }
  const std::list<T>& ActiveObjects() const { return activeObjects; }

 private:
  bool ReleaseActive(Node at) {
    if (at == activeObjects.end()) return false;
    // Detach first, so that the count below no longer includes the object.
    std::list<T> detached;
    detached.splice(detached.end(), activeObjects, at);
    if (cleanupObject) cleanupObject(detached.front());
    if (ObjectCount() >= maxPoolSize) return false;
    freeObjects.splice(freeObjects.end(), detached);
    return true;
  }
  typename std::list<T>::const_iterator FindActive(const T& obj) const {
    for (auto it = activeObjects.begin(); it != activeObjects.end(); ++it) {
      if (*it == obj) return it;
    }
    return activeObjects.end();
  }
  static bool IsNothing(const T& obj) {
    if constexpr (requires { obj == nullptr; }) {
      return obj == nullptr;
    } else {
      return false;
    }
  }

  PoolObjectCreationDelegate<T> createObject;
  CleanupObjectDelegate<T> cleanupObject;
  // Free and active objects live in list nodes that move between the two lists.
  std::list<T> freeObjects;
  std::list<T> activeObjects;
  int32_t maxPoolSize;
};

}  // namespace Harrowind::Core
