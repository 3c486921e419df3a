#pragma once
// The authoring form of the tutorial tables: a JSON array of step records (or of block records)
// with the tables' own field names, turned into the byte form the game reads, and back.
#include <string>
#include <string_view>
#include <vector>

#include "tutorial/data/TutorialBlocks.h"
#include "tutorial/data/TutorialData.h"

namespace Harrowind::TQV::TutorialTableFiles {

std::string StepsToBytes(const std::vector<TutorialData::Data>& steps);
std::string BlocksToBytes(const std::vector<TutorialBlocks::Data>& blocks);
// Whole-table readers; a table that does not read raises EndOfDataException or
// ArgumentOutOfRangeException.
std::vector<TutorialData::Data> StepsFromBytes(const std::string& bytes);
std::vector<TutorialBlocks::Data> BlocksFromBytes(const std::string& bytes);

// JSON text of the records, and the records of a JSON text (FormatException when it is not one).
// A step's "trigger", "dialogType", "dismiss" and "fingerType" may be given by name.
std::string StepsToJson(const std::vector<TutorialData::Data>& steps);
std::vector<TutorialData::Data> StepsFromJson(std::string_view text);
std::string BlocksToJson(const std::vector<TutorialBlocks::Data>& blocks);
std::vector<TutorialBlocks::Data> BlocksFromJson(std::string_view text);

}  // namespace Harrowind::TQV::TutorialTableFiles
