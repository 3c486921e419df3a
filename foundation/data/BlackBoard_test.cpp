#include "foundation/data/BlackBoard.h"

#include <gtest/gtest.h>

namespace Harrowind::Utilities {
namespace {

TEST(BlackBoard, FilesValuesByTypeAndKey) {
  BlackBoard board;
  EXPECT_EQ(board.GetValue<int>("lives"), 0);  // never set: the default
  EXPECT_EQ(board.GetVariable<int>("lives"), nullptr);

  EXPECT_TRUE(board.SetValue<int>("lives", 5));
  EXPECT_TRUE(board.SetValue<std::string>("lives", "five"));  // another type, another table
  EXPECT_EQ(board.GetValue<int>("lives"), 5);
  EXPECT_EQ(board.GetValue<std::string>("lives"), "five");

  EXPECT_TRUE(board.SetValue<int>("lives", 3));  // an existing key goes through the variable
  EXPECT_EQ(board.GetValue<int>("lives"), 3);
  EXPECT_EQ(board.dicVariables.size(), 2u);
}

}  // namespace
}  // namespace Harrowind::Utilities
