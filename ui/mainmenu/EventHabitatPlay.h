#pragma once
// The play button's answer inside an event habitat: the live events, above the menu, register the
// level start of their habitat's group here while they exist.
//
//   EventHabitatPlay::Register("DudavOrur", this, [this] { ShowLevelStartPopup(); });
//   EventHabitatPlay::Play(habitat.GroupId);   // false: no event answers for the group
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace Harrowind::TQV {

class EventHabitatPlay {
 public:
  static void Register(const std::string& groupId, const void* owner, std::function<void()> play) {
    entries()[groupId] = {owner, std::move(play)};
  }
  // Only the owner's own registration is taken back.
  static void Unregister(const std::string& groupId, const void* owner) {
    const auto it = entries().find(groupId);
    if (it != entries().end() && it->second.owner == owner) entries().erase(it);
  }
  static bool Play(const std::string& groupId) {
    const auto it = entries().find(groupId);
    if (it == entries().end() || !it->second.play) return false;
    const std::function<void()> play = it->second.play;  // a copy: the call may unregister
    play();
    return true;
  }

 private:
  struct Entry {
    const void* owner = nullptr;
    std::function<void()> play;
  };
  static std::map<std::string, Entry>& entries() {
    static std::map<std::string, Entry> map;
    return map;
  }
};

}  // namespace Harrowind::TQV
