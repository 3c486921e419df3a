/*
 * Reads and writes tutorial variables as strings on the session's player data. Completion marks
 * are ordinary variables under a derived key, so IsCompleted, SaveComplete and Reset must all
 * build it with CompletionKey. Without a player, reads give the default or no value and writes are
 * dropped.
 */
#include "tutorial/data/TutorialHelper.h"

#include "foundation/data/ConvertHelper.h"
#include "platform/engine/Debug.h"
#include "platform/system/Number.h"
#include "platform/system/String.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"

namespace Harrowind::TQV {
namespace {

// Null when there is no session hub or it has no player data yet; the result is borrowed, not
// owned.
PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->playerData.get() : nullptr;
}

}  // namespace

std::string TutorialHelper::CompletionKey(const std::string& name) { return "TUT_" + System::String::ToLowerInvariant(name); }

bool TutorialHelper::IsCompleted(const std::string& name) {
  if (name.empty()) return false;
  // Only a version above 0 counts as done, so saving version 0 leaves the tutorial open.
  return LoadValueInt(CompletionKey(name), 0) > 0;
}

void TutorialHelper::SaveComplete(const std::string& name, int32_t version) {
  if (name.empty()) return;
  SaveValueString(CompletionKey(name), std::to_string(version));
}

void TutorialHelper::Reset(const std::string& name) {
  PlayerData* player = Player();
  if (name.empty() || player == nullptr) return;
  if (System::String::ToLowerInvariant(name) == "all") {
    player->ResetAllTutorial();
    // Written after the clearing, which would otherwise remove it too.
    player->SetTutorialVariable("reset", "1");
    return;
  }
  player->RemoveTutorialVariable(CompletionKey(name));
}

std::string TutorialHelper::LoadValueString(const std::string& key, const std::string& defaultValue) {
  const PlayerData* player = Player();
  // The default stands in for a missing player only; an unset variable gives whatever the player
  // data answers.
  return player == nullptr ? defaultValue : player->GetTutorialVariable(key);
}

bool TutorialHelper::SaveValueString(const std::string& key, const std::string& value) {
  PlayerData* player = Player();
  if (player == nullptr) return false;
  player->SetTutorialVariable(key, value);
  return true;
}

int32_t TutorialHelper::LoadValueInt(const std::string& key, int32_t defaultValue) {
  const PlayerData* player = Player();
  if (player == nullptr) return defaultValue;
  const std::string text = System::String::Trim(player->GetTutorialVariable(key));
  if (text.empty()) return defaultValue;
  double number = 0;
  // The parsed number serves only as a check, so that bad text is logged; the conversion below
  // reads the text again, and "2.9" gives 2.
  if (!System::Number::TryParse(text, System::NumberStyles::Any, number)) {
    Engine::Debug::LogError("Wrong format of value for int : " + text);
    return defaultValue;
  }
  return ConvertHelper::ToInt32(text, defaultValue);
}

std::pair<std::optional<std::string>, std::optional<std::string>> TutorialHelper::SplitKeyValue(const std::string& text) {
  if (text.empty()) return {std::nullopt, std::nullopt};
  // Only the first bar splits: "a|b|c" gives "a" and "b|c", "a|" gives "a" and an empty value, and
  // "a" gives no value at all.
  const size_t bar = text.find('|');
  if (bar == std::string::npos) return {text, std::nullopt};
  return {text.substr(0, bar), text.substr(bar + 1)};
}

std::optional<std::vector<std::string>> TutorialHelper::FetchTutorialKeys() {
  const PlayerData* player = Player();
  // No value means no player, which differs from a player with an empty list.
  if (player == nullptr) return std::nullopt;
  return player->GetTutorialKeys();
}

}  // namespace Harrowind::TQV
