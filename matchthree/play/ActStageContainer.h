#pragma once
// The stages of one kind (episode or event): each a label, the template it is made from and the
// filter words it answers to. The session keeps one of each kind.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EngineFwd.h"

namespace Harrowind::TQV::MatchThree {
class ActStageHolder;
}

class ActStageContainer {
 public:
  struct Chucnk {
    std::string label;
    std::string asset;  // the stage template's name
    std::vector<std::string> values;
  };
  using Spawned = std::function<void(bool success, Harrowind::TQV::MatchThree::ActStageHolder* holder)>;

  // Every spawn asks for a template that does not exist (to try the failure path).
  static inline bool debugFlag = false;

  std::vector<Chucnk> stages;

  ActStageContainer() = default;
  explicit ActStageContainer(std::vector<Chucnk> chunks) : stages(std::move(chunks)) {}

  // -1 for an empty label or one not in the list.
  int32_t GetIndex(const std::string& label) const;
  // An empty record out of range.
  Chucnk Get(int32_t index) const;
  std::optional<std::string> Find(const std::string& label) const;
  std::optional<std::string> FindFiltered(const std::string& word) const;
  std::vector<std::string> FetchLables() const;
  void ReleaseAll();
  // Makes the stage of the label under the parent and reports its holder; (false, none) when the
  // label has no record or its template cannot be made.
  void AsyncSpawn(const std::string& label, Engine::Transform* parent, const Spawned& onComplete, int32_t retries) const;
};
