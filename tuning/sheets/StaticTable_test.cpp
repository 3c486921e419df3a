/*
 * Drives one static table through load, look-up, delete and failed loads, on byte strings written
 * out by hand. The row type reads its fields in the order the bytes give them. The count and array
 * are static, so the order of the steps matters: what a load or delete leaves behind is what the
 * next step starts from.
 */
#include "tuning/sheets/StaticTable.h"

#include <gtest/gtest.h>

namespace Harrowind::TQV {
namespace {

struct ZoneRow {
  uint8_t kind = 0;
  int32_t level = 0;
  std::string name;
  std::vector<int16_t> links;
  static void Read(ByteTableReader& r, ZoneRow& row) {
    row.kind = r.ReadByte();
    row.level = r.ReadInt32();
    row.name = r.ReadText();
    row.links = r.ReadInt16Array();
  }
};
class Zones : public StaticTable<Zones, ZoneRow> {};

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

TEST(StaticTable, ReadsTheByteLayoutAndStaysPartialOnShortData) {
  Zones::unload();
  EXPECT_EQ(Zones::getDataCount(), 0);
  EXPECT_EQ(Zones::getData(0), nullptr);

  // Two records: (7, 300, "ab", [1, -2]) and (1, -1, "", []).
  ByteTableReader reader(Bytes({2, 0, 7, 0x2C, 0x01, 0, 0, 2, 0, 'a', 'b', 2, 0, 1, 0, 0xFE, 0xFF,
                                1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
  Zones::load(reader);
  ASSERT_EQ(Zones::getDataCount(), 2);
  EXPECT_EQ(Zones::getData(0)->level, 300);
  EXPECT_EQ(Zones::getData(0)->name, "ab");
  EXPECT_EQ(Zones::getData(0)->links, (std::vector<int16_t>{1, -2}));
  EXPECT_EQ(Zones::getData(1)->level, -1);
  EXPECT_EQ(Zones::getData(1)->name, "");
  EXPECT_EQ(Zones::getData(-1), nullptr);
  EXPECT_EQ(Zones::getData(2), nullptr);
  EXPECT_EQ(Zones::getIndex(Zones::getData(1)), 1);

  EXPECT_THROW(Zones::deleteData(2), System::ArgumentOutOfRangeException);
  ZoneRow* second = Zones::getData(1);
  // Deleting copies row pointers, not rows, so the second row keeps its address while its index
  // goes from 1 to 0.
  Zones::deleteData(0);
  EXPECT_EQ(Zones::getDataCount(), 1);
  EXPECT_EQ(Zones::getData(0), second);

  // The count says 2, but the bytes end after the second row's kind, so reading its level throws
  // once row 0 is already filled.
  ByteTableReader shortData(Bytes({2, 0, 7, 0x2C, 0x01, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_THROW(Zones::load(shortData), EndOfDataException);
  EXPECT_EQ(Zones::getDataCount(), 2);
  EXPECT_TRUE(Zones::getData(0));

  // These two bytes read as -1, which is refused before the count or the array is replaced.
  ByteTableReader negative(Bytes({0xFF, 0xFF}));
  EXPECT_ANY_THROW(Zones::load(negative));
  ByteTableReader empty(Bytes({0, 0}));
  Zones::load(empty);
  EXPECT_EQ(Zones::getDataCount(), 0);
  EXPECT_EQ(Zones::getIndex(second), -1);
  EXPECT_THROW(Zones::_load("NoSuchTable.bytes"), System::ArgumentException);
  Zones::unload();
}

}  // namespace
}  // namespace Harrowind::TQV
