#pragma once
// The player avatars (text asset "TextFiles/AvatarsList") and the sticker collections whose
// completion grants them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class AvatarsList {
 public:
  struct Data {
    std::string AvatarId;
    bool IsFree = false;
    std::string CollectionId;
    std::string Desc;

    static constexpr auto Schema = System::Record<Data>(
        System::Field("AvatarId", &Data::AvatarId), System::Field("IsFree", &Data::IsFree),
        System::Field("CollectionId", &Data::CollectionId), System::Field("Desc", &Data::Desc));
  };

  std::vector<Data> avatarsList;

  // Reads a JSON array of rows. Bad JSON raises FormatException.
  static std::shared_ptr<AvatarsList> Create(std::string_view jsonPayload);
  // The first avatar that the collection grants, or nothing.
  const Data* GetAvatrData(const std::string& collectionId) const;
};

}  // namespace Harrowind::TQV
