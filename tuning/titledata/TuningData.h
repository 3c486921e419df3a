#pragma once
// The single store of the game's tuning: every table built from the JSON text of one title-data key,
// from the backend's title data or, offline, from the built-in "Tuning/json" files; plus the tuning
// manifest with the revision chosen for this client. Tables join the store by registration (see
// TuningTableRegistration.h) and are read by type:
//
//   auto constants = TuningData::Instance().Get<TitleConstants>();   // nothing until loaded
//
// A load builds the new tables aside and puts them in use together: when a table's text is bad the
// load reports the key and the error and every previous table stays in use. A key missing from a
// load keeps its earlier table; a reader keeps whatever table object it fetched.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "foundation/core/Singleton.h"
#include "tuning/titledata/TitleData.h"
#include "tuning/titledata/TuningTextAssetRegistration.h"
#include "tuning/titledata/TuningTableRegistration.h"
#include "tuning/tables/TuningManifest.h"

class HabitatList;

namespace Harrowind::TQV {

struct Habitat;
template <typename HabitatRecord>
class SpecialHabitatList;

class TuningData : public Utilities::Singleton<TuningData> {
 public:
  // What the store asks of the parts above it; each may be left empty.
  struct Hooks {
    std::function<bool()> isOfflineAccount;      // the account service runs the local account
    std::function<bool()> isLevelEditorEnabled;  // the level editor is on
    std::function<void(const std::string& key, const std::string& value)> setDefaultRequestParameter;
    std::function<void(const std::string& catalogVersion, bool isForce)> loadLocalCatalog;
    // The addressable-asset system: fetches a text asset and answers with its text or an error.
    // Empty: the built-in resource of that path, at once.
    std::function<void(const std::string& address,
                       std::function<void(std::optional<std::string> text, const std::string& error)>)>
        loadTextAsset;
    // The error box of a failed download: Retry runs retry; its close button runs close, which is
    // empty when the download may only be retried. Empty: no box, the close action runs at once.
    std::function<void(const std::string& label, std::function<void()> retry, std::function<void()> close)> showLoadError;
    // The crash reporter.
    std::function<void(const std::exception&)> reportException;
  };

  // Registers the tables whose code lives beside the store.
  TuningData();

  // Adds a table (or replaces the registration of its key).
  void Register(TuningTableRegistration registration);
  // Adds a table built from a downloadable text asset (or replaces the one of its address).
  void RegisterTextAsset(TuningTextAssetRegistration registration);

  // The table held for type T (the slot registered for it), or nothing.
  template <typename T>
  std::shared_ptr<const T> Get() const {
    return std::static_pointer_cast<const T>(Find(std::type_index(typeid(T)), {}));
  }
  // The table held in a named slot, when it is of type T.
  template <typename T>
  std::shared_ptr<const T> Get(std::string_view slot) const {
    return std::static_pointer_cast<const T>(Find(std::type_index(typeid(T)), slot));
  }

  // Builds every table whose key the map holds, in the fixed key order. Nothing for no map.
  TuningLoadResult Load(const std::optional<TitleDataMap>& payload, bool defaultData);
  // The title data of the combined login reply; nothing for no reply.
  TuningLoadResult Load(const std::optional<CombinedPayload>& payload);
  // Each bundle of the revision, then the plain keys of the reply; ends with IsTitleDataLoaded set
  // unless it failed. Loads nothing (but still sets the flag) while local tuning is on.
  TuningLoadResult Load(const std::optional<std::vector<std::string>>& bundleKeys,
                        const std::optional<GetTitleDataResult>& titleDataResult);
  // Reads the manifest and the revisions, chooses the revision for this client and player, then
  // loads the payload's title data.
  TuningLoadResult LoadTuningDataManifest(std::string_view manifestName, const std::optional<CombinedPayload>& payload,
                                          const std::optional<TuningManifest::UserSegmentData>& userSegmentData);
  // Builds the tables from the built-in "Tuning/json" files, taking the environment variants of
  // the build's environment; does nothing unless local tuning is on, isForce is set or the level
  // editor runs.
  TuningLoadResult LoadLocalFile(bool isForce);

  // Each downloads its text asset and builds its table, then calls onComplete(true); a table that
  // fails to build is reported and gives onComplete(false). After a failed download the error box
  // retries; closing it puts an empty table in place (onComplete(true)), except for the
  // localisation, which can only be retried. onComplete may be empty.
  void LoadLocalizationTextAsset(std::function<void(bool)> onComplete);
  void LoadStoryTextAsset(std::function<void(bool)> onComplete);
  void LoadFilterWordsTextAsset(std::function<void(bool)> onComplete);
  void LoadAvatarsTextAsset(std::function<void(bool)> onComplete);
  void LoadTextAsset(const std::string& address, std::function<void(bool)> onComplete);
  // The localisation from the text asset the start-up scene carries; nothing without one.
  bool LoadEssentialLocalization(const std::optional<std::string>& textAsset);

  static constexpr const char* LocalizationAddress = "TextFiles/Localizationdata";
  static constexpr const char* StoryAddress = "TextFiles/Story";
  static constexpr const char* FilterWordsAddress = "TextFiles/FilterWords";
  static constexpr const char* AvatarsAddress = "TextFiles/AvatarsList";

  bool IsTitleDataLoaded() const { return isTitleDataLoaded_; }
  void SetIsTitleDataLoaded(bool loaded) { isTitleDataLoaded_ = loaded; }

  // True when the account service runs the offline account or the stored setting
  // "DebugLoadLocalFiles" is above 0. Setting true stores 1 there, false deletes it.
  static bool LoadLocalTuning();
  static void SetLoadLocalTuning(bool value);

  static inline bool UseRevisionedTuningData = true;
  static void SetHooks(Hooks hooks);

  // The habitat lists made from the habitat asset (HabitatTuning): the regular habitats filtered
  // to the supported content, and the event habitats. Made on first ask, and again once either
  // asset is replaced.
  std::shared_ptr<const ::HabitatList> HabitatList() const;
  std::shared_ptr<const TQV::SpecialHabitatList<Habitat>> SpecialHabitatList() const;

  std::shared_ptr<const TQV::TuningManifest> TuningManifest;
  std::optional<TQV::TuningManifest::Revision> TuningRevision;
  std::optional<RevisionData::Revision> TuningRevisionData;

 private:
  struct Slot {
    std::type_index type = typeid(void);
    std::shared_ptr<const void> table;
  };
  using TableSet = std::unordered_map<std::string, Slot>;

  std::shared_ptr<const void> Find(std::type_index type, std::string_view slot) const;
  const std::vector<const TuningTableRegistration*>& Ordered() const;
  // One payload into the staged set; the keys stored are appended to stored.
  TuningLoadResult LoadInto(TableSet& staged, const TitleDataMap& payload, bool defaultData,
                            std::vector<const TuningTableRegistration*>& stored);
  void BuildTitleConstants(TableSet& staged, const TitleDataMap& payload, bool defaultData);
  // Puts the staged tables in use and runs the stored hooks; gives the tables' generation.
  uint64_t Commit(TableSet staged, const std::vector<const TuningTableRegistration*>& stored);
  // Hands each stored table to its registration's hook.
  void RunStoredHooks(const std::vector<const TuningTableRegistration*>& stored);
  TuningLoadResult LoadAndCommit(const TitleDataMap& payload, bool defaultData,
                                 std::vector<const TuningTableRegistration*>& stored, uint64_t& generation);
  bool SameAsLastLocalLoad(const TitleDataMap& payload) const;
  // A text asset's table stored in a slot a key also fills changes the key tables.
  void NoteTextAssetSlot(const std::string& slot);
  const TuningTextAssetRegistration* TextAsset(const std::string& address) const;
  void OnTextAsset(const std::string& address, std::function<void(bool)> onComplete, std::optional<std::string> text,
                   const std::string& error);
  bool StoreTextTable(const TuningTextAssetRegistration& r, std::string_view text, const std::function<void(bool)>& onComplete);
  static const Hooks& CurrentHooks();

  std::recursive_mutex loadLock;
  bool isTitleDataLoaded_ = false;
  std::vector<std::unique_ptr<TuningTableRegistration>> registrations_;
  std::vector<TuningTextAssetRegistration> textAssets_;
  mutable std::vector<const TuningTableRegistration*> ordered_;
  mutable bool orderedValid_ = false;
  TableSet tables_;
  // Counts the changes of the key tables held and of the registrations.
  uint64_t generation_ = 0;
  // The last load of the built-in files. Its tables are built from their texts, from one another
  // and from the supported content only, so the same files over the tables they built give equal
  // tables again: such a load keeps them instead of building them a second time.
  struct LocalLoad {
    TitleDataMap payload;
    std::vector<const TuningTableRegistration*> stored;
    uint64_t generation = 0;
    std::shared_ptr<const void> supportedContent;
  };
  std::optional<LocalLoad> lastLocalLoad_;
  // While a load runs, the set it is building: tables built earlier in the same load are read
  // from it, so a table may depend on another key of the same payload.
  const TableSet* staging_ = nullptr;
  void MakeHabitatLists() const;
  mutable std::mutex habitatLock_;
  mutable std::shared_ptr<const void> habitatSources_[2];
  mutable std::shared_ptr<const ::HabitatList> habitatList_;
  mutable std::shared_ptr<const TQV::SpecialHabitatList<Habitat>> specialHabitatList_;
};

}  // namespace Harrowind::TQV
