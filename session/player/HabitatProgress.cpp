/*
 * Tracks which habitats the player has built, which one is current and the order in which they
 * follow each other. Load reads three stored texts, moves the current habitat past finished ones
 * and then derives ProgressionOrder; the payload overload and Reset add a default current habitat
 * on top. CompleteAction records progress and finished habitats but leaves CurrentHabitat and
 * ProgressionOrder as they are until a later load. Habitat definitions come from the shared tuning
 * list, and without it the current habitat does not advance and the order is empty.
 */
#include "session/player/HabitatProgress.h"

#include <algorithm>
#include <exception>
#include <set>

#include "platform/engine/Debug.h"
#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "tuning/habitats/HabitatList.h"
#include "tuning/habitats/HabitatTuning.h"
#include "tuning/titledata/TuningData.h"

namespace {

using Harrowind::TQV::TuningData;

// Null while there is no tuning store, so callers check it. Habitat pointers point into this list,
// so hold the returned pointer for as long as they are used.
std::shared_ptr<const HabitatList> List() {
  const TuningData* store = TuningData::InstanceOrNull();
  return store ? store->HabitatList() : nullptr;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The key's text when present and not empty.
const std::string* Text(const HabitatProgress::UserDataMap& map, const char* key) {
  const auto it = map.find(key);
  return it == map.end() || it->second.Value.empty() ? nullptr : &it->second.Value;
}

// A stored text that does not read must not stop the login: the field keeps its value.
template <typename Read>
void Guarded(const char* key, Read read) {
  try {
    read();
  } catch (const std::exception&) {
    Engine::Debug::LogWarning(std::string("Could not read ") + key);
  }
}

}  // namespace

// Keeps each id once, so an action built again or restored from its stars adds no second entry.
void HabitatProgress::Data::AddCompleted(const std::string& actionId) {
  if (!Contains(ActionsCompleted, actionId)) ActionsCompleted.push_back(actionId);
}

void HabitatProgress::Data::Clear() {
  SetsCompleted = 0;
  ActionsCompleted.clear();
  ActionStars.clear();
}

// Only parses: unlike Load it lets a read error reach the caller, and it neither advances the
// current habitat nor builds the order.
HabitatProgress HabitatProgress::Create(const UserDataMap& userData) {
  HabitatProgress progress;
  if (const std::string* text = Text(userData, "HabitatProgress"))
    progress.Habitats = System::FromJsonText<std::map<std::string, Data>>(*text);
  if (const std::string* text = Text(userData, "HabitatsCompleted"))
    progress.HabitatsCompleted = System::FromJsonText<std::vector<std::string>>(*text);
  if (const std::string* text = Text(userData, "CurrentHabitat")) progress.CurrentHabitat = *text;
  return progress;
}

// A missing or empty text leaves its field as it was, so loading over existing progress replaces
// only what the data holds.
void HabitatProgress::Load(const UserDataMap* userData) {
  if (!userData) return;
  if (const std::string* text = Text(*userData, "HabitatProgress")) {
    Guarded("HabitatProgress", [&] {
      const auto json = System::FromJsonText<System::Json>(*text);
      // Filled aside and moved in last, so a throw halfway leaves Habitats untouched. A stored
      // JSON null gives an empty map.
      std::map<std::string, Data> read;
      if (!json.is_null()) System::FromJson(json, read);
      // Stars recorded for an action prove it was built, so a save that has its stars but not its
      // completion still counts it.
      for (auto& [id, data] : read)
        for (const auto& [action, stars] : data.ActionStars) data.AddCompleted(action);
      Habitats = std::move(read);
    });
  }
  if (const std::string* text = Text(*userData, "HabitatsCompleted"))
    Guarded("HabitatsCompleted", [&] { HabitatsCompleted = System::FromJsonText<std::vector<std::string>>(*text); });
  if (const std::string* text = Text(*userData, "CurrentHabitat")) CurrentHabitat = *text;
  // Must run before the order is rebuilt, which starts from the completed and current habitats
  // that this call may change.
  Advance();
  RebuildProgressionOrder();
}

// Walks CurrentHabitat along the chain until it meets a habitat that is not completed, is unknown
// to the list or has no successor. A done complete level finishes a habitat whatever its sets say.
void HabitatProgress::Advance() {
  const auto list = List();
  if (!list) return;
  // A chain that leads back to a habitat already passed would never end.
  std::set<std::string> passed;
  while (CurrentHabitat && passed.insert(*CurrentHabitat).second) {
    const Habitat* habitat = list->GetHabitat(*CurrentHabitat);
    if (!habitat) return;
    const bool levelDone = IsCompleteLevelDone(*habitat);
    const bool finished = levelDone || GetHabitatProgressPercentage(habitat->Id) >= 1.0f;
    if (finished && !Contains(HabitatsCompleted, *CurrentHabitat)) HabitatsCompleted.push_back(*CurrentHabitat);
    if (!Contains(HabitatsCompleted, *CurrentHabitat)) return;
    // Building every set is not enough where there is a complete level: the habitat is listed as
    // completed above but stays current until that level is done.
    if (habitat->HasCompleteLevel() && !levelDone) return;
    const std::string* next = list->GetNextHabitat(habitat->Id);
    if (!next) return;
    CurrentHabitat = *next;
  }
}

// The configured start habitat wins over the first one in the list; with neither, the current
// habitat stays unset.
void HabitatProgress::DefaultCurrentHabitat() {
  if (CurrentHabitat) return;
  const auto& start = Harrowind::TQV::HabitatTuning::Instance().StartHabitatId;
  if (start && !start->empty()) {
    CurrentHabitat = *start;
  } else if (const auto list = List(); list && !list->Habitats().empty()) {
    CurrentHabitat = list->Habitats().front().Id;
  }
}

void HabitatProgress::Load(const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload& payload) {
  Load(&payload.UserReadOnlyData);
  DefaultCurrentHabitat();
  const auto list = List();
  // A current habitat that is not an episode habitat is replaced by the first one in the list
  // whose complete level is still open; if there is none, it stays.
  if (!CurrentHabitat || !list || list->GetEpisodeHabitat(*CurrentHabitat)) return;
  const Habitat* episode = FindEpisodeHabitat();
  if (!episode) return;
  Engine::Debug::LogException(System::InvalidOperationException("Fixed Habitat : " + *CurrentHabitat + " -> " + episode->Id));
  CurrentHabitat = episode->Id;
  // The order was built inside Load from the replaced habitat, so it has to be built again.
  RebuildProgressionOrder();
}

void HabitatProgress::Reset(const PlayFab::ClientModels::GetUserDataResult& result) {
  Load(&result.Data);
  DefaultCurrentHabitat();
  // An entry, even an empty one, is what makes GetHabitatIsUnlocked report the current habitat as
  // unlocked.
  if (CurrentHabitat && !Habitats.contains(*CurrentHabitat)) Habitats.emplace(*CurrentHabitat, Data());
}

// Null when the habitat has no entry. The pointer survives adding other habitats, since std::map
// does not move its elements, but not a Load that replaces the map.
HabitatProgress::Data* HabitatProgress::GetHabitatProgress(const std::string& habitatId) {
  const auto it = Habitats.find(habitatId);
  return it == Habitats.end() ? nullptr : &it->second;
}

const HabitatProgress::Data* HabitatProgress::GetHabitatProgress(const std::string& habitatId) const {
  const auto it = Habitats.find(habitatId);
  return it == Habitats.end() ? nullptr : &it->second;
}

// Without overwrite, an existing entry keeps its progress.
void HabitatProgress::AddHabitatProgress(const std::string& habitatId, const Data* data, bool overwrite) {
  if (!data || habitatId.empty()) return;
  const auto [it, added] = Habitats.emplace(habitatId, *data);
  if (!added && overwrite) it->second = *data;
}

// Ignores ids the list does not know, and unlocking again does not reset progress.
void HabitatProgress::UnlockHabitat(const std::string& habitatId) {
  const auto list = List();
  if (list && list->GetHabitat(habitatId) && !Habitats.contains(habitatId)) Habitats.emplace(habitatId, Data());
}

bool HabitatProgress::GetHabitatIsUnlocked(const std::string& habitatId) const {
  return Contains(HabitatsCompleted, habitatId) || Habitats.contains(habitatId);
}

// Each set weighs the same, and the set being built adds its share of built actions: with 4 sets,
// 1 done and 2 of 4 actions built, the result is 1/4 + 0.5/4 = 0.375. A completed habitat reads 1
// whatever its entry says.
float HabitatProgress::GetHabitatProgressPercentage(const std::string& habitatId) const {
  if (Contains(HabitatsCompleted, habitatId)) return 1.0f;
  const Data* data = GetHabitatProgress(habitatId);
  const auto list = List();
  const Habitat* habitat = list ? list->GetHabitat(habitatId) : nullptr;
  if (!data || !habitat || habitat->Sets.empty()) return 0.0f;
  const auto sets = static_cast<float>(habitat->Sets.size());
  const int32_t done = data->SetsCompleted;
  // Caught before the cast to size_t, which would turn a negative count into a huge one.
  if (done < 0) return 0.0f;
  // A stored count above the number of sets gives more than 1, such as 5 of 4 = 1.25, so test for
  // finished with >= 1 and not with equality.
  if (static_cast<size_t>(done) >= habitat->Sets.size()) return static_cast<float>(done) / sets;
  const auto& actions = habitat->Sets[static_cast<size_t>(done)].Actions;
  // An empty set asks for nothing, so it counts as built (and no 0/0 reaches a comparison).
  float share = 1.0f;
  if (!actions.empty()) {
    const auto built = std::count_if(actions.begin(), actions.end(),
                                     [&](const Habitat::HabitatAction& a) { return Contains(data->ActionsCompleted, a.Id); });
    share = static_cast<float>(built) / static_cast<float>(actions.size());
  }
  return static_cast<float>(done) / sets + share / sets;
}

// Side habitats come first, then the completed episode habitats, the current one and whatever
// follows in the chain. With S and A completed, B current, S not an episode and the chain A, B, C,
// main starts as A, B, grows to A, B, C and ends as S, A, B, C.
std::vector<std::string> HabitatProgress::GetOrderHabitatList() const {
  const auto list = List();
  const auto isEpisode = [&](const std::string& id) { return list && list->GetEpisodeHabitat(id) != nullptr; };
  std::vector<std::string> main;
  std::vector<std::string> side;
  for (const std::string& id : HabitatsCompleted) (isEpisode(id) ? main : side).push_back(id);
  if (CurrentHabitat && !Contains(main, *CurrentHabitat) && isEpisode(*CurrentHabitat)) main.push_back(*CurrentHabitat);
  // With no episode habitat completed or current, the chain is followed from the configured start.
  if (main.empty()) {
    const auto& start = Harrowind::TQV::HabitatTuning::Instance().StartHabitatId;
    if (start) main.push_back(*start);
  }
  if (!main.empty() && list) {
    // Each habitat once, also where a chain leads back.
    for (const std::string* next = list->GetNextHabitat(main.back()); next && !Contains(main, *next);
         next = list->GetNextHabitat(main.back()))
      main.push_back(*next);
  }
  size_t at = 0;
  for (const std::string& id : side) {
    if (id.empty() || Contains(main, id)) continue;
    // The insert position moves on with each side habitat, so they keep the order in which they
    // were completed.
    main.insert(main.begin() + static_cast<std::ptrdiff_t>(at++), id);
  }
  return main;
}

// Stores copies of the definitions and skips ids the list does not know, so the order can be
// shorter than GetOrderHabitatList.
void HabitatProgress::RebuildProgressionOrder() {
  ProgressionOrder.clear();
  const auto list = List();
  if (!list) return;
  for (const std::string& id : GetOrderHabitatList())
    if (const Habitat* habitat = list->GetHabitat(id)) ProgressionOrder.push_back(*habitat);
}

// The result points into the tuning list without owning it, so the caller must hold the list while
// using it.
const HabitatProgress::Habitat* HabitatProgress::FindEpisodeHabitat() {
  const auto list = List();
  if (!list) return nullptr;
  for (const Habitat& habitat : list->Habitats())
    if (habitat.HasCompleteLevel() && !IsCompleteLevelDone(habitat)) return &habitat;
  return nullptr;
}

// Gives -1 for no id as well as for one outside ProgressionOrder.
int32_t HabitatProgress::GetHabitatIndex(const std::optional<std::string>& habitatId) const {
  if (!habitatId) return -1;
  for (size_t i = 0; i < ProgressionOrder.size(); ++i)
    if (ProgressionOrder[i].Id == *habitatId) return static_cast<int32_t>(i);
  return -1;
}

// Offers actions from the set being built only, leaving out built ones and those whose required
// actions are not all built. An action without requirements is offered at once, and a habitat that
// builds itself or has all sets done offers none.
std::vector<HabitatProgress::Habitat::HabitatAction> HabitatProgress::GetOfferedActions(const Habitat& habitat,
                                                                                        const Data& data) {
  std::vector<Habitat::HabitatAction> offered;
  if (habitat.isAutoBuild || data.SetsCompleted < 0 || static_cast<size_t>(data.SetsCompleted) >= habitat.Sets.size())
    return offered;
  for (const auto& action : habitat.Sets[static_cast<size_t>(data.SetsCompleted)].Actions) {
    if (Contains(data.ActionsCompleted, action.Id)) continue;
    const auto& required = action.required ? *action.required : std::vector<std::string>{};
    if (std::all_of(required.begin(), required.end(), [&](const std::string& id) { return Contains(data.ActionsCompleted, id); }))
      offered.push_back(action);
  }
  return offered;
}

void HabitatProgress::CompleteAction(const Habitat& habitat, const std::string& actionId, int32_t price) {
  // Creates the entry when the habitat has none yet.
  Data& data = Habitats[habitat.Id];
  data.AddCompleted(actionId);
  // emplace keeps the first price when the action is built again.
  data.ActionStars.emplace(actionId, price);
  int32_t set = -1;
  // Only the set being built advances the count: an action built again (or one of a later set)
  // must not count a set twice.
  if (habitat.FindAction(actionId, &set) && set == data.SetsCompleted) {
    const auto& actions = habitat.Sets[static_cast<size_t>(set)].Actions;
    const auto built = std::count_if(actions.begin(), actions.end(),
                                     [&](const Habitat::HabitatAction& a) { return Contains(data.ActionsCompleted, a.Id); });
    // With actions a and b in set 0, building the second moves the count from 0 to 1; building a
    // again then finds set 0 against a count of 1 and changes nothing.
    if (static_cast<size_t>(built) == actions.size()) ++data.SetsCompleted;
  }
  // Checked after the count has moved, so the action that ends the last set also lists the habitat
  // as completed.
  if (GetHabitatProgressPercentage(habitat.Id) >= 1.0f && !Contains(HabitatsCompleted, habitat.Id))
    HabitatsCompleted.push_back(habitat.Id);
}

// False also means that the habitat has no complete level or that the hub or its level info is not
// there yet, so Advance asks HasCompleteLevel separately.
bool HabitatProgress::IsCompleteLevelDone(const Habitat& habitat) {
  if (!habitat.HasCompleteLevel()) return false;
  const GameData* hub = GameData::Instance();
  return hub && hub->levelInfo && hub->levelInfo->IsLevelComplete(*habitat.CompleteLevel);
}
