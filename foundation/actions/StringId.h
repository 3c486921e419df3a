#pragma once
// A node that only carries an identifier text, picked from a text-set asset in the scene; it
// always answers Success.
#include <memory>
#include <string>
#include <vector>

#include "foundation/actions/BaseNode.h"
#include "platform/engine/Cloneable.h"

namespace ActionBehaviour {

// The asset of texts an identifier is picked from.
class StringSet {
 public:
  std::vector<std::string> List;

  const std::vector<std::string>& GetList() const { return List; }
  std::vector<std::string>::const_iterator begin() const { return List.begin(); }
  std::vector<std::string>::const_iterator end() const { return List.end(); }
};

class StringId : public Engine::Cloneable<StringId, BaseNode> {
 public:

  std::string id;
  std::shared_ptr<const StringSet> Set;

  const std::string& Value() const { return id; }

 protected:
  ActionState OnUpdate() override { return ActionState::Success; }
};

}  // namespace ActionBehaviour
