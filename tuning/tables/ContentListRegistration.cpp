/*
 * Tells the tuning store how to build each content list. Two come from title data under a key;
 * three come from text assets, each with an empty table to fall back on and its own log lines.
 */
#include "tuning/tables/ContentListRegistration.h"

#include "tuning/titledata/TuningData.h"
#include "tuning/tables/AvatarsList.h"
#include "tuning/tables/DwimblesData.h"
#include "tuning/tables/FilterListData.h"
#include "tuning/tables/Story.h"
#include "tuning/tables/TutorialList.h"

namespace Harrowind::TQV {

namespace {

template <typename T>
TuningTextAssetRegistration TextAsset(const char* address, const char* slot, const char* name, const char* fallbackName) {
  auto r = TuningTextAsset<T>(address, slot, &T::Create);
  // Captures nothing and builds a new default table when called, so the fallback needs neither the
  // payload nor T::Create.
  r.fallback = [] { return TuningTextAssetRegistration::Table(std::make_shared<const T>()); };
  // The tests compare these log texts exactly, including the leading space.
  r.successLog = std::string(" TuningData :: ") + name + " Loaded Successfully";
  r.fallbackLog = std::string(" TuningData :: ") + name + " Loaded " + fallbackName;
  return r;
}

}  // namespace

void RegisterContentLists(TuningData& store) {
  store.Register(TuningTable<TutorialList>("TutorialList", &TutorialList::Create));
  // The last argument is the name the table is fetched by, which differs from its title-data key
  // in the first letter's case.
  store.Register(TuningTable<DwimblesData>("DwimblesData", &DwimblesData::Create, "dwimblesData"));

  auto story = TextAsset<Story>(TuningData::StoryAddress, "Story", "Story", "fallback");
  story.startLog = " TuningData :: LoadStoryTextAsset";
  // The registration is moved into the store, so its start log has to be set before this.
  store.RegisterTextAsset(std::move(story));
  auto words = TextAsset<FilterListData>(TuningData::FilterWordsAddress, "FilterListData", "FilterWords", "fallback");
  words.startLog = " TuningData :: LoadFilterWords";
  store.RegisterTextAsset(std::move(words));
  auto avatars = TextAsset<AvatarsList>(TuningData::AvatarsAddress, "AvatarListData", "AvatarsList", "Fallback");
  avatars.startLog = " TuningData :: AvatarsList";
  store.RegisterTextAsset(std::move(avatars));
}

}  // namespace Harrowind::TQV
