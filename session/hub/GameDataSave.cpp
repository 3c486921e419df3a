// The session's local save in the stored settings, each value beside its check value, and the
// takeover of an older save. A save forms every value first and then writes them all with one
// flush of the settings (whose file is replaced atomically), so storage always holds one whole
// save: the old one or the new one.
#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "foundation/core/TracerWrapper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/system/EnumNames.h"
#include "session/hub/CorvaneSaveManager.h"
#include "session/hub/OlderSaveProgress.h"
#include "session/hub/EncryptedPlayerPrefs.h"
#include "session/hub/GameData.h"
#include "session/ports/ApplicationPort.h"

// These names are the text stored under "ty" in each trigger. TriggersJson writes them and
// ReadTriggers parses them, so a changed name would no longer match triggers that are already
// saved.
DW_ENUM_NAMES(TimedTriggerType, {TimedTriggerType::starterpacks, "starterpacks"}, {TimedTriggerType::Count, "Count"})

namespace {

using Json = nlohmann::ordered_json;
using Prefs = EncryptedPlayerPrefs;

// Year, month, day, hour, minute and second, in the order that Parts gives and DateOf reads. Month
// and minute differ only in the case of the last letter (ltM and ltm), so the keys must be
// compared with case.
constexpr std::array<const char*, 6> LifeKeys = {"lty", "ltM", "ltd", "lth", "ltm", "lts"};
constexpr std::array<const char*, 6> ChallengeKeys = {"cty", "ctM", "ctd", "cth", "ctm", "cts"};
// The application version of this build, as the system shell gives it.
constexpr int32_t BuildVersionIntValue = 150;

// ReadFoundSave compares this with the saved version; the constant steps in when the application
// port gives no number.
int32_t AppVersionIntValue() {
  return Ports::Application().AppVersionIntValue().value_or(BuildVersionIntValue);
}

std::array<int32_t, 6> Parts(const System::DateTime& t) {
  return {t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second()};
}

// Fractions are kept and dates before 1970 come out negative. One day after the epoch gives
// 86400.0, which ReadTriggers turns back with AddSeconds.
double UnixSeconds(const System::DateTime& t) { return (t - System::DateTime::UnixEpoch).TotalSeconds(); }

template <typename Record>
Json JsonOf(const std::shared_ptr<Record>& record) {
  // A missing record is still written, as {}, so its key always gets a value that parses.
  return record ? record->Save() : Json::object();
}

Json TriggersJson(const std::vector<TimedTriggerInfo>& triggers) {
  Json list = Json::array();
  for (const TimedTriggerInfo& trigger : triggers) {
    // A braced list in which each element is a pair starting with a string becomes a JSON object,
    // so this adds one object with five members.
    list.push_back({{"ty", System::Enum::ToString(trigger.Type)},
                    {"st", UnixSeconds(trigger.Start)},
                    {"ed", UnixSeconds(trigger.End)},
                    {"tt", UnixSeconds(trigger.TriggeredTime)},
                    {"dr", trigger.Duration}});
  }
  return list;
}

// The values of a found save, from the stored settings or from an older save's object.
class SaveValues {
 public:
  virtual ~SaveValues() = default;
  virtual int32_t Int(const char* key) const = 0;
  virtual bool Flag(const char* key) const = 0;
  virtual std::optional<std::string> Text(const char* key) const = 0;
  // A record's JSON; an empty object when it is missing or does not read.
  virtual Json Record(const char* key) const = 0;
  // The timed triggers; an empty array when they are missing or do not read.
  virtual Json Triggers() const = 0;
};

Json ParsedOr(const std::string& text, Json fallback) {
  // With false as the last argument a syntax error gives a discarded value instead of an
  // exception. Text that parses is returned whatever its type, so an array can come back where the
  // fallback is an object.
  Json parsed = Json::parse(text, nullptr, false);
  return parsed.is_discarded() ? fallback : parsed;
}

// Reads the current form, in which each value sits under its own key; a key that was never saved
// gives 0, false or the empty container.
class StoredValues final : public SaveValues {
 public:
  int32_t Int(const char* key) const override { return Prefs::LoadInt(key, 0); }
  bool Flag(const char* key) const override { return Prefs::LoadBool(key, false); }
  std::optional<std::string> Text(const char* key) const override {
    // A text that fails its check reads as absent; a checked one may be empty.
    std::string text = Engine::PlayerPrefs::GetString(key, "");
    if (!Prefs::CheckEncryption(key, "string", text)) return std::nullopt;
    return text;
  }
  Json Record(const char* key) const override {
    const auto text = Text(key);
    return text ? ParsedOr(*text, Json::object()) : Json::object();
  }
  Json Triggers() const override {
    const auto text = Text("tri");
    return text ? ParsedOr(*text, Json::array()) : Json::array();
  }
};

// Reads one JSON object that holds the whole older save. The type is tested before each get, since
// get throws on a mismatch and one odd member would otherwise stop the takeover.
class OlderSaveValues final : public SaveValues {
 public:
  explicit OlderSaveValues(Json saved) : saved_(std::move(saved)) {}
  int32_t Int(const char* key) const override {
    const Json* v = Find(key);
    if (!v || !v->is_number()) return 0;
    // A number stored with a fraction is cut towards zero: 3.9 reads as 3.
    return v->is_number_float() ? static_cast<int32_t>(v->get<double>()) : v->get<int32_t>();
  }
  bool Flag(const char* key) const override {
    const Json* v = Find(key);
    return v && v->is_boolean() && v->get<bool>();
  }
  std::optional<std::string> Text(const char* key) const override {
    const Json* v = Find(key);
    // Unlike StoredValues, a missing or wrongly typed text gives an empty string here and not
    // nullopt.
    return v && v->is_string() ? v->get<std::string>() : std::string();
  }
  Json Record(const char* key) const override {
    const Json* v = Find(key);
    return v && v->is_object() ? *v : Json::object();
  }
  Json Triggers() const override {
    const Json* v = Find("tri");
    return v && v->is_array() ? *v : Json::array();
  }
  Json LevelInfo() const { return Record("li"); }

 private:
  // The pointer leads into saved_ and holds only as long as this object. When the save is no
  // object at all, nothing is found and each reader gives its default.
  const Json* Find(const char* key) const {
    if (!saved_.is_object()) return nullptr;
    const auto it = saved_.find(key);
    return it == saved_.end() ? nullptr : &*it;
  }
  Json saved_;
};

// The date of the six components; nothing when they form none.
std::optional<System::DateTime> DateOf(const SaveValues& values, const std::array<const char*, 6>& keys) {
  // Keys that are missing read as 0, and year 0, month 0, day 0 name no date. The exception
  // becomes nullopt, which lets the caller keep the date it has.
  try {
    return System::DateTime(values.Int(keys[0]), values.Int(keys[1]), values.Int(keys[2]), values.Int(keys[3]),
                            values.Int(keys[4]), values.Int(keys[5]), System::DateTimeKind::Utc);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// A missing or non-numeric time gives 0, which the caller turns into the epoch itself.
double Seconds(const Json& trigger, const char* key) {
  const auto it = trigger.find(key);
  return it != trigger.end() && it->is_number() ? it->get<double>() : 0.0;
}

std::vector<TimedTriggerInfo> ReadTriggers(const Json& list) {
  std::vector<TimedTriggerInfo> triggers;
  // Stored text is only known to parse, not to be an array, so the type is tested here.
  if (!list.is_array()) return triggers;
  for (const Json& element : list) {
    if (!element.is_object() || element.empty()) continue;
    // The try stands inside the loop, so a trigger that cannot be read costs only itself and the
    // ones after it are still taken.
    try {
      TimedTriggerInfo trigger;
      const auto type = element.find("ty");
      trigger.Type = System::Enum::Parse<TimedTriggerType>(type != element.end() && type->is_string() ? type->get<std::string>() : "");
      trigger.Start = System::DateTime::UnixEpoch.AddSeconds(Seconds(element, "st"));
      trigger.End = System::DateTime::UnixEpoch.AddSeconds(Seconds(element, "ed"));
      trigger.TriggeredTime = System::DateTime::UnixEpoch.AddSeconds(Seconds(element, "tt"));
      const auto duration = element.find("dr");
      trigger.Duration = duration != element.end() && duration->is_number() ? duration->get<int32_t>() : 0;
      // Added last, once all fields are read, so a trigger that fails halfway does not enter the
      // list.
      triggers.push_back(trigger);
    } catch (const std::exception&) {
      Engine::Debug::LogError("Bad Event Trigger Type");
    }
  }
  return triggers;
}

// Reads a found save into the hub (everything but the version check and the lives update).
void ReadFoundSave(GameData& hub, const SaveValues& values, System::DateTime now) {
  // On a bad date the hub keeps the value it had, which the year check further down may still
  // replace.
  if (const auto date = DateOf(values, LifeKeys)) {
    hub.lastLifeRewaredDateTime = *date;
  } else {
    Engine::Debug::LogError("Bad LastLifeTime");
  }

  // Load takes pointers, so the records are held in locals that outlive the calls. A record
  // missing from the save is loaded as an empty object, not skipped.
  const Json player = values.Record("pd");
  const Json wardrobe = values.Record("sd");
  const Json boosters = values.Record("b");
  const Json social = values.Record("soc");
  const Json messages = values.Record("md");
  if (hub.playerData) hub.playerData->Load(&player);
  if (hub.dwimbletteData) hub.dwimbletteData->Load(&wardrobe);
  if (hub.boosterInfo) hub.boosterInfo->Load(&boosters);
  if (hub.socialData) hub.socialData->Load(&social);
  if (hub.messageCenterData) hub.messageCenterData->Load(&messages);

  hub.deviceTimeOffsetFromServer = values.Int("dt");
  // Has to follow the reading of the date above. A date that was never set, such as one in year 1,
  // is moved to now, as is any other up to the end of 2012.
  if (hub.lastLifeRewaredDateTime.Year() <= 2012) hub.lastLifeRewaredDateTime = now;

  hub.ratingVersionNumber = values.Int("vn");
  hub.ratingWinNumber = values.Int("sn");
  hub.hasShownRatingPrompt = values.Flag("rp");
  hub.iapWarningDisplayed = values.Flag("ia");
  hub.hasShownFinalLevelPrompt = values.Flag("lp");
  hub.lastLevelShown = values.Int("lls");
  hub._showWhatsNewButton = values.Flag("wnb");
  hub._showWhatsNewPopUp = values.Flag("wnp");

  if (const auto date = DateOf(values, ChallengeKeys)) {
    hub.lastChallengeDateTime = *date;
  } else {
    Engine::Debug::LogError("Bad LastChallengeTime");
  }

  hub.lastPurchaseUI = static_cast<LastPurchaseUI>(values.Int("lpu"));
  // Absent and empty can differ here: stored text that fails its check gives nullopt, while an
  // older save without a receipt gives an empty string. Saving writes both as an empty string.
  hub.lastTransactionReceipt = values.Text("tr");
  hub.triggers = ReadTriggers(values.Triggers());

  // Must come after the reads of vn, sn, wnb and wnp, which would otherwise overwrite what is set
  // here. With 149 saved and 150 running, the version becomes 150, the win count restarts at 0 and
  // both what's-new flags are raised. A save without vn reads as 0 and takes the same path; an
  // equal or higher saved version changes nothing.
  const int32_t appVersion = AppVersionIntValue();
  if (hub.ratingVersionNumber < appVersion) {
    hub.ratingVersionNumber = appVersion;
    hub.ratingWinNumber = 0;
    hub._showWhatsNewPopUp = true;
    hub._showWhatsNewButton = true;
  }
}

}  // namespace

// Returns FileVersion when a save in the current form exists, and -1 both for a takeover and for a
// new save. The version key alone decides, so an older save is looked at only while that key is
// absent.
int32_t GameData::Load() {
  if (Prefs::LoadInt(ID_VER, -1) != -1) {
    LoadEncryptedData();
    return FileVersion;
  }
  CorvaneSaveManager::StartCorvaneLoad(true, true);
  if (auto saved = CorvaneSaveManager::ReadJSONObject("gd")) {
    // The current form keeps no levels, coins, lives or hammers: they wait for the account, and
    // are kept before the current form is written, so that no crash between loses them.
    if (const auto progress = OlderSaveProgress::FromOlderSave(*saved)) {
      progress->Keep();
      Engine::Debug::Log("Older save taken over: " + std::to_string(progress->levelsWon) + " levels, " +
                         std::to_string(progress->coins) + " coins, " + std::to_string(progress->lives) + " lives, " +
                         std::to_string(progress->hammers) + " hammers wait for the account");
    }
    // The move empties saved, so the progress has to be taken from it before this line.
    const OlderSaveValues values(std::move(*saved));
    // Only an older save carries level info; the current form has no key for it, and
    // LoadEncryptedData leaves levelInfo alone.
    if (levelInfo) {
      const Json levels = values.LevelInfo();
      levelInfo->Load(&levels);
    }
    // This path does not call Save itself. Until a save writes the version key, the next start
    // takes over the older save again.
    ReadFoundSave(*this, values, CurrentTime());
  } else {
    NewSaveFile();
  }
  if (!IsLevelDesignMode()) {
    UpdateLives(false);
    CorvaneSaveManager::FinishCorvaneLoad();
  }
  return -1;
}

void GameData::NewSaveFile() {
  NewSaveFileCreated = true;
  // Set before Save, so the first stored save already holds a usable life date.
  lastLifeRewaredDateTime = CurrentTime();
  Save();
  _showWhatsNewPopUp = true;
  _showWhatsNewButton = true;
}

// ReadFoundSave is the counterpart, and each key has to keep its name and type in both. A value
// added here needs a read there, where saves without it give 0, false or an empty record.
void GameData::SaveEncryptedData() {
  TracerWrapper tracer("Save");
  // Every value is formed before the first key is set: a record that fails leaves the stored
  // save as it was.
  Prefs::Batch save;
  save.SaveInt(ID_VER, FileVersion);
  save.SaveString("pd", JsonOf(playerData).dump());
  save.SaveString("sd", JsonOf(dwimbletteData).dump());
  save.SaveString("b", JsonOf(boosterInfo).dump());
  save.SaveString("soc", JsonOf(socialData).dump());
  save.SaveString("md", JsonOf(messageCenterData).dump());
  const auto life = Parts(lastLifeRewaredDateTime);
  // Component i goes under key i, which works because Parts and LifeKeys share one order.
  for (size_t i = 0; i < LifeKeys.size(); ++i) save.SaveInt(LifeKeys[i], life[i]);
  save.SaveInt("dt", deviceTimeOffsetFromServer);
  save.SaveInt("vn", ratingVersionNumber);
  save.SaveInt("sn", ratingWinNumber);
  save.SaveBool("rp", hasShownRatingPrompt);
  save.SaveBool("ia", iapWarningDisplayed);
  save.SaveBool("lp", hasShownFinalLevelPrompt);
  save.SaveInt("lls", lastLevelShown);
  save.SaveBool("wnb", _showWhatsNewButton);
  save.SaveBool("wnp", _showWhatsNewPopUp);
  const auto challenge = Parts(lastChallengeDateTime);
  for (size_t i = 0; i < ChallengeKeys.size(); ++i) save.SaveInt(ChallengeKeys[i], challenge[i]);
  save.SaveInt("lpu", static_cast<int32_t>(lastPurchaseUI));
  save.SaveString("tr", lastTransactionReceipt.value_or(""));
  save.SaveInt("ttn", static_cast<int32_t>(triggers.size()));
  save.SaveString("tri", TriggersJson(triggers).dump());
  // The values reach the stored settings here and not before, so any new value has to be added
  // above this call.
  save.Commit();
}

// Returns the version as stored, while Load reports FileVersion after calling this. A negative
// version counts as no save and is answered by writing a first one.
int32_t GameData::LoadEncryptedData() {
  TracerWrapper tracer("Load");
  const int32_t version = Prefs::LoadInt(ID_VER, -1);
  if (version < 0) {
    NewSaveFileCreated = true;
    lastLifeRewaredDateTime = CurrentTime();
    SaveEncryptedData();
    _showWhatsNewPopUp = true;
    _showWhatsNewButton = true;
  } else {
    ReadFoundSave(*this, StoredValues(), CurrentTime());
  }
  // Runs after the read, since the recharge works on the player record that was just loaded.
  if (!IsLevelDesignMode()) UpdateLives(false);
  return version;
}
