/*
 * Looks up stages by label or filter word in a plain list and builds the chosen one from its
 * template. The lookups go through the list in order, so the first match wins where a label or
 * word occurs twice. A spawn turns the label into a template name, checks that the template is
 * registered, instantiates it and reports through the callback before it returns.
 */
#include "matchthree/play/ActStageContainer.h"

#include <algorithm>

#include "matchthree/play/ActStageManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/system/Format.h"
#include "platform/system/Guid.h"

using Harrowind::TQV::MatchThree::ActStageHolder;

int32_t ActStageContainer::GetIndex(const std::string& label) const {
  if (label.empty()) return -1;
  const auto it = std::find_if(stages.begin(), stages.end(), [&](const Chucnk& c) { return c.label == label; });
  return it == stages.end() ? -1 : static_cast<int32_t>(it - stages.begin());
}

ActStageContainer::Chucnk ActStageContainer::Get(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(stages.size())) return {};
  return stages[static_cast<size_t>(index)];
}

std::optional<std::string> ActStageContainer::Find(const std::string& label) const {
  const int32_t index = GetIndex(label);
  if (index < 0) return std::nullopt;
  return stages[static_cast<size_t>(index)].asset;
}

// The word must equal one of the record's values exactly; the result is the template name, not the
// label.
std::optional<std::string> ActStageContainer::FindFiltered(const std::string& word) const {
  for (const Chucnk& c : stages)
    if (std::find(c.values.begin(), c.values.end(), word) != c.values.end()) return c.asset;
  return std::nullopt;
}

// The labels keep the list's order, so a position here can be used as the index for Get.
std::vector<std::string> ActStageContainer::FetchLables() const {
  std::vector<std::string> labels;
  for (const Chucnk& c : stages) labels.push_back(c.label);
  return labels;
}

// Templates are built per spawn and hold nothing once made.
void ActStageContainer::ReleaseAll() {}

void ActStageContainer::AsyncSpawn(const std::string& label, Engine::Transform* parent, const Spawned& onComplete,
                                   int32_t /*retries*/) const {
  std::optional<std::string> asset = Find(label);
  if (!asset) {
    if (onComplete) onComplete(false, nullptr);
    return;
  }
  // The swap comes after the label lookup, so an unknown label still fails above, while a known
  // one now fails at the template check below.
  if (debugFlag) asset = System::Guid::NewGuid().ToString();
  if (!Engine::Templates::Has(*asset)) {
    if (onComplete) onComplete(false, nullptr);
    return;
  }
  Engine::GameObject* object = Engine::Object::Instantiate(*asset, parent);
  Engine::Debug::Log(System::Format("[ActStage] instance success : {0} ----------------------------------------",
                                    object != nullptr ? std::string("True") : std::string("False")));
  if (object == nullptr) {
    if (onComplete) onComplete(false, nullptr);
    return;
  }
  if (onComplete) onComplete(true, object->GetComponent<ActStageHolder>());
}
