/*
 * Linear label lookups over the list, where the first match wins; both releases go through Find,
 * so they do nothing for an unknown label or an entry without a reference.
 */
#include "foundation/assets/AssetContainerScriptableObject.h"

namespace Harrowind::TQV {

int32_t AssetContainerScriptableObject::GetIndex(const std::string& label) const {
  // Find has no such check: with an entry labelled "", Find("") returns it while GetIndex("")
  // gives -1.
  if (label.empty()) return -1;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] && list[i]->label == label) return static_cast<int32_t>(i);
  }
  return -1;
}

std::shared_ptr<AssetContainerScriptableObject::Chunk> AssetContainerScriptableObject::Find(const std::string& label) const {
  for (const auto& chunk : list) {
    if (chunk && chunk->label == label) return chunk;
  }
  return nullptr;
}

std::vector<std::string> AssetContainerScriptableObject::FetchLables() const {
  std::vector<std::string> labels;
  // A null entry yields an empty string, so positions still match the list.
  for (const auto& chunk : list) labels.push_back(chunk ? chunk->label : std::string());
  return labels;
}

void AssetContainerScriptableObject::ReleaseAsset(const std::string& label) {
  if (const auto chunk = Find(label); chunk && chunk->asset) chunk->asset->ReleaseAsset();
}

void AssetContainerScriptableObject::ReleaseInstance(const std::string& label, Engine::GameObject* go) {
  if (const auto chunk = Find(label); chunk && chunk->asset) chunk->asset->ReleaseInstance(go);
}

}  // namespace Harrowind::TQV
