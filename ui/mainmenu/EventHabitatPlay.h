#pragma once
// The play button's answer inside an event habitat: the live events, above the menu, register the
// level start of their habitat's group here while they exist, the label the button shows and the
// level it starts (whose difficulty the button's banner shows).
//
//   EventHabitatPlay::Register("DudavOrur", this, [this] { ShowLevelStartPopup(); }, [this] { return Label{...}; },
//                              [this] { return CurrLevelData; });
//   EventHabitatPlay::Play(habitat.GroupId);   // false: no event answers for the group
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "tuning/tables/LevelList.h"

namespace Harrowind::TQV {

class EventHabitatPlay {
 public:
  // The button's text (localised from its id, the fallback without one) and, when it counts the
  // event's levels, the number shown after " #".
  struct Label {
    std::string textId;
    std::string fallback;
    std::optional<int32_t> number;
  };

  using LevelRecord = std::shared_ptr<const LevelList::Data>;

  static void Register(const std::string& groupId, const void* owner, std::function<void()> play,
                       std::function<Label()> label = {}, std::function<LevelRecord()> level = {}) {
    entries()[groupId] = {owner, std::move(play), std::move(label), std::move(level)};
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
  // None when no event answers for the group or it names no label.
  static std::optional<Label> LabelFor(const std::string& groupId) {
    const auto it = entries().find(groupId);
    if (it == entries().end() || !it->second.label) return std::nullopt;
    return it->second.label();
  }
  // The event's current level; null when no event answers for the group or it has none.
  static LevelRecord LevelOf(const std::string& groupId) {
    const auto it = entries().find(groupId);
    return it == entries().end() || !it->second.level ? nullptr : it->second.level();
  }

 private:
  struct Entry {
    const void* owner = nullptr;
    std::function<void()> play;
    std::function<Label()> label;
    std::function<LevelRecord()> level;
  };
  static std::map<std::string, Entry>& entries() {
    static std::map<std::string, Entry> map;
    return map;
  }
};

}  // namespace Harrowind::TQV
