/*
 * Builds typed tables from title-data texts in a staged copy of the table set and swaps that copy
 * in only when the whole load has succeeded. LoadInto builds the title constants first, then the
 * registered tables in a fixed order, while Find reads the staged set; Commit puts the set in
 * force and runs the hooks of the stored tables. The manifest step belongs before the bundles,
 * since the revision it picks decides which bundle supplies the constants. A generation counter
 * tells a repeated local load whether anything has changed.
 */
#include "tuning/titledata/TuningData.h"

#include <algorithm>
#include <utility>

#include "platform/engine/PlayerPrefs.h"
#include "platform/system/RecordJson.h"
#include "tuning/build/BuildInfo.h"
#include "tuning/build/SupportedContent.h"
#include "tuning/titledata/LocalTuningFiles.h"
#include "tuning/titledata/TuningKeyOrder.h"
#include "tuning/titledata/TuningLog.h"
#include "tuning/titledata/TuningResources.h"
#include "tuning/tables/TitleConstants.h"

namespace Harrowind::TQV {

void RegisterTuningTables(TuningData& store);  // TuningTables.cpp

namespace {

TuningData::Hooks& HookStore() {
  static TuningData::Hooks hooks;
  return hooks;
}

constexpr std::string_view kTitleConstantsKey = "TitleConstants";
const std::string kDebugLoadLocalFiles = "DebugLoadLocalFiles";

}  // namespace

TuningData::TuningData() { RegisterTuningTables(*this); }

void TuningData::SetHooks(Hooks hooks) { HookStore() = std::move(hooks); }
const TuningData::Hooks& TuningData::CurrentHooks() { return HookStore(); }

// Registering a key again overwrites it in place. Each registration is its own heap object, so
// pointers held in ordered_ or in a stored list stay valid as the vector grows. The raised
// generation makes the next local load build afresh.
void TuningData::Register(TuningTableRegistration registration) {
  std::lock_guard lock(loadLock);
  if (registration.slot.empty()) registration.slot = registration.key;
  const auto same = std::find_if(registrations_.begin(), registrations_.end(),
                                 [&](const auto& r) { return r->key == registration.key; });
  if (same != registrations_.end()) {
    **same = std::move(registration);
  } else {
    registrations_.push_back(std::make_unique<TuningTableRegistration>(std::move(registration)));
  }
  orderedValid_ = false;
  ++generation_;
}

// With unguarded keys at positions 4 and 9, a guarded one at 2 and a key outside the fixed order,
// the ranks are (0,4), (0,9), (2,2) and (1,0), so the guarded key comes last despite its low
// position. Keys outside the order rank equal and stay in registration order.
const std::vector<const TuningTableRegistration*>& TuningData::Ordered() const {
  if (orderedValid_) return ordered_;
  ordered_.clear();
  for (const auto& r : registrations_) ordered_.push_back(r.get());
  // Keys of the fixed order first, in that order; any other key after the unguarded ones.
  const auto rank = [](const TuningTableRegistration* r) {
    const auto position = TuningKeyOrder::PositionOf(r->key);
    if (!position) return std::pair<int, size_t>(1, 0);
    return TuningKeyOrder::IsGuarded(r->key) ? std::pair<int, size_t>(2, *position) : std::pair<int, size_t>(0, *position);
  };
  std::stable_sort(ordered_.begin(), ordered_.end(), [&](const auto* a, const auto* b) { return rank(a) < rank(b); });
  orderedValid_ = true;
  return ordered_;
}

// An empty slot name means the first registration of that type or, failing that, the first text
// asset of it.
std::shared_ptr<const void> TuningData::Find(std::type_index type, std::string_view slot) const {
  std::string name(slot);
  if (name.empty()) {
    const auto it = std::find_if(registrations_.begin(), registrations_.end(), [&](const auto& r) { return r->type == type; });
    if (it != registrations_.end()) name = (*it)->slot;
  }
  if (name.empty()) {
    const auto it = std::find_if(textAssets_.begin(), textAssets_.end(), [&](const auto& r) { return r.type == type; });
    if (it != textAssets_.end()) name = it->slot;
  }
  // During a load, a table being built sees those already built in the same load. The pointer is
  // untyped, so a slot holding another type must answer null.
  const TableSet& set = staging_ != nullptr ? *staging_ : tables_;
  const auto found = set.find(name);
  if (found == set.end() || found->second.type != type) return nullptr;
  return found->second.table;
}

bool TuningData::LoadLocalTuning() {
  const auto& hooks = CurrentHooks();
  if (hooks.isOfflineAccount && hooks.isOfflineAccount()) return true;
  return Engine::PlayerPrefs::GetInt(kDebugLoadLocalFiles, 0) > 0;
}

void TuningData::SetLoadLocalTuning(bool value) {
  if (value) {
    Engine::PlayerPrefs::SetInt(kDebugLoadLocalFiles, 1);
  } else {
    Engine::PlayerPrefs::DeleteKey(kDebugLoadLocalFiles);
  }
}

// Builds the constants for a default load, or when none are staged and the revision names no
// default bundle. If it names one, absent constants wait for that bundle; a load that is not the
// default keeps constants already staged.
void TuningData::BuildTitleConstants(TableSet& staged, const TitleDataMap& payload, bool defaultData) {
  const bool revisionNamesDefault = TuningRevisionData && TuningRevisionData->Default.has_value();
  const bool absent = !staged.contains(std::string(kTitleConstantsKey));
  if (!defaultData && !(absent && !revisionNamesDefault)) return;
  std::string text;
  if (const auto it = payload.find(std::string(kTitleConstantsKey)); it != payload.end()) {
    text = it->second;
  } else {
    // The constants then come from top-level title-data keys.
    System::Json whole = System::Json::object();
    for (const auto& [key, value] : payload) whole[key] = value;
    text = whole.dump();
  }
  staged[std::string(kTitleConstantsKey)] = Slot{typeid(TitleConstants), TitleConstants::Create(text)};
}

// staged must start as a copy of the tables in force, so that keys missing from the payload keep
// their table. On failure it is left half built and the caller has to drop it.
TuningLoadResult TuningData::LoadInto(TableSet& staged, const TitleDataMap& payload, bool defaultData,
                                      std::vector<const TuningTableRegistration*>& stored) {
  TuningLog::Info(" TuningData :: Load payload -------------");
  const TableSet* const outer = staging_;
  // Find reads staging_, so it points at this set during the build; Restore puts the outer value
  // back on every way out, also on a throw.
  staging_ = &staged;
  struct Restore {
    const TableSet*& slot;
    const TableSet* value;
    ~Restore() { slot = value; }
  } restore{staging_, outer};
  const auto build = [&](const TuningTableRegistration& r, const std::string& text) {
    const auto it = staged.find(r.slot);
    const TuningTableRegistration::Table previous =
        (it != staged.end() && it->second.type == r.type) ? it->second.table : nullptr;
    // The right side is evaluated first, so a build that throws leaves the slot's earlier table in
    // place and adds nothing to stored.
    staged[r.slot] = Slot{r.type, r.build(text, previous)};
    stored.push_back(&r);
  };

  try {
    BuildTitleConstants(staged, payload, defaultData);
  } catch (const std::exception& e) {
    TuningLog::Exception(e);
    return TuningLoadResult::Failure(std::string(kTitleConstantsKey), e.what());
  }

  // Guarded keys rank last, so the unguarded tables are done when one fails. For guarded A, B and
  // C where B throws, A is new, B keeps any earlier table, C is not tried, and the load still
  // succeeds.
  bool guardTripped = false;
  for (const TuningTableRegistration* r : Ordered()) {
    if (r->key == kTitleConstantsKey) continue;
    const auto it = payload.find(r->key);
    const bool guarded = TuningKeyOrder::IsGuarded(r->key);
    if (guarded && guardTripped) continue;
    if (it == payload.end()) continue;
    try {
      build(*r, it->second);
    } catch (const std::exception& e) {
      if (r->absentOnError && !guarded) {
        TuningLog::Error(" TuningData :: " + r->key + " does not read and is left out: " + e.what());
        // This also removes a table kept from an earlier load, so Find answers null for the slot
        // instead of giving old data.
        staged.erase(r->slot);
        continue;
      }
      TuningLog::Exception(e);
      if (!guarded) return TuningLoadResult::Failure(r->key, e.what());
      guardTripped = true;
    }
  }
  // Only slots still without a table get the empty one; a table from an earlier load stays.
  if (guardTripped) {
    for (const TuningTableRegistration* r : Ordered()) {
      if (!r->emptyAfterGuardError || staged.contains(r->slot)) continue;
      staged[r->slot] = Slot{r->type, r->emptyAfterGuardError()};
    }
  }
  return {};
}

// The swap comes first so that hooks find the new tables. If this load's number is 8 and a hook
// loads again, generation_ becomes 9 and the returned 8 no longer matches it.
uint64_t TuningData::Commit(TableSet staged, const std::vector<const TuningTableRegistration*>& stored) {
  tables_ = std::move(staged);
  // Taken before the hooks, so that a load a hook makes counts as a later change.
  const uint64_t generation = ++generation_;
  RunStoredHooks(stored);
  return generation;
}

// Each slot is looked up afresh, since a hook may load and replace the set. A key built from a
// bundle and again from the top level is listed twice, so its hook runs twice.
void TuningData::RunStoredHooks(const std::vector<const TuningTableRegistration*>& stored) {
  for (const TuningTableRegistration* r : stored) {
    if (!r->onStored) continue;
    if (const auto it = tables_.find(r->slot); it != tables_.end()) r->onStored(it->second.table);
  }
}

TuningLoadResult TuningData::LoadAndCommit(const TitleDataMap& payload, bool defaultData,
                                           std::vector<const TuningTableRegistration*>& stored, uint64_t& generation) {
  // The copy shares the tables by pointer, and an early return simply drops it.
  TableSet staged = tables_;
  auto result = LoadInto(staged, payload, defaultData, stored);
  if (!result) {
    TuningLog::Error(" TuningData :: Load failed at " + result.key + ": " + result.error);
    return result;
  }
  generation = Commit(std::move(staged), stored);
  return result;
}

TuningLoadResult TuningData::Load(const std::optional<TitleDataMap>& payload, bool defaultData) {
  std::lock_guard lock(loadLock);
  if (!payload) return {};
  std::vector<const TuningTableRegistration*> stored;
  uint64_t generation = 0;
  return LoadAndCommit(*payload, defaultData, stored, generation);
}

TuningLoadResult TuningData::Load(const std::optional<CombinedPayload>& payload) {
  if (!payload) return {};
  return Load(payload->TitleData, false);
}

// Bundles are built in the order given and the top-level texts last, all into one staged set, so a
// failure in any of them discards the work of all. With local tuning on, the reply is ignored but
// the data still counts as loaded.
TuningLoadResult TuningData::Load(const std::optional<std::vector<std::string>>& bundleKeys,
                                  const std::optional<GetTitleDataResult>& titleDataResult) {
  std::lock_guard lock(loadLock);
  if (titleDataResult && !LoadLocalTuning()) {
    TableSet staged = tables_;
    std::vector<const TuningTableRegistration*> stored;
    const auto& data = titleDataResult->Data;
    if (bundleKeys) {
      for (const std::string& key : *bundleKeys) {
        const auto it = data.find(key);
        if (it == data.end()) {
          TuningLog::Error("KeyNotFoundException: The given key '" + key + "' was not present in the dictionary.");
          continue;
        }
        TitleDataMap bundle;
        try {
          const System::Json j = System::Json::parse(it->second);
          if (!j.is_object()) throw System::FormatException("a bundle must be a JSON object of texts");
          for (auto m = j.begin(); m != j.end(); ++m) {
            if (!m.value().is_string()) throw System::FormatException("bundle member '" + m.key() + "' is not a text");
            bundle[m.key()] = m.value().get<std::string>();
          }
        } catch (const std::exception& e) {
          TuningLog::Exception(e);
          return TuningLoadResult::Failure(key, e.what());
        }
        // With Default "base" and the keys "event" and "base", the constants are left alone by
        // "event" and built from "base", even if older ones exist.
        const bool defaultData = TuningRevisionData && TuningRevisionData->Default && *TuningRevisionData->Default == key;
        if (auto result = LoadInto(staged, bundle, defaultData, stored); !result) {
          result.key = key + "/" + result.key;
          TuningLog::Error(" TuningData :: Load failed at " + result.key + ": " + result.error);
          return result;
        }
      }
    }
    if (auto result = LoadInto(staged, data, false, stored); !result) {
      TuningLog::Error(" TuningData :: Load failed at " + result.key + ": " + result.error);
      return result;
    }
    Commit(std::move(staged), stored);
  }
  TuningLog::Info(" TuningData :: Data Loaded all --------------------------");
  isTitleDataLoaded_ = true;
  return {};
}

TuningLoadResult TuningData::LoadTuningDataManifest(std::string_view manifestName,
                                                    const std::optional<CombinedPayload>& payload,
                                                    const std::optional<TQV::TuningManifest::UserSegmentData>& userSegmentData) {
  std::lock_guard lock(loadLock);
  TuningLog::Info(" TuningData :: LoadTuningDataManifest : " + std::string(manifestName));
  if (!payload || !payload->TitleData) return {};
  const TitleDataMap& titleData = *payload->TitleData;
  try {
    // The revision has to be settled before Load runs, because BuildTitleConstants reads
    // TuningRevisionData.
    if (UseRevisionedTuningData) {
      if (const auto it = titleData.find(std::string(manifestName)); it != titleData.end()) {
        TuningManifest = TQV::TuningManifest::Create(it->second);
        if (TuningManifest) {
          TuningRevision = TuningManifest->GetRevision(TuningResources::ApplicationVersion(), userSegmentData);
          const auto& hooks = CurrentHooks();
          if (TuningRevision && TuningRevision->revision && hooks.setDefaultRequestParameter)
            hooks.setDefaultRequestParameter("Revision", *TuningRevision->revision);
        }
      }
      if (const auto it = titleData.find("Revisions"); it != titleData.end()) {
        const auto revisions = RevisionData::Create(it->second);
        if (revisions && TuningRevision && TuningRevision->revision) {
          if (const auto entry = revisions->Revisions.find(*TuningRevision->revision); entry != revisions->Revisions.end())
            TuningRevisionData = entry->second;
        }
      }
      TuningLog::Info("Build Info : " + BuildInfo::DisplayVersion());
    }
  } catch (const std::exception& e) {
    TuningLog::Exception(e);
    return TuningLoadResult::Failure(std::string(manifestName), e.what());
  }
  if (titleData.contains("AppInformation")) {
    // Built with the other tables by Load below, from the same text.
    TuningLog::Info(" TuningData :: APP Informainto " + titleData.at("AppInformation"));
  } else {
    TuningLog::Error(" TuningData :: Content not found App Information");
  }
  // Load locks loadLock again on the same thread, so the mutex must be a recursive one.
  return Load(titleData, false);
}

TuningLoadResult TuningData::LoadLocalFile(bool isForce) {
  std::lock_guard lock(loadLock);
  const auto& hooks = CurrentHooks();
  const bool local = LoadLocalTuning();
  const bool editor = hooks.isLevelEditorEnabled && hooks.isLevelEditorEnabled();
  if (!local && !isForce && !editor) return {};
  // A revision left from the backend could name a default bundle, and absent constants would then
  // not be built from the local files.
  if (local) TuningRevisionData.reset();
  TitleDataMap map = LocalTuningFiles::Read(BuildInfo::BuildEnvironment());
  TuningLoadResult result;
  // Without force the constants are kept as well, so nothing would be built anew.
  if (!isForce && SameAsLastLocalLoad(map)) {
    // The tables are already these, but the hooks still run, as they would after a real load.
    RunStoredHooks(lastLocalLoad_->stored);
  } else {
    std::vector<const TuningTableRegistration*> stored;
    uint64_t generation = 0;
    // isForce goes in as defaultData, so a forced load rebuilds constants that are already
    // present.
    result = LoadAndCommit(map, isForce, stored, generation);
    if (!result) {
      lastLocalLoad_.reset();
      return result;
    }
    lastLocalLoad_ = LocalLoad{std::move(map), std::move(stored), generation, SupportedContent::Shared()};
  }
  if (const auto constants = Get<TitleConstants>(); constants && constants->DefaultCatalog && hooks.loadLocalCatalog)
    hooks.loadLocalCatalog(*constants->DefaultCatalog, isForce);
  return result;
}

// Only a slot that a registered table also uses raises the generation, which stops the next local
// load from passing as a repeat.
void TuningData::NoteTextAssetSlot(const std::string& slot) {
  if (std::any_of(registrations_.begin(), registrations_.end(), [&](const auto& r) { return r->slot == slot; })) ++generation_;
}

// Without the constants a load might build them, so their absence rules out a repeat. The payload
// comparison comes last because it can go through all the texts, and it is skipped once a cheaper
// test fails.
bool TuningData::SameAsLastLocalLoad(const TitleDataMap& payload) const {
  return lastLocalLoad_ && lastLocalLoad_->generation == generation_ && tables_.contains(std::string(kTitleConstantsKey)) &&
         lastLocalLoad_->supportedContent == SupportedContent::Shared() && lastLocalLoad_->payload == payload;
}

}  // namespace Harrowind::TQV
