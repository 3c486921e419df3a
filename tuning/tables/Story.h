#pragma once
// The story dialogues (text asset "TextFiles/Story"), grouped by the key under which the game
// plays them: a level win, a habitat's unlocking and the like.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

// One line of a story.
struct Dialogue {
  std::string speaker;
  std::string Id;
  std::string dialogue;  // the text id of the line
  std::string user;
};

class Story {
 public:
  // One row of the text asset; Location is the story key, empty for a row of no story.
  struct Data {
    std::string Habitat;
    std::string Featured_Dwimble;
    std::string Location;
    std::string Speaker;
    std::string User;
    std::string Id;
    std::string Dialogue;
    std::string Notes;

    static constexpr auto Schema = System::Record<Data>(
        System::Field("Habitat", &Data::Habitat), System::Field("Featured_Dwimble", &Data::Featured_Dwimble),
        System::Field("Location", &Data::Location), System::Field("Speaker", &Data::Speaker),
        System::Field("User", &Data::User), System::Field("Id", &Data::Id), System::Field("Dialogue", &Data::Dialogue),
        System::Field("Notes", &Data::Notes));
  };

  std::map<std::string, std::vector<TQV::Dialogue>> storyDialogues;
  std::map<std::string, Data> Items;

  // Reads a JSON array of rows; each row with a location joins that location's list, in file
  // order. Bad JSON raises FormatException.
  static std::shared_ptr<Story> Create(std::string_view jsonPayload);
  // The Items entry, or nothing.
  const Data* GetData(const std::string& key) const;
};

}  // namespace Harrowind::TQV
