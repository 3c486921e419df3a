#include "session/hub/CorvaneSaveManager.h"

#include "session/hub/GameData.h"

namespace {

struct State {
  CorvaneSaveManager::Reader reader;
  std::optional<nlohmann::ordered_json> kept;
};
State& S() {
  static State state;
  return state;
}

}  // namespace

void CorvaneSaveManager::SetReader(Reader reader) {
  S().reader = std::move(reader);
  S().kept.reset();
}

bool CorvaneSaveManager::StartCorvaneLoad(bool backup, bool decryptAndCheck) {
  S().kept.reset();
  if (GameData::IsLevelDesignMode() || !S().reader) return false;
  S().kept = S().reader(backup, decryptAndCheck);
  if (S().kept && !S().kept->is_object()) S().kept.reset();
  return S().kept.has_value();
}

std::optional<nlohmann::ordered_json> CorvaneSaveManager::ReadJSONObject(const std::string& member) {
  if (!S().kept) return std::nullopt;
  const auto it = S().kept->find(member);
  if (it == S().kept->end()) return std::nullopt;
  return *it;
}

void CorvaneSaveManager::FinishCorvaneLoad() { S().kept.reset(); }
