#pragma once
// Runs a list of callbacks once each: the list is taken out before any runs, so a callback that
// adds to it waits for the next run, and one that ends the list's owner ends nothing still in use.
// The callbacks move into a spare list kept by the thread and the owner's list keeps its storage,
// so an owner whose list is filled and run again and again (a pooled effect, a tile view handed out
// anew) allocates nothing for it; a run inside a run takes another spare.
#include <iterator>
#include <utility>
#include <vector>

namespace System {

template <typename Callback, typename... Args>
void RunTakenOnce(std::vector<Callback>& list, Args&&... args) {
  if (list.empty()) return;
  thread_local std::vector<std::vector<Callback>> spares;
  std::vector<Callback> taken;
  if (!spares.empty()) {
    taken = std::move(spares.back());
    spares.pop_back();
  }
  taken.assign(std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
  list.clear();
  for (auto& callback : taken)
    if (callback) callback(args...);
  taken.clear();
  spares.push_back(std::move(taken));
}

}  // namespace System
