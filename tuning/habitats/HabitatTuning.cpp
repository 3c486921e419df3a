/*
 * Reads the habitat asset, refuses repeated ids, and turns its two lists into the label lists that
 * other code asks for. Create does the reading and the check, and LoadBuiltIn goes through it,
 * turning its exceptions into a logged null. Instance and Shared instead serve the cache, which is
 * filled from the registered session source. The Fetch methods all run through Collect and so
 * share one order: regular habitats, then custom ones.
 */
#include "tuning/habitats/HabitatTuning.h"

#include <set>

#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"
#include "tuning/titledata/AssetCache.h"
#include "tuning/titledata/TuningLog.h"
#include "tuning/titledata/TuningResources.h"

namespace Harrowind::TQV {

namespace {

AssetCache<HabitatTuning>& Cache() {
  static AssetCache<HabitatTuning> cache;
  return cache;
}

[[noreturn]] void Duplicate(const std::string& id) {
  throw System::ArgumentException("An item with the same key has already been added. Key: " + id);
}

// Every habitat id once over both lists, and every action id once within its habitat.
void Check(const HabitatTuning& tuning) {
  // One set spans both lists, so a custom habitat cannot reuse a regular one's id. Ids that differ
  // only in letter case count as different.
  std::set<std::string> habitats;
  for (const auto* list : {&tuning.Habitats, &tuning.Customs}) {
    for (const Habitat& habitat : *list) {
      if (!habitats.insert(habitat.Id).second) Duplicate(habitat.Id);
      // Made anew for each habitat: two habitats may both have an action "a1", but one habitat may
      // not have it in two of its sets. FindAction relies on this, as it stops at the first match.
      std::set<std::string> actions;
      for (const auto& set : habitat.Sets)
        for (const auto& action : set.Actions)
          if (!actions.insert(action.Id).second) Duplicate(action.Id);
    }
  }
}

// The make function returns an optional entry, and an empty one skips that habitat, so the result
// can be shorter than the two lists together.
template <typename Entry, typename Make>
std::vector<Entry> Collect(const HabitatTuning& tuning, Make make) {
  std::vector<Entry> entries;
  for (const auto* list : {&tuning.Habitats, &tuning.Customs})
    for (const Habitat& habitat : *list)
      if (auto entry = make(habitat)) entries.push_back(std::move(*entry));
  return entries;
}

}  // namespace

const Habitat::HabitatAction* Habitat::FindAction(const std::string& actionId, int32_t* setIndex) const {
  for (size_t s = 0; s < Sets.size(); ++s) {
    for (const HabitatAction& action : Sets[s].Actions) {
      if (action.Id != actionId) continue;
      // Written only on a match, so after a miss the caller's variable keeps its old value. An
      // action in the second set gives 1.
      if (setIndex) *setIndex = static_cast<int32_t>(s);
      return &action;
    }
  }
  return nullptr;
}

HabitatTuning& HabitatTuning::Instance() { return Cache().Get(); }

std::shared_ptr<const HabitatTuning> HabitatTuning::Shared() { return Cache().Shared(); }

void HabitatTuning::SetSessionAsset(std::function<std::shared_ptr<HabitatTuning>()> source) { Cache().SetSource(std::move(source)); }

void HabitatTuning::ResetCache() { Cache().Reset(); }

std::shared_ptr<HabitatTuning> HabitatTuning::Create(std::string_view json) {
  auto tuning = std::make_shared<HabitatTuning>();
  System::FromJson(System::FromJsonText<System::Json>(json), *tuning);
  // Runs before the asset is returned, so when an id repeats the exception leaves the caller with
  // no half-accepted asset.
  Check(*tuning);
  return tuning;
}

std::shared_ptr<HabitatTuning> HabitatTuning::LoadBuiltIn() {
  const auto text = TuningResources::LoadText(ResourcePath);
  if (!text) return nullptr;
  // Malformed JSON and repeated ids both end as a log entry and null here, whereas a direct caller
  // of Create gets the exception.
  try {
    return Create(*text);
  } catch (const std::exception& e) {
    TuningLog::Exception(e);
    return nullptr;
  }
}

std::vector<Habitat> HabitatTuning::HabitatList() const {
  // The habitats and their sets are copied, but the asset and icon references are shared pointers,
  // so the copies still refer to the same reference objects.
  std::vector<Habitat> all = Habitats;
  all.insert(all.end(), Customs.begin(), Customs.end());
  return all;
}

std::vector<HabitatTuning::LabelledKey> HabitatTuning::FetchAddressableKeys() const {
  return Collect<LabelledKey>(*this, [](const Habitat& h) -> std::optional<LabelledKey> {
    if (h.AddressableAsset.empty()) return std::nullopt;
    return LabelledKey{h.Id, h.AddressableAsset};
  });
}

std::vector<HabitatTuning::LabelledSprite> HabitatTuning::FetchUnlockSprites() const {
  return Collect<LabelledSprite>(*this, [](const Habitat& h) -> std::optional<LabelledSprite> {
    if (!h.spriteUnlockedIcon) return std::nullopt;
    return LabelledSprite{h.Id, h.spriteUnlockedIcon};
  });
}

std::vector<HabitatTuning::LabelledSprite> HabitatTuning::FetchLockSprites() const {
  return Collect<LabelledSprite>(*this, [](const Habitat& h) -> std::optional<LabelledSprite> {
    if (!h.spriteLockedIcon) return std::nullopt;
    return LabelledSprite{h.Id, h.spriteLockedIcon};
  });
}

std::vector<HabitatTuning::LabelledSpriteName> HabitatTuning::FetchCharacterSprites() const {
  return Collect<LabelledSpriteName>(*this, [](const Habitat& h) -> std::optional<LabelledSpriteName> {
    if (h.spriteCharacterIcon.empty()) return std::nullopt;
    // No member of a habitat feeds the description, so it stays empty.
    return LabelledSpriteName{h.Id, h.spriteCharacterIcon, ""};
  });
}

std::vector<std::string> HabitatTuning::FetchSupportedId() const {
  return Collect<std::string>(*this, [](const Habitat& h) -> std::optional<std::string> {
    // Goes by the empty group id alone, not by the supported-content asset, so a regular habitat
    // that the filtered list leaves out is still returned here.
    if (!h.isSupported()) return std::nullopt;
    return h.Id;
  });
}

}  // namespace Harrowind::TQV
