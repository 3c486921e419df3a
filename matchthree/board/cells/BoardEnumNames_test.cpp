/*
 * Checks that the board's enums turn into text and back through System::Enum, covering shared
 * values, numbers without a name, letter case and text that does not parse.
 */
#include <gtest/gtest.h>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/EUIObjectiveTypes.h"
#include "matchthree/board/cells/JsonRead.h"

namespace Harrowind::TQV::MatchThree {
namespace {

TEST(BoardEnumNames, NamesNumbersAndCase) {
  EXPECT_EQ(System::Enum::ToString(EBlockType::LogcarPurple), "LogcarPurple");
  EXPECT_EQ(System::Enum::ToString(EBlockType::Count), "Count");
  EXPECT_EQ(System::Enum::ToString(static_cast<EBlockType>(200)), "200");
  // Rotate_180 and Rightward are both 7, so only one of the two names can come back.
  EXPECT_EQ(System::Enum::ToString(ETagType::Rotate_180), "Rightward");
  EXPECT_EQ(System::Enum::ToString(Harrowind::TQV::EBlockLayer::None), "None");
  EXPECT_EQ(System::Enum::ToString(EUIObjectiveTypes::GemTilecar), "GemTilecar");

  struct Case {
    const char* text;
    bool ignoreCase;
    bool parsed;
    EGridType value;
  };
  // A number parses even when no enumerator has it, as -7 does, but the trailing letter in 3x
  // makes it fail. The failing cases must end at Wall, the starting value.
  for (const Case& c : {Case{"Gap", false, true, EGridType::Gap}, Case{"gap", false, false, EGridType::Wall},
                        Case{"gap", true, true, EGridType::Gap}, Case{"3", false, true, EGridType::Exit},
                        Case{"-7", false, true, static_cast<EGridType>(-7)}, Case{"", false, false, EGridType::Wall},
                        Case{"3x", false, false, EGridType::Wall}}) {
    EGridType value = EGridType::Wall;
    EXPECT_EQ(System::Enum::TryParse(c.text, value, c.ignoreCase), c.parsed) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  // Blue is 0, so an unknown colour name comes back as Blue and not as None, which is 7.
  EXPECT_EQ(EnumParseOrZero<EColorType>("Mauve"), EColorType::Blue);
  EXPECT_EQ(EnumParseOrZero<ETagType>("Rotate_90"), ETagType::Downward);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
