/*
 * Groups the story rows by location, skipping rows without one, and looks up single rows by exact
 * key.
 */
#include "tuning/tables/Story.h"

#include "platform/system/RecordJson.h"

namespace Harrowind::TQV {

std::shared_ptr<Story> Story::Create(std::string_view jsonPayload) {
  auto story = std::make_shared<Story>();
  for (const Data& row : System::FromJsonText<std::vector<Data>>(jsonPayload)) {
    if (row.Location.empty()) continue;
    // The braces fill Dialogue by position; all four members are strings, so a changed order would
    // compile and mix them up.
    story->storyDialogues[row.Location].push_back(TQV::Dialogue{row.Speaker, row.Id, row.Dialogue, row.User});
  }
  return story;
}

const Story::Data* Story::GetData(const std::string& key) const {
  const auto it = Items.find(key);
  return it == Items.end() ? nullptr : &it->second;
}

}  // namespace Harrowind::TQV
