// The account's progress records checked at login: one that no longer reads as what its writer
// wrote is kept aside in a file beside the account file and told in one line, and its key is
// rebuilt from what the other records still hold (the levels) or left for the game to start
// afresh, so that a broken record is never silently written over.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "backend/offline/LocalFileAccountService.h"
#include "backend/offline/SaveFile.h"
#include "platform/engine/Debug.h"
#include "platform/system/RecordJson.h"
#include "session/player/CollectibleProgress.h"
#include "session/player/HabitatProgress.h"
#include "session/player/LevelInfo.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/Collectibles.h"
#include "tuning/tables/MiniGameTuning.h"

namespace Harrowind::LocalFileService {

namespace {

using Check = std::function<bool(const std::string&, std::string&)>;

template <typename T>
Check Reads(const char* what) {
  return [what](const std::string& text, std::string& why) {
    T value{};
    if (System::TryFromJsonText(text, value)) return true;
    why = std::string("it does not read as ") + what;
    return false;
  };
}

bool ReadsAsLevels(const std::string& text, std::string& why) { return LevelInfo::ReadProgress(text, &why).has_value(); }

// The habitats' record may also be JSON null, which their reader takes as none.
bool ReadsAsHabitats(const std::string& text, std::string& why) {
  if (System::Json::parse(text, nullptr, false).is_null()) return true;
  return Reads<std::map<std::string, HabitatProgress::Data>>("habitat records")(text, why);
}

// An event's saved values: an object of {"val": ...} objects.
bool ReadsAsEventValues(const std::string& text, std::string& why) {
  const System::Json json = System::Json::parse(text, nullptr, false);
  bool values = json.is_object();
  if (values)
    for (const auto& [key, value] : json.items()) values = values && value.is_object() && value.contains("val");
  if (!values) why = "it does not read as an event's saved values";
  return values;
}

constexpr const char* EventRecordHead = "TQV-";

}  // namespace

bool LocalFileAccountService::KeepBrokenRecords() {
  std::map<std::string, Check> player{
      {LevelInfo::DataKey_LevelProgress, ReadsAsLevels},
      {"TutorialProgress", Reads<std::map<std::string, std::string>>("tutorial values")},
      {"StoryProgress", Reads<std::map<std::string, std::string>>("story values")},
      {"MiniGameProgress", Reads<Harrowind::TQV::MiniGameTuning::MiniGameProgress>("mini-game progress")},
      {"HabitatProgress", ReadsAsHabitats},
      {"HabitatsCompleted", Reads<std::vector<std::string>>("a list of habitats")},
  };
  if (const auto tuning = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::Collectibles>())
    for (const auto& collection : tuning->Collections)
      if (!collection.userkey.empty()) player.emplace(collection.userkey, Reads<CollectibleProgress::BookProgress>("a sticker book"));
  const std::map<std::string, Check> readOnly{
      {"CollectibleRewards", Reads<CollectibleProgress::CollectedRewards>("the sticker books' rewards")}};

  bool changed = false;
  const auto keepAside = [&](UserData& data, const std::map<std::string, Check>& checks) {
    for (auto it = data.Data.begin(); it != data.Data.end();) {
      const std::string& key = it->first;
      const std::string& text = it->second.Value;
      const auto check = checks.find(key);
      std::string why;
      const bool broken = !text.empty() && (check != checks.end() ? !check->second(text, why)
                                                                  : key.starts_with(EventRecordHead) && !ReadsAsEventValues(text, why));
      if (!broken) {
        ++it;
        continue;
      }
      const std::string line = "Offline account record '" + key + "' cannot be read (" + why + ")";
      std::string kept;
      try {
        kept = SaveFile::KeepBeside(key, text);
      } catch (const std::exception& e) {
        // Never replaced without a copy: the record stays as it is.
        Engine::Debug::LogError(line + "; it could not be kept aside (" + e.what() + ") and is left as it is");
        ++it;
        continue;
      }
      changed = true;
      if (key == LevelInfo::DataKey_LevelProgress) {
        const auto count = [&](const char* name) {
          const auto found = data.Data.find(name);
          return found == data.Data.end() ? nullptr : &found->second.Value;
        };
        const int32_t number =
            LevelInfo::CompletedLevelNumber({count(LevelInfo::DataKey_LevelsComplete), count(LevelInfo::DataKey_LevelNumberCompleted)});
        const auto rebuilt = LevelInfo::CompletedUpTo(number);
        it->second.Value = System::ToJsonText(rebuilt);
        Engine::Debug::LogError(line + "; kept as '" + kept + "'; rebuilt from the level counts: " + std::to_string(rebuilt.size()) +
                                " levels won");
        ++it;
      } else {
        Engine::Debug::LogError(line + "; kept as '" + kept + "'; the game starts it afresh");
        it = data.Data.erase(it);
      }
    }
  };
  keepAside(_saveData.userData, player);
  keepAside(_saveData.ReadOnlyUserData, readOnly);
  if (!changed) return false;
  try {
    WriteToDisk();
  } catch (const std::exception& e) {
    // The file keeps the broken records, and the copies beside it hold them too; the next save tries again.
    Engine::Debug::LogException(e);
  }
  return true;
}

}  // namespace Harrowind::LocalFileService
