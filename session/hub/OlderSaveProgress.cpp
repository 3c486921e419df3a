#include "session/hub/OlderSaveProgress.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/engine/PlayerPrefs.h"
#include "session/hub/EncryptedPlayerPrefs.h"

namespace {

using Json = nlohmann::ordered_json;

// A whole number of the object, 0 when it is missing, no number or negative.
int32_t Whole(const Json& object, const char* key) {
  if (!object.is_object()) return 0;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return 0;
  const double value = it->get<double>();
  if (!(value > 0)) return 0;
  return value >= std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(value);
}

}  // namespace

std::optional<OlderSaveProgress> OlderSaveProgress::FromOlderSave(const Json& saved) {
  if (!saved.is_object()) return std::nullopt;
  const Json player = saved.contains("pd") ? saved["pd"] : Json();
  const Json levels = saved.contains("li") ? saved["li"] : Json();
  OlderSaveProgress progress;
  // Per level, how often it was won; the last one won counts every level before it too.
  if (levels.is_object() && levels.contains("ltc") && levels["ltc"].is_array()) {
    const Json& won = levels["ltc"];
    for (size_t i = 0; i < won.size(); ++i)
      if (won[i].is_number() && won[i].get<double>() > 0) progress.levelsWon = static_cast<int32_t>(i + 1);
  }
  // The highest level won is an index, 0 both for the first level and for none: a player with no
  // win yet has won nothing.
  if (progress.levelsWon == 0 && (Whole(player, "hl") > 0 || Whole(player, "ow") > 0)) progress.levelsWon = Whole(player, "hl") + 1;
  progress.coins = Whole(player, "tc");
  progress.lives = Whole(player, "l");
  progress.hammers = Whole(player, "h");
  if (progress.levelsWon == 0 && progress.coins == 0 && progress.lives == 0 && progress.hammers == 0) return std::nullopt;
  return progress;
}

void OlderSaveProgress::Keep() const {
  EncryptedPlayerPrefs::SaveString(Key, Json{{"levels", levelsWon}, {"coins", coins}, {"lives", lives}, {"hammers", hammers}}.dump());
}

std::optional<OlderSaveProgress> OlderSaveProgress::Pending() {
  const std::string text = EncryptedPlayerPrefs::LoadString(Key, "");
  if (text.empty()) return std::nullopt;
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  OlderSaveProgress progress;
  progress.levelsWon = Whole(json, "levels");
  progress.coins = Whole(json, "coins");
  progress.lives = Whole(json, "lives");
  progress.hammers = Whole(json, "hammers");
  return progress;
}

void OlderSaveProgress::Clear() {
  for (const std::string suffix : {"", "_encryption_check", "_used_key"}) Engine::PlayerPrefs::DeleteKey(Key + suffix);
  Engine::PlayerPrefs::Save();
}
