/*
 * Pins down the bytes, JSON text, extra byte rules and comparisons of PuzzlePiece, along with the
 * node record built around it. Expected arrays and strings are spelled out, so a change in field
 * order, width or default value shows up here. All cases but the JSON one start from the same red
 * tile.
 */
#include "matchthree/board/cells/PuzzlePiece.h"

#include <gtest/gtest.h>

#include "matchthree/board/cells/NodeTileCoordinate.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// The constructor leaves the child colours at None and the extra bytes absent, which the byte
// checks below rely on.
PuzzlePiece RedTileTwo() { return PuzzlePiece(EBlockType::RegularTile, 2, EColorType::Red, ETagType::None, 0, 0); }

TEST(PuzzlePiece, RecordAndMarshalForms) {
  const PuzzlePiece piece = RedTileTwo();
  // Type 1, number 2, colour 3, then zeros for size and tag. The five 7s are child colours of
  // None, followed by absent extra bytes written as zeros.
  EXPECT_EQ(piece.GetBytes(), (ByteList{1, 2, 3, 0, 0, 0, 7, 7, 7, 7, 7, 0, 0, 0, 0}));
  ByteList marshal;
  EXPECT_EQ(piece.Marshal(marshal), 12);
  // The number now takes two bytes, 2 and 0, and there are no 7s because child colours are left
  // out.
  EXPECT_EQ(marshal, (ByteList{1, 2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 99}));

  const NodeTileCoordinate node(2, 5, piece);
  ByteList nodeBytes;
  EXPECT_EQ(node.Marshal(nodeBytes), 14);
  ByteList expected{2, 5};
  expected.insert(expected.end(), marshal.begin(), marshal.end());
  EXPECT_EQ(nodeBytes, expected);
  NodeTileCoordinate back(0, 0);
  EXPECT_EQ(back.Unmarshal(nodeBytes, 0), 14);
  EXPECT_EQ(back.coordinate, (Vector2Int{2, 5}));
  EXPECT_EQ(back.piece, piece);
}

TEST(PuzzlePiece, NumberWidths) {
  PuzzlePiece piece = RedTileTwo();
  piece.number = 300;
  // 300 is 256 + 44, and the record keeps only the low byte.
  EXPECT_EQ(piece.GetBytes()[1], 44);
  ByteList marshal;
  piece.Marshal(marshal);
  PuzzlePiece read;
  read.Unmarshal(marshal, 0);
  EXPECT_EQ(read.number, 300);

  piece.number = 40000;
  marshal.clear();
  piece.Marshal(marshal);
  read.Unmarshal(marshal, 0);
  // 40000 does not fit a signed 16-bit number and comes back as 40000 - 65536.
  EXPECT_EQ(read.number, -25536);
  EXPECT_EQ(PuzzlePiece::ToPuzzlePiece(piece.GetBytes()).number, 40000 & 0xFF);
}

TEST(PuzzlePiece, MissingExtraBytesReadBackAsZeros) {
  const PuzzlePiece piece = RedTileTwo();
  ASSERT_FALSE(piece.extra.has_value());
  const PuzzlePiece fromRecord = PuzzlePiece::ToPuzzlePiece(piece.GetBytes());
  ByteList marshal;
  piece.Marshal(marshal);
  PuzzlePiece fromMarshal;
  // Set to a colour that is neither the default nor None, so the last check can tell a kept value
  // from a reset one.
  fromMarshal.childColor3 = EColorType::Gem;
  fromMarshal.Unmarshal(marshal, 0);
  for (const PuzzlePiece* read : std::array<const PuzzlePiece*, 2>{&fromRecord, &fromMarshal}) {
    ASSERT_TRUE(read->extra.has_value());
    EXPECT_EQ(*read->extra, (ExtraBytes{0, 0, 0, 0}));
    // GetExtra gives the same answer for absent and zero bytes, so the round trip shows only
    // through has_value.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(read->GetExtra(i), piece.GetExtra(i));
  }
  // The marshal form carries no child colours, so they stay as they were.
  EXPECT_EQ(fromMarshal.childColor3, EColorType::Gem);
}

TEST(PuzzlePiece, ShortRecordsReadMissingFieldsAsZero) {
  const ByteList record = RedTileTwo().GetBytes();
  // Eleven bytes end right after the child colours, so those come from the record and just the
  // extra bytes are filled in.
  const PuzzlePiece eleven = PuzzlePiece::ToPuzzlePiece(ByteSpan(record).first(11));
  EXPECT_EQ(eleven.childColor5, EColorType::None);
  EXPECT_EQ(eleven.extra, (ExtraBytes{0, 0, 0, 0}));
  const PuzzlePiece three = PuzzlePiece::ToPuzzlePiece(ByteSpan(record).first(3));
  EXPECT_EQ(three.colorType, EColorType::Red);
  EXPECT_EQ(three.size, (Vector2Int{0, 0}));
  EXPECT_EQ(three.tagType, ETagType::None);
  // This child lies beyond the three bytes given, so it reads as 0, which is Blue.
  EXPECT_EQ(three.childColor1, EColorType::Blue);

  PuzzlePiece untouched = RedTileTwo();
  // Four bytes would cover type, number and colour, yet the read of the twelfth byte throws before
  // any field is assigned.
  const ByteList shortMarshal{1, 2, 0, 3};
  EXPECT_THROW(untouched.Unmarshal(shortMarshal, 0), std::out_of_range);
  EXPECT_EQ(untouched, RedTileTwo());
}

TEST(PuzzlePiece, JsonForms) {
  EXPECT_EQ(PuzzlePiece::BlankPiece().GetJSON().dump(), R"({"blockType":"None"})");
  // The text is compared as dumped, so key order matters too. Blue appears throughout because a
  // colour is skipped only when it is None.
  EXPECT_EQ(
      PuzzlePiece{}.GetJSON().dump(),
      R"({"blockType":"None","colorType":"Blue","ch1":"Blue","ch2":"Blue","ch3":"Blue","ch4":"Blue","ch5":"Blue"})");

  const PuzzlePiece empty = PuzzlePiece::ToPuzzlePiece(Json::object());
  EXPECT_EQ(empty.blockType, EBlockType::None);
  EXPECT_EQ(empty.colorType, EColorType::None);
  EXPECT_EQ(empty.tagType, ETagType::None);
  EXPECT_EQ(empty.childColor1, EColorType::None);
  EXPECT_EQ(empty.childColor5, EColorType::None);
  EXPECT_EQ(empty.size, (Vector2Int{0, 0}));
  EXPECT_EQ(empty.extra, (ExtraBytes{0, 0, 0, 0}));

  // A null value takes the blank piece path, which leaves extra absent, unlike the empty object
  // above.
  const PuzzlePiece absent = PuzzlePiece::ToPuzzlePiece(Json());
  EXPECT_FALSE(absent.extra.has_value());
  EXPECT_EQ(absent.colorType, EColorType::None);

  EXPECT_EQ(PuzzlePiece::ToPuzzlePiece(Json::parse(R"({"colorType":"Mauve"})")).colorType, EColorType::Blue);
  // Digits in the text are taken as the numeric value, and 3 is Red.
  EXPECT_EQ(PuzzlePiece::ToPuzzlePiece(Json::parse(R"({"colorType":"3"})")).colorType, EColorType::Red);

  PuzzlePiece full(EBlockType::Ice, 2, EColorType::White, ETagType::Rotate_90, 2, 3);
  full.SetChildColor(EColorType::Green);
  full.PutExtra(EExtraType::SubBlock, 17);
  full.PutExtra(EExtraValue::CustomShape, 4);
  const Json json = full.GetJSON();
  // The tag set as Rotate_90 is written as Downward, so the text need not show the name used in
  // code.
  EXPECT_EQ(
      json.dump(),
      R"({"blockType":"Ice","number":2,"colorType":"White","sizeX":2,"sizeY":3,"tag":"Downward","ch1":"Green","ex1":2,"ex2":17,"ex3":1,"ex4":4})");
  const PuzzlePiece back = PuzzlePiece::ToPuzzlePiece(json);
  // Compared as bytes because operator== would pass over size, tag, child colours and extra bytes.
  EXPECT_EQ(back.GetBytes(), full.GetBytes());
  EXPECT_EQ(PuzzlePiece::ToPuzzlePiece(Json::parse(R"({"tag":"Rotate_270"})")).tagType, ETagType::Upward);
  // The fraction is cut off, not rounded.
  EXPECT_EQ(PuzzlePiece::ToPuzzlePiece(Json::parse(R"({"number":2.9})")).number, 2);
}

TEST(PuzzlePiece, ExtraBytes) {
  PuzzlePiece piece = RedTileTwo();
  int32_t value = -1;
  // Succeeds on a piece without extra bytes, since the missing type byte counts as 0, the value of
  // None.
  EXPECT_TRUE(piece.TryGetExtra(EExtraType::None, value));
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(piece.TryGetExtra(EExtraType::PathId, value));
  EXPECT_EQ(value, 0);
  EXPECT_EQ(piece.GetExtra(EExtraType::PathId, 9), 9);

  // Valid indexes run from 0 to 3; these two fall just outside and must not create the extra
  // bytes.
  piece.PutExtra(4, 7);
  piece.PutExtra(-1, 7);
  EXPECT_FALSE(piece.extra.has_value());

  piece.PutExtra(EExtraType::PathId, 300);
  EXPECT_TRUE(piece.TryGetExtra(EExtraType::PathId, value));
  // 300 & 0xFF is 44, as values share the one-byte limit.
  EXPECT_EQ(value, 44);
  piece.PutExtra(EExtraValue::CustomShape, 5);
  EXPECT_EQ(piece.GetExtra(EExtraValue::CustomShape, 0), 5);
  EXPECT_EQ(piece.GetExtra(9), 0);
  // Passing an empty optional removes the extra bytes again.
  piece.PutExtra(std::optional<ExtraBytes>{});
  EXPECT_FALSE(piece.extra.has_value());
}

TEST(PuzzlePiece, CopiesOwnTheirExtraBytes) {
  PuzzlePiece original = RedTileTwo();
  original.PutExtra(1, 2, 3, 4);
  PuzzlePiece copy = original;
  // Changing the copy must leave the original's byte 0 at 1; Copy is held to the same rule below.
  copy.PutExtra(0, 9);
  EXPECT_EQ(original.GetExtra(0), 1);
  PuzzlePiece copied;
  PuzzlePiece::Copy(copied, original);
  copied.PutExtra(3, 0);
  EXPECT_EQ(original.GetExtra(3), 4);
}

TEST(PuzzlePiece, ComparisonsAndText) {
  PuzzlePiece a = RedTileTwo();
  PuzzlePiece b = RedTileTwo();
  // Tag and size now differ, yet the pieces must still compare equal and hash alike.
  b.tagType = ETagType::Vertical;
  b.size = {1, 1};
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  // Each field plus one: type 1, number 2 and colour 3 give 24.
  EXPECT_EQ(a.GetHashCode(), 2 * 3 * 4);
  EXPECT_FALSE(a.Equals(nullptr));

  PuzzlePiece blue = a;
  blue.colorType = EColorType::Blue;
  EXPECT_FALSE(a.IsEqualType(blue));
  const PuzzlePiece redIce(EBlockType::Ice, 1, EColorType::Red, ETagType::None, 0, 0);
  const PuzzlePiece blueIce(EBlockType::Ice, 3, EColorType::Blue, ETagType::None, 0, 0);
  // Ice is matched by block type alone, so neither the colour nor the number here matters.
  EXPECT_TRUE(redIce.IsEqualType(blueIce));

  PuzzlePiece children = a;
  // Six colours meet five slots: 0 to 4 fill them and 5 is dropped. None is 7, so no value in the
  // loop leaves a slot open.
  for (int i = 0; i < 6; ++i) children.SetChildColor(static_cast<EColorType>(i));
  EXPECT_EQ(children.childColor1, EColorType::Blue);
  EXPECT_EQ(children.childColor5, EColorType::White);

  EXPECT_EQ(b.ToString(), "[RegularTile, Red, 2, Vertical, (1, 1)]");
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
