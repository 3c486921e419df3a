/*
 * Pins down how CSV sheets are split into cells, matched to record fields, converted and written
 * back, in both the table form and the key/value form. The record types come first and are the
 * targets of the loads. A bad single cell is reported in the engine log while the load goes on, so
 * LogLines captures that log for counting; a bad enumeration array raises an exception instead.
 * The fixture registers the array converters that loading needs, and the two tests that only split
 * lines run without it.
 */
#include "foundation/data/CsvUtil.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace CsvTestTypes {

// The tests rely on the members counting from 0: the cell "1" reads as Ice, "2" as Rubble, and
// "Ice, Rubble" combines 1 and 2 into 3.
DW_ENUM(EBlock, int32_t, None, Ice, Rubble)

struct Row {
  // The initial values of id and amount differ from what a refused cell leaves. After a load, 0
  // means the cell did not convert and -1 means the line had no such cell.
  int32_t id = -1;
  std::string name = "unset";
  int32_t amount = -1;
  std::string note;
  static constexpr auto Schema = System::Record<Row>(System::Field("id", &Row::id), System::Field("name", &Row::name),
                                                     System::Field("amount", &Row::amount), System::Field("note", &Row::note));
};

struct Typed {
  uint8_t small = 0;
  int16_t mid = 0;
  float ratio = 0;
  bool flag = false;
  // Starts at a member other than None, so that a refused cell, which sets None, can be told from
  // a field that was not touched.
  EBlock block = EBlock::Rubble;
  // Not empty at the start, because an empty cell must clear the list while a line that ends
  // before this column must leave {9} in place.
  std::vector<int32_t> tiles{9};
  std::vector<float> weights;
  std::vector<std::string> words;
  std::vector<EBlock> blocks;
  static constexpr auto Schema = System::Record<Typed>(
      System::Field("small", &Typed::small), System::Field("mid", &Typed::mid), System::Field("ratio", &Typed::ratio),
      System::Field("flag", &Typed::flag), System::Field("block", &Typed::block), System::Field("tiles", &Typed::tiles),
      System::Field("weights", &Typed::weights), System::Field("words", &Typed::words), System::Field("blocks", &Typed::blocks));
};

struct SavedVariable {
  std::string uid;
  std::string valueString;
  static constexpr auto Schema = System::Record<SavedVariable>(System::Field("uid", &SavedVariable::uid),
                                                               System::Field("valueString", &SavedVariable::valueString));
  // Lets the round-trip tests compare whole vectors of records in one expectation.
  bool operator==(const SavedVariable&) const = default;
  // GoogleTest finds this through the argument's namespace and prints both texts when a comparison
  // fails.
  friend void PrintTo(const SavedVariable& v, std::ostream* os) { *os << "{" << v.uid << "|" << v.valueString << "}"; }
};

}  // namespace CsvTestTypes

namespace {

using namespace CsvTestTypes;
using Harrowind::Utilities::CSVHelper;
using Harrowind::Utilities::CsvUtil;

// Collects warnings and errors that reach the engine log while it lives.
class LogLines {
 public:
  LogLines() {
    Engine::Debug::SetConsoleOutput(false);
    // The subscriber keeps a pointer to this object, so the object must stay where it is until the
    // destructor removes the subscription. Every log type other than Warning lands in errors, so
    // the error counts below also cover plain messages.
    token_ = Engine::Application::logMessageReceived.Add(
        [this](const std::string& m, const std::string&, Engine::LogType t) { (t == Engine::LogType::Warning ? warnings : errors).push_back(m); });
  }
  ~LogLines() {
    Engine::Application::logMessageReceived.Remove(token_);
    Engine::Debug::SetConsoleOutput(true);
  }
  std::vector<std::string> warnings, errors;

 private:
  uint64_t token_;
};

// Runs the registration before each test. Registering a type again replaces its entry, so the
// repetition does no harm, and no test depends on another having run first.
class CsvUtilTest : public ::testing::Test {
 protected:
  void SetUp() override { Harrowind::TQV::CustomArrayTypeDescriptorProviderHelper::AddProviders<EBlock>(); }
};

TEST(CSVHelper, SplitsRecordLines) {
  // Three rules are easy to miss here: a trailing comma adds no empty cell, a quote inside a cell
  // still shields a comma but stays in the text, and an unquoted line feed ends the record.
  const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
      {"a,,b", {"a", "", "b"}},
      {",a", {"", "a"}},
      {"a,", {"a"}},
      {"", {}},
      {"\"x,y\",z", {"x,y", "z"}},
      {"a\"b,c\",d", {"a\"b,c\"", "d"}},
      {"\"\",x", {"", "x"}},
      {"a, b ,c", {"a", " b ", "c"}},
      {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {"a\nb", {"a"}},
      {"\"two\nlines\",x", {"two\nlines", "x"}},
  };
  for (const auto& [line, cells] : cases) EXPECT_EQ(static_cast<std::vector<std::string>>(CSVHelper::Create(line)), cells) << line;
}

TEST(CsvUtil, HeaderCells) {
  EXPECT_EQ(CsvUtil::EnumerateCsvLine("a,,b,"), (std::vector<std::string>{"a", "", "b"}));
  // Header cells are split by other rules than record lines: a closing quote ends the cell even
  // without a comma, and an empty quoted cell keeps its two quotes.
  EXPECT_EQ(CsvUtil::EnumerateCsvLine("\"a\"b,c"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(CsvUtil::EnumerateCsvLine("\"\",x"), (std::vector<std::string>{"\"\"", "x"}));
  // Names are trimmed, and a name starting with # is left out but still uses up its position, so
  // amount maps to 3 and not 2.
  const auto map = CsvUtil::ParseHeader("id, name ,#note,amount");
  EXPECT_EQ(map, (Harrowind::Utilities::CsvColumnMap{{"id", 0}, {"name", 1}, {"amount", 3}}));
  // For a repeated name the last position replaces the earlier one.
  EXPECT_EQ(CsvUtil::ParseHeader("a,b,a"), (Harrowind::Utilities::CsvColumnMap{{"a", 2}, {"b", 1}}));
}

TEST_F(CsvUtilTest, TableForm) {
  LogLines log;
  // The byte order mark must not become part of the first column name, or id would stay unmapped.
  // Of the six lines after the header, the one starting with # and the empty one give no record; a
  // space before the # is enough to make a line data.
  const auto rows = CsvUtil::LoadObjectsFromText<Row>(
      "\xEF\xBB\xBFid, name ,#note,amount\r\n3,Red,x,7\r\n#5,skipped\n #6,read\n4, Blue\n\nq,r,s,t\n", false);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].id, 3);
  EXPECT_EQ(rows[0].name, "Red");
  EXPECT_EQ(rows[0].amount, 7);
  EXPECT_EQ(rows[0].note, "");  // the disabled column is not mapped
  EXPECT_EQ(rows[1].name, "read");
  EXPECT_EQ(rows[1].id, 0);  // " #6" does not convert: error line, default
  EXPECT_EQ(rows[2].id, 4);
  EXPECT_EQ(rows[2].name, " Blue");
  EXPECT_EQ(rows[2].amount, -1);  // short line keeps the constructor value
  EXPECT_EQ(rows[3].id, 0);
  EXPECT_TRUE(log.warnings.empty());
  EXPECT_EQ(log.errors.size(), 3u);  // " #6", "q" and "s"
  EXPECT_THROW(CsvUtil::LoadObjectsFromText<Row>("", false), System::FormatException);
}

TEST_F(CsvUtilTest, StrictWarnsPerMissingColumn) {
  LogLines log;
  const auto rows = CsvUtil::LoadObjectsFromText<Row>("id,name,amount\n\n1\nx,y,z\n", true);
  ASSERT_EQ(rows.size(), 2u);
  // One warning is due for each mapped column without a cell: three for the empty line and two for
  // the line "1". The empty line is reported in strict mode but still gives no record.
  EXPECT_EQ(log.warnings.size(), 5u);
  EXPECT_EQ(log.warnings[0], "CsvUtil: error parsing line '': not enough fields");
  EXPECT_EQ(log.warnings[3], "CsvUtil: error parsing line '1': not enough fields");
  // Cells only under unmatched columns give no record.
  EXPECT_TRUE(CsvUtil::LoadObjectsFromText<Row>("other,id2\n1,2\n", true).empty());
  // Two header cells differing in case fill one field; the right one wins.
  EXPECT_EQ(CsvUtil::LoadObjectsFromText<Row>("Amount,amount\n1,2\n").at(0).amount, 2);
}

TEST_F(CsvUtilTest, CellConversions) {
  LogLines log;
  const auto rows = CsvUtil::LoadObjectsFromText<Typed>(
      "small,mid,ratio,flag,block,tiles[],weights[],words[],blocks[]\n"
      "255, -7 ,1.5e1,TRUE,ice,1||3,0.5|x,a||b,Ice|Rubble\n"
      "256,,,,Purple,,,,1\n"
      "1,2,3,4,5\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].small, 255);
  EXPECT_EQ(rows[0].mid, -7);
  EXPECT_EQ(rows[0].ratio, 15.0f);
  EXPECT_TRUE(rows[0].flag);
  EXPECT_EQ(rows[0].block, EBlock::Ice);
  // Bad or empty number elements become 0 without a log entry, unlike a bad single number; the
  // error count further down would otherwise be higher.
  EXPECT_EQ(rows[0].tiles, (std::vector<int32_t>{1, 0, 3}));
  EXPECT_EQ(rows[0].weights, (std::vector<float>{0.5f, 0.0f}));
  EXPECT_EQ(rows[0].words, (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(rows[0].blocks, (std::vector<EBlock>{EBlock::Ice, EBlock::Rubble}));
  EXPECT_EQ(rows[1].small, 0);               // does not fit: error line, default
  EXPECT_EQ(rows[1].block, EBlock::None);    // no member: error line, zero member
  EXPECT_TRUE(rows[1].tiles.empty());        // empty array cell
  // Enumeration arrays take numbers as well as exact names, so "1" gives Ice.
  EXPECT_EQ(rows[1].blocks, (std::vector<EBlock>{EBlock::Ice}));
  EXPECT_EQ(rows[2].tiles, (std::vector<int32_t>{9}));  // header without [] maps no array
  EXPECT_EQ(log.errors.size(), 3u);  // 256, Purple and the flag 4; the block 5 reads as a number
  // In turn: an empty element between the bars, an empty element between the space and the bar, a
  // name in the wrong case, and an empty cell. The last is written as two quotes because a blank
  // line would be skipped before any conversion.
  for (const char* bad : {"Ice||Rubble", "Ice |Rubble", "ice|Rubble", ""}) {
    EXPECT_THROW(CsvUtil::LoadObjectsFromText<Typed>(std::string("blocks[]\n") + (*bad ? bad : "\"\"") + "\n"), System::FormatException)
        << bad;
  }
  EXPECT_EQ(CsvUtil::GetTfromString<int32_t>(" 12 "), 12);
  // Asked for directly, an empty text raises, whereas the empty number cells in the second row
  // above are not even logged.
  EXPECT_THROW(CsvUtil::GetTfromString<int32_t>(""), System::FormatException);
  EXPECT_EQ(CsvUtil::GetTfromString<std::vector<int32_t>>("4|5"), (std::vector<int32_t>{4, 5}));
}

TEST_F(CsvUtilTest, AnEnumerationCellNamesItsMemberInAnyCaseOrReadsAsTheEnumerationReadsIt) {
  LogLines log;
  const struct {
    const char* cell;
    EBlock read;
  } cases[] = {{"Ice", EBlock::Ice},          {"ICE", EBlock::Ice},   {"rUBBLE", EBlock::Rubble},
               {" rubble ", EBlock::Rubble}, {"2", EBlock::Rubble}, {"\"Ice, Rubble\"", static_cast<EBlock>(3)},
               {"Ic", EBlock::None},         {"Ice2", EBlock::None}};
  for (const auto& c : cases) {
    const auto rows = CsvUtil::LoadObjectsFromText<Typed>(std::string("small,block\n1,") + c.cell + "\n");
    ASSERT_EQ(rows.size(), 1u) << c.cell;
    EXPECT_EQ(rows[0].block, c.read) << c.cell;
  }
  EXPECT_EQ(log.errors.size(), 2u);  // "Ic" and "Ice2" name no member
}

TEST_F(CsvUtilTest, WrittenSheetsReadBackUnchanged) {
  // Each value holds something the writer has to protect: separators, quotes, all three kinds of
  // line break, outer spaces, or a leading # that would turn the line into a comment.
  const std::vector<SavedVariable> vars = {
      {"plain", "value"},       {"comma", "a,b"},         {"semi", "a;b"},
      {"quote", "say \"hi\""},  {"lone", "\""},           {"lines", "one\ntwo\r\nthree\rfour"},
      {"empty", ""},            {"#hash", " spaced ,\" "}, {"tricky", "\",\"\n\"\""},
  };
  std::ostringstream out;
  CsvUtil::SaveObjects(vars, out);
  // The 39 characters are the header line (16), the first record (12) and the second record
  // without its line feed (11).
  EXPECT_EQ(out.str().substr(0, 39), "uid,valueString\nplain,value\ncomma,\"a,b\"");
  EXPECT_NE(out.str().back(), '\n');
  EXPECT_EQ(CsvUtil::LoadObjectsFromText<SavedVariable>(out.str(), true), vars);
  std::istringstream in(out.str());
  EXPECT_EQ(CsvUtil::LoadObjects<SavedVariable>(in, true), vars);
  EXPECT_EQ(CsvUtil::LoadObjectsFromResource<SavedVariable>(out.str(), true), vars);

  const auto dir = std::filesystem::temp_directory_path() / ("csvutil_" + std::to_string(::getpid()));
  // The directory is not created here, so saving has to create it. The process id in its name
  // keeps parallel runs apart.
  const std::string file = (dir / "tutorialSteps.txt").string();
  CsvUtil::SaveObjects(vars, file);
  EXPECT_EQ(CsvUtil::LoadObjects<SavedVariable>(file, true), vars);
  std::ostringstream header;
  CsvUtil::SaveObjects(std::vector<SavedVariable>{}, header);
  // With no records the header keeps its line feed, while a sheet with records ends without one.
  EXPECT_EQ(header.str(), "uid,valueString\n");
  std::filesystem::remove_all(dir);
  EXPECT_THROW(CsvUtil::LoadObjects<SavedVariable>(file, true), std::runtime_error);
}

TEST_F(CsvUtilTest, KeyValueForm) {
  LogLines log;
  Row row;
  // Keys are trimmed and matched in any case, cells after the second are dropped, and an unknown
  // key passes without a warning. Only the line with a single cell is reported.
  CsvUtil::LoadObjectFromText("# comment\n! also\n id ,5\nNAME,\"a,b\",ignored\nlonely\nunknown,1\n", row);
  EXPECT_EQ(row.id, 5);
  EXPECT_EQ(row.name, "a,b");
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_EQ(log.warnings[0], "CsvUtil: ignoring line 'lonely': not enough fields");
  row.note = "x\ny";
  std::ostringstream out;
  CsvUtil::SaveObject(row, out);
  EXPECT_EQ(out.str(), "id,5\nname,\"a,b\"\namount,-1\nnote,\"x\ny\"");
  row.note.clear();
  Row back;
  CsvUtil::LoadObjectFromText(out.str(), back);
  EXPECT_EQ(back.note, "x\ny");
  std::ostringstream emptyOut;
  CsvUtil::SaveObject(row, emptyOut);
  back.note = "stale";
  // The empty value must be written so that it still splits into two cells. A bare "note," would
  // give one cell, be ignored as too short and leave "stale" in place.
  CsvUtil::LoadObjectFromText(emptyOut.str(), back);
  EXPECT_EQ(back.note, "");
}

}  // namespace
