/*
 * Loads the three list texts into maps and draws an event's level indices from them. A draw takes
 * the event's slots, finds each slot's type set in the group chosen for the version, collects the
 * candidate levels and picks one with a generator seeded for that call. Loading comes first: an
 * event without a level set gives an empty list. The draw keeps no state between calls, so its
 * result depends on its arguments, the loaded maps, the level list and, when no version is given,
 * the application's version.
 */
#include "tuning/tables/RandomLevelDataSets.h"

#include <algorithm>
#include <charconv>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningLog.h"
#include "tuning/tables/LevelList.h"

namespace Harrowind::TQV {

// Going through uint32_t keeps a negative seed from being sign-extended: -1 enters as 0xFFFFFFFF.
LevelListRandom::LevelListRandom(int32_t seed) : state_(static_cast<uint64_t>(static_cast<uint32_t>(seed)) ^ 0x9E3779B97F4A7C15ull) {}

int32_t LevelListRandom::Range(int32_t min, int32_t max) {
  // An empty range returns before the state moves, so it uses up no draw; a range of one value
  // does use one.
  if (max <= min) return min;
  // splitmix64; the span is far below 2^32, so the modulo bias is negligible.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Widened to 64 bits before subtracting, since max - min can overflow int32_t.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(z % span));
}

std::function<int32_t()>& RandomLevelDataSets::DaysSinceInstall() {
  static std::function<int32_t()> days;
  return days;
}

const std::optional<std::vector<int32_t>>& RandomLevelDataSets::LevelSet::GetExMoves() const {
  const auto& days = DaysSinceInstall();
  // With no hook installed the player counts as installed today and gets exMoves1.
  return GetExMoves(days ? days() : 0);
}

const std::optional<std::vector<int32_t>>& RandomLevelDataSets::LevelSet::GetExMoves(int32_t daysSinceInstall) const {
  if (daysSinceInstall < 31) return exMoves1;
  if (daysSinceInstall < 91) return exMoves2;
  return exMoves3;
}

bool RandomLevelDataSets::LoadListSets(std::string_view json) {
  TuningLog::Info(" TuningData :: LoadListSets RandomLevelDataSets");
  // The text is parsed in full before the assignment, so a text that raises leaves both the list
  // and the map as they were. When two rows name one event type, the later row wins in the map.
  levelSets = System::FromJsonText<std::vector<LevelSet>>(json);
  for (const LevelSet& set : levelSets) dicLevelSets[set.eventType] = set;
  return true;
}

bool RandomLevelDataSets::LoadTypeSets(std::string_view json) {
  TuningLog::Info(" TuningData :: LoadTypeSets RandomLevelDataSets");
  typeSets = System::FromJsonText<std::vector<TypeSet>>(json);
  for (TypeSet& set : typeSets) {
    // The version is the group's key and is dereferenced below, so a row without one needs a text
    // here.
    if (!set.ver) set.ver = std::string();
    mapRandomTypeSets[*set.ver][set.uid] = set;
  }
  return true;
}

bool RandomLevelDataSets::LoadSpecialLevels(std::string_view json) {
  TuningLog::Info(" TuningData :: LoadSpecialLevel RandomLevelDataSets");
  specilLevels = System::FromJsonText<std::vector<SpecialLevelSet>>(json);
  for (const SpecialLevelSet& set : specilLevels) SpecialLevelSets[set.eventType] = set;
  return true;
}

const RandomLevelDataSets::TypeSetGroup* RandomLevelDataSets::GetTypeSet(const std::optional<System::Version>& version) const {
  System::Version wanted;
  if (version) {
    wanted = *version;
  } else if (!System::Version::TryParse(Engine::Application::version(), wanted)) {
    wanted = System::Version();
  }
  const TypeSetGroup* remembered = nullptr;
  for (const auto& [text, group] : mapRandomTypeSets) {
    System::Version groupVersion;
    if (!System::Version::TryParse(text, groupVersion)) continue;
    if (groupVersion == wanted) return &group;
    // Overwritten on each greater group, so the last one visited stays. With groups 1.5, 1.3 and
    // 1.1 and 1.2 wanted, it holds 1.5, then 1.3, and 1.3 is returned. If 2.0 is wanted nothing is
    // remembered and the first group, 1.5, is the answer.
    if (groupVersion > wanted) remembered = &group;
  }
  if (remembered != nullptr) return remembered;
  return mapRandomTypeSets.empty() ? nullptr : &mapRandomTypeSets.begin()->second;
}

std::vector<int32_t> RandomLevelDataSets::RandomLevels(TQVEventType eventType, int32_t seed, bool diffPrev,
                                                       const std::optional<System::Version>& version,
                                                       const LevelList& levels) const {
  std::vector<int32_t> previous;
  // The previous period's list is drawn again from seed - 1 instead of being stored. Passing false
  // stops the recursion after one step, and a seed divisible by 10000, such as 30000, has no
  // predecessor to avoid.
  if (seed % 10000 > 0 && diffPrev) previous = RandomLevels(eventType, seed - 1, false, version, levels);
  const TypeSetGroup* sets = GetTypeSet(version);
  LevelListRandom random(seed);
  std::vector<int32_t> result;
  const auto levelSet = dicLevelSets.find(eventType);
  if (levelSet == dicLevelSets.end()) return result;
  // Bounded by the episode count as well, so the index below cannot run past the list.
  const int32_t cap = std::min(levels.LevelCap(), static_cast<int32_t>(levels.episodes.size()));
  std::vector<int32_t> work;
  work.reserve(static_cast<size_t>(std::max(cap, 0)));
  const auto taken = [&](int32_t index) {
    return std::find(result.begin(), result.end(), index) != result.end() ||
           std::find(previous.begin(), previous.end(), index) != previous.end();
  };
  // Slots of one uid share their candidates: the walk over the levels is made once per uid.
  std::vector<std::pair<const TypeSet*, std::vector<int32_t>>> candidates;
  // The returned reference points into candidates, and the next new type set may reallocate that
  // vector, so the caller copies the list into work at once.
  const auto candidatesOf = [&](const TypeSet& type) -> const std::vector<int32_t>& {
    for (const auto& [set, list] : candidates)
      if (set == &type) return list;
    std::vector<int32_t> list;
    // Mandatory levels skip the range, boss and difficulty checks. One that also passes them is
    // listed twice and so is likelier to be drawn.
    for (const int32_t number : type.mandatory) list.push_back(number - 1);
    // Numbers count from 1 and max is exclusive: min 5 and max 11 give indices 4 to 9, which are
    // levels 5 to 10, cut off at the cap.
    const int32_t end = std::min(std::max(type.max - 1, 0), cap);
    for (int32_t index = std::max(type.min - 1, 0); index < end; ++index) {
      const LevelList::Data& level = *levels.episodes[static_cast<size_t>(index)];
      if (level.LevelType == ELevelType::BossAttack || level.LevelDifficulty != type.difficulty) continue;
      list.push_back(index);
    }
    return candidates.emplace_back(&type, std::move(list)).second;
  };
  for (const std::string& uid : levelSet->second.levelTypes) {
    work.clear();
    if (sets)
      if (const auto set = sets->find(uid); set != sets->end()) {
        const auto& list = candidatesOf(set->second);
        work.insert(work.end(), list.begin(), list.end());
      }
    // A uid with no type set or no candidates yields no entry, so the result can be shorter than
    // the slot list and positions after it shift.
    if (work.empty()) continue;
    // Shuffled from the front only as far as needed: the first untaken level of the shuffled
    // order, or the shuffled first one when every level is taken.
    const auto n = static_cast<int32_t>(work.size());
    int32_t chosen = -1;
    for (int32_t i = 0; i < n && chosen < 0; ++i) {
      std::swap(work[static_cast<size_t>(i)], work[static_cast<size_t>(random.Range(i, n))]);
      if (!taken(work[static_cast<size_t>(i)])) chosen = i;
    }
    // When every candidate is taken, chosen is still -1 and the first shuffled level is repeated,
    // so the slot is not left empty.
    result.push_back(work[static_cast<size_t>(std::max(chosen, 0))]);
  }
  return result;
}

std::vector<int32_t> RandomLevelDataSets::RandomLevels(TQVEventType eventType, int32_t seed, bool diffPrev,
                                                       const std::optional<System::Version>& version) const {
  const auto levels = TuningData::Instance().Get<LevelList>();
  // The shared pointer held in levels keeps the table alive for the whole draw.
  return levels ? RandomLevels(eventType, seed, diffPrev, version, *levels) : std::vector<int32_t>{};
}

std::vector<int32_t> RandomLevelDataSets::GetSpecialLevels(TQVEventType eventType) const {
  std::vector<int32_t> indices;
  const auto set = SpecialLevelSets.find(eventType);
  if (set == SpecialLevelSets.end()) return indices;
  for (const std::string& text : set->second.levels) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be consumed: "12" gives index 11, while "12a", " 12", an empty text and
    // a number too large for int32_t raise.
    if (error != std::errc() || end != text.data() + text.size())
      throw System::FormatException("special level \"" + text + "\" is not a whole number");
    indices.push_back(number - 1);
  }
  return indices;
}

}  // namespace Harrowind::TQV
