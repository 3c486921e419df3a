/*
 * Builds a save object in memory and hands its text to QuenlowSaveManager, and in the other
 * direction parses a loaded text and serves its members by name. The object being written and the
 * one being read are kept apart, so a load does not disturb a save in progress.
 */
#include "session/hub/CorvaneSaveManager.h"

#include "session/hub/GameData.h"
#include "session/hub/QuenlowSaveManager.h"

namespace {

struct State {
  std::optional<nlohmann::ordered_json> pending;
  std::optional<nlohmann::ordered_json> loaded;
};
State& S() {
  static State state;
  return state;
}

}  // namespace

bool CorvaneSaveManager::InitializeSaveManager() {
  QuenlowSaveManager::Initialize();
  return true;
}

bool CorvaneSaveManager::StartCorvaneSave() {
  S().pending = nlohmann::ordered_json::object();
  return true;
}

bool CorvaneSaveManager::WriteJSONObject(const std::string& name, const nlohmann::ordered_json& value) {
  // Members are accepted only between StartCorvaneSave and FinishCorvaneSave. Writing a name twice
  // keeps the later value.
  if (!S().pending) return false;
  (*S().pending)[name] = value;
  return true;
}

bool CorvaneSaveManager::FinishCorvaneSave(bool shouldBackup, bool shouldHashAndEncrypt, bool shouldCompress, bool async) {
  // In level design mode the pending object is kept, not written or dropped.
  if (!S().pending || GameData::IsLevelDesignMode()) return false;
  const std::string text = S().pending->dump();
  S().pending.reset();
  QuenlowSaveManager::Save(text, shouldBackup, shouldHashAndEncrypt, shouldCompress, async);
  return true;
}

bool CorvaneSaveManager::StartCorvaneLoad(bool shouldBackup, bool shouldDecryptAndCheckHash) {
  if (GameData::IsLevelDesignMode()) return false;
  // Drops the previous object first, so a failed load leaves nothing to read.
  S().loaded.reset();
  const std::optional<std::string> text = QuenlowSaveManager::Load(shouldBackup, shouldDecryptAndCheckHash);
  if (!text) return false;
  // The reader only gives texts that parse to an object.
  nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
  // With exceptions turned off, a text that does not parse gives a discarded value, which is not
  // an object either.
  if (!parsed.is_object()) return false;
  S().loaded = std::move(parsed);
  return true;
}

std::optional<nlohmann::ordered_json> CorvaneSaveManager::ReadJSONObject(const std::string& name) {
  if (!S().loaded) return std::nullopt;
  const auto it = S().loaded->find(name);
  if (it == S().loaded->end()) return std::nullopt;
  return *it;
}

bool CorvaneSaveManager::FinishCorvaneLoad() {
  S().loaded.reset();
  return true;
}
