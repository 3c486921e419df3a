/*
 * Reads the avatar rows from a JSON array and finds one by collection id.
 */
#include "tuning/tables/AvatarsList.h"

#include "platform/system/RecordJson.h"

namespace Harrowind::TQV {

std::shared_ptr<AvatarsList> AvatarsList::Create(std::string_view jsonPayload) {
  auto table = std::make_shared<AvatarsList>();
  table->avatarsList = System::FromJsonText<std::vector<Data>>(jsonPayload);
  return table;
}

// Returns the first match or null. The pointer refers into avatarsList, so it is valid only while
// the table lives and the list is unchanged.
const AvatarsList::Data* AvatarsList::GetAvatrData(const std::string& collectionId) const {
  for (const Data& row : avatarsList)
    if (row.CollectionId == collectionId) return &row;
  return nullptr;
}

}  // namespace Harrowind::TQV
