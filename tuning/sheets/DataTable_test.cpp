/*
 * Drives the sheet store through its static look-ups and checks what comes back, against the
 * shipped sheets and against small texts fed in by a replacement reader. The store is a singleton
 * that reads every text when it is made and a sheet's rows only when they are wanted, so a case
 * must set its readers before anything touches the store. The fixture destroys the store before
 * and after each of its cases to keep that order possible. Two further groups need no store:
 * by-value look-up on a bare table, and the accessors of a lone tile row.
 */
#include "tuning/sheets/DataTable.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "tuning/sheets/Boosters.h"
#include "tuning/sheets/ComboMatchLogic.h"
#include "tuning/sheets/EventTable.h"
#include "tuning/sheets/KeyStrings.h"
#include "tuning/sheets/Objectives.h"
#include "tuning/sheets/ParticleEffects.h"
#include "tuning/sheets/PowerTileEffect.h"
#include "tuning/sheets/TileData.h"
#include "tuning/sheets/TileEffects.h"
#include "tuning/sheets/Tutorials.h"
#include "tuning/titledata/TuningResources.h"

namespace Harrowind::TQV {
namespace {

using MatchThree::EPowerTileEffectType;

// Each case gets a store of its own, loaded afresh on first use.
class DataTableTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override {
    // The readers are cleared before the store goes. One case installs a reader that refers to a
    // map local to its body, and that map is already gone by the time this runs.
    DataTable::SetSheetReader({});
    DataTable::SetSettingsReader({});
    Reset();
  }
  // Destroying the store is not enough: the static tile array is kept outside it and shares its
  // rows, so it would carry tiles from one case into the next.
  static void Reset() {
    Utilities::SingletonBase<DataTable>::Destroy();
    TileData::data.reset();
    TileData::dataCount = 0;
  }
  // The shipped sheets, some of them replaced by the given texts.
  static void Override(std::map<std::string, std::string> sheets) {
    // The map is moved into the reader, which then owns it for as long as it stays installed.
    // Names are matched whole, prefix and ".csv" included. A sheet given as an empty text is still
    // returned as a text, which is not the same as a missing sheet.
    DataTable::SetSheetReader([sheets = std::move(sheets)](const std::string& name) -> std::optional<std::string> {
      if (const auto it = sheets.find(name); it != sheets.end()) return it->second;
      return TuningResources::LoadText("Sheets/" + name);
    });
  }
};

TEST_F(DataTableTest, EveryShippedSheetLoads) {
  // Asking for the errors reads the rows of all sheets still waiting, so this one loop covers the
  // ten of them and reports each failure in its own words.
  for (const auto& error : DataTable::Instance().LoadErrors()) ADD_FAILURE() << error;
  EXPECT_TRUE(DataTable::GetTable<TileData::Data>());
  ASSERT_TRUE(DataTable::GetTable<Boosters::Data>());
  // Keys cannot repeat within a sheet, so this count ties the sheet to the enumeration: a new
  // booster kind needs its row, and a leftover row fails here.
  EXPECT_EQ(DataTable::GetTable<Boosters::Data>()->Count(), static_cast<size_t>(BoosterType::_Count));
  EXPECT_TRUE(DataTable::GetTable<Objectives::Data>());
  EXPECT_TRUE(DataTable::GetTable<PowerTileEffect::Data>());
  EXPECT_TRUE(DataTable::GetTable<ComboMatchLogic::Data>());
  EXPECT_TRUE(DataTable::GetTable<TileEffects::Data>());
  EXPECT_TRUE(DataTable::GetTable<ParticleEffects::Data>());
  EXPECT_TRUE(DataTable::GetTable<Tutorials::Data>());
  EXPECT_TRUE(DataTable::GetTable<EventTable::Data>());
  EXPECT_TRUE(DataTable::GetTable<KeyStrings::Data>());
}

TEST_F(DataTableTest, EveryBlockTypeHasItsTileRow) {
  for (const EBlockType type : System::Enum::GetValues<EBlockType>()) {
    if (type == EBlockType::Count) continue;
    // An enumeration with kept names is looked up by value first and by name text after that.
    // Comparing the row's own BlockType with the key then catches a row filed under the wrong
    // kind.
    const auto row = DataTable::Get<TileData::Data>(type);
    ASSERT_TRUE(row) << System::Enum::ToString(type);
    EXPECT_EQ(row->BlockType, type);
  }
  // Rows the board's rules lean on.
  const auto regular = DataTable::Get<TileData::Data>(EBlockType::RegularTile);
  // The row is used without a check of its own because the loop above has asserted one for every
  // kind, and a failed assertion there leaves the case before this line.
  EXPECT_TRUE(regular->IsColored() && regular->IsSwapType() && regular->IsCanBeShuffled() && regular->IsDestroyable());
  EXPECT_TRUE(regular->IsCanDamageNextTo());
  EXPECT_FALSE(regular->IsWallType());
  EXPECT_TRUE(DataTable::Get<TileData::Data>(EBlockType::CropCarrot)->IsLoop());
  EXPECT_EQ(DataTable::Get<TileData::Data>(EBlockType::Typewriter)->numberType(), ENumberType::Custom);
  EXPECT_EQ(DataTable::Get<TileData::Data>(EBlockType::FireHydrant)->company, EBlockType::WaterPipes);
  EXPECT_TRUE(DataTable::Get<TileData::Data>(EBlockType::WaterPipes)->IsPathType());
  EXPECT_TRUE(DataTable::Get<TileData::Data>(EBlockType::ChestBox)->IsBuried());
  EXPECT_TRUE(DataTable::Get<TileData::Data>(EBlockType::HoneyTile)->IsSpreadType());
  EXPECT_TRUE(DataTable::Get<TileData::Data>(EBlockType::ColorCrate)->IsColorBlock());
  EXPECT_TRUE(DataTable::Get<TileData::Data>(EBlockType::Nut)->IsWallType());
  EXPECT_FALSE(DataTable::Get<TileData::Data>(EBlockType::None)->IsWallType());
}

TEST_F(DataTableTest, EveryKeyedKindHasItsRow) {
  for (const auto type : System::Enum::GetValues<BoosterType>()) {
    if (type == BoosterType::_Count) continue;
    Boosters::Data row;
    // TryGet goes by the key's text, while the Get calls further down go by value first, so both
    // routes are exercised. The extra parentheses keep the comma between template arguments from
    // splitting the macro's arguments.
    EXPECT_TRUE((DataTable::TryGet<Boosters::Data>(type, row))) << System::Enum::ToString(type);
  }
  for (const auto type : System::Enum::GetValues<EUIObjectiveTypes>()) {
    Objectives::Data row;
    // Objectives are copied out, and Get would answer a missing row with a record of zeros that
    // looks like a real one. Only the result of TryGet tells the two apart.
    ASSERT_TRUE((DataTable::TryGet<Objectives::Data>(type, row))) << System::Enum::ToString(type);
    // These two kinds are let off because they need not name a block type; for any other kind,
    // None would mean an unfilled cell.
    if (type != EUIObjectiveTypes::None && type != EUIObjectiveTypes::Score) {
      EXPECT_NE(row.blockType, EBlockType::None) << System::Enum::ToString(type);
    }
  }
  for (const auto type : System::Enum::GetValues<EPowerTileEffectType>()) {
    if (type == EPowerTileEffectType::None || type == EPowerTileEffectType::Count) continue;
    PowerTileEffect::Data row;
    EXPECT_TRUE((DataTable::TryGet<PowerTileEffect::Data>(type, row))) << System::Enum::ToString(type);
  }
  for (const auto type : System::Enum::GetValues<ParticleEffectType>())
    EXPECT_TRUE(DataTable::Get<ParticleEffects::Data>(type)) << System::Enum::ToString(type);
  for (const auto type : System::Enum::GetValues<EventSystem::TQVEventType>())
    EXPECT_TRUE(DataTable::Get<EventTable::Data>(type)) << System::Enum::ToString(type);
  EXPECT_EQ(DataTable::Get<Boosters::Data>(BoosterType::Fizzlit).tileOptions,
            (std::vector<EBlockType>{EBlockType::PowerTileHorizontal, EBlockType::PowerTileVertical}));
  EXPECT_EQ(DataTable::Get<ParticleEffects::Data>(ParticleEffectType::ParticleEffect_TileDestroy_Red)->BaseColorType,
            EColorType::Red);
}

TEST_F(DataTableTest, PositionKeysAndMissingRows) {
  ComboMatchLogic::Data none;
  // Rows of this sheet are keyed by their position, counted from 1: "0" finds nothing and "1" is
  // the first row. A std::string and a plain literal both work as keys, since each converts to a
  // string view.
  EXPECT_FALSE((DataTable::TryGet<ComboMatchLogic::Data>(std::string("0"), none)));
  const auto first = DataTable::Get<ComboMatchLogic::Data>(std::string("1"));
  EXPECT_EQ(first.sourceType, EBlockType::PowerTileHorizontal);
  EXPECT_EQ(DataTable::Get<ComboMatchLogic::Data>("1").sourceType, EBlockType::PowerTileHorizontal);
  ComboMatchLogic::Data tenth;
  EXPECT_TRUE((DataTable::TryGet<ComboMatchLogic::Data>(std::string("10"), tenth)));
  EXPECT_TRUE(DataTable::Get<TileEffects::Data>(std::string("1")));

  // A value record missing from its sheet reads as zeros; a shared row as nothing.
  EXPECT_EQ(DataTable::Get<Objectives::Data>(static_cast<EUIObjectiveTypes>(500)).objectiveType, EUIObjectiveTypes::None);
  EXPECT_FALSE(DataTable::Get<TileData::Data>(EBlockType::Count));

  const auto icy = DataTable::Find<TileData::Data>([](const TileData::Data& r) { return r.BlockType == EBlockType::Ice; });
  // This compares pointers, not contents: a search by condition and a look-up by key must hand out
  // the very same shared row.
  EXPECT_EQ(icy, DataTable::Get<TileData::Data>(EBlockType::Ice));
  const auto walls = DataTable::Fetch<TileData::Data>([](const TileData::Data& r) { return r.IsWallType(); });
  EXPECT_FALSE(walls.empty());
  std::shared_ptr<const TileData::Data> firstWall;
  EXPECT_TRUE(DataTable::TryGet<TileData::Data>([](const TileData::Data& r) { return r.IsWallType(); }, firstWall));
  // Fetch and TryGet both walk in table order, so the first match of one is the front of the
  // other.
  EXPECT_EQ(firstWall, walls.front());
  const auto items = DataTable::FetchItems<TileData::Data>([](const TileData::Data& r) { return r.IsBuried(); });
  ASSERT_TRUE(items);
  // The shipped sheet has exactly one buried kind, the chest box checked earlier. Marking another
  // kind as buried means raising this number.
  EXPECT_EQ(items->ToList().size(), 1u);
}

TEST_F(DataTableTest, ASheetOfGarbageIsLeftOutWithItsError) {
  Override({{"TQV-DataSheets - TileData.csv", "aGVsbG8gd29ybGQ,Zm9v\nYmFy,YmF6\nc2hlZXQ,cm93\n"}});
  const auto& errors = DataTable::Instance().LoadErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("TQV-DataSheets - TileData.csv"), std::string::npos);
  EXPECT_NE(errors[0].find("no row could be read"), std::string::npos) << errors[0];
  EXPECT_FALSE(DataTable::GetTable<TileData::Data>());
}

// Each sheet's rows are read when its table is first asked for, from the text the store read when
// it was made: a sheet that changes afterwards is not seen, and the errors keep the sheets' order
// whichever sheet was looked at first.
TEST_F(DataTableTest, RowsReadOnFirstLookFromTheTextsReadAtTheStart) {
  std::map<std::string, std::string> sheets = {{"TQV-DataSheets - TileData.csv", "garbage,only\n"},
                                               {"TQV-DataSheets - KeyStrings.csv", "uid,value\na,1\n"}};
  // The map is captured by reference, unlike in Override, so later edits to it are what the reader
  // would return if it were asked again.
  DataTable::SetSheetReader([&sheets](const std::string& name) -> std::optional<std::string> {
    if (const auto it = sheets.find(name); it != sheets.end()) return it->second;
    return TuningResources::LoadText("Sheets/" + name);
  });
  // Making the store reads every text here. The edits that follow must stay unseen until a reload,
  // even for sheets whose rows nobody has looked at yet.
  DataTable::Instance();
  sheets["TQV-DataSheets - KeyStrings.csv"] = "uid,value\na,2\n";
  sheets["TQV-DataSheets - Boosters.csv"] = "nothing,here\n";
  EXPECT_EQ(DataTable::Get<KeyStrings::Data>(std::string("a"))->value, "1");
  EXPECT_FALSE(DataTable::GetTable<TileData::Data>());
  // The rows of this sheet are read only now, after its entry became garbage, yet they load
  // because the text kept from the start is used.
  EXPECT_TRUE(DataTable::GetTable<Boosters::Data>());
  sheets["TQV-DataSheets - KeyStrings.csv"] = "not,a sheet\n";
  EXPECT_EQ(DataTable::GetTable<KeyStrings::Data>()->Count(), 1u);
  // Read again on demand, every sheet from its present text, the errors in the sheets' order.
  EXPECT_FALSE(DataTable::Instance().LoadInGameDataSheets());
  const auto& errors = DataTable::Instance().LoadErrors();
  // KeyStrings was looked at first and Boosters last before the reload, but the errors come out by
  // loading position: TileData, Boosters, KeyStrings.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("TileData"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("Boosters"), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("KeyStrings"), std::string::npos) << errors[2];
}

TEST_F(DataTableTest, DuplicateKeyRejectsOnlyThatSheet) {
  Override({{"TQV-DataSheets - TileData.csv", "BlockType,Type,#note\nIce,3,first\nNut,2,x\nIce,3,again\n"}});
  const auto& errors = DataTable::Instance().LoadErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("TQV-DataSheets - TileData.csv"), std::string::npos);
  // Rows are counted from 1 after the header: Ice is row 1, Nut row 2, and the second Ice row 3,
  // which is the one named in the error.
  EXPECT_NE(errors[0].find("row 3"), std::string::npos);
  EXPECT_NE(errors[0].find("Ice"), std::string::npos);
  EXPECT_FALSE(DataTable::Instance().LoadInGameDataSheets());
  // The bad sheet has no table; every other sheet loaded.
  EXPECT_FALSE(DataTable::GetTable<TileData::Data>());
  // Without a table, FetchAll and FetchItems give nothing while Fetch gives an empty list, so only
  // the first two let a caller tell a failed sheet from one with no matches.
  EXPECT_FALSE(DataTable::FetchAll<TileData::Data>());
  EXPECT_TRUE(DataTable::Fetch<TileData::Data>([](const auto&) { return true; }).empty());
  EXPECT_FALSE(DataTable::FetchItems<TileData::Data>([](const auto&) { return true; }));
  EXPECT_TRUE(DataTable::GetTable<Boosters::Data>());
  EXPECT_TRUE(DataTable::GetTable<KeyStrings::Data>());
  EXPECT_TRUE(DataTable::Instance().LoadAllData());
}

TEST_F(DataTableTest, MissingSheetAndCommentsAndSettings) {
  // The text yields two rows: the comment line and the blank line are passed over, and the "#"
  // column is ignored, so the value comes from the third cell even where the second is empty, as
  // in "b,,2".
  Override({{"TQV-DataSheets - KeyStrings.csv", "uid,#skipped,value\n# a comment line\na,zzz,1\n\nb,,2\n"},
            {"TQV-DataSheets - Tutorials.csv", ""}});
  // The setting is joined to the particle row whose key equals its name. A row with no setting of
  // its name still loads, with its setting left empty, as the last check shows.
  DataTable::SetSettingsReader([] {
    auto setting = std::make_shared<PowerMoveEffectSetting>();
    setting->name = "ParticleEffect_TileFlash";
    setting->duringTime = 0.5f;
    return std::vector<std::shared_ptr<const PowerMoveEffectSetting>>{setting};
  });
  EXPECT_EQ(DataTable::Instance().LoadErrors().size(), 1u);  // the empty tutorial sheet
  EXPECT_EQ(DataTable::Get<KeyStrings::Data>(std::string("a"))->value, "1");
  EXPECT_EQ(DataTable::Get<KeyStrings::Data>(std::string("b"))->value, "2");
  EXPECT_EQ(DataTable::GetTable<KeyStrings::Data>()->Count(), 2u);
  const auto flash = DataTable::Get<ParticleEffects::Data>(ParticleEffectType::ParticleEffect_TileFlash);
  ASSERT_TRUE(flash && flash->setting);
  EXPECT_FLOAT_EQ(flash->setting->duringTime, 0.5f);
  EXPECT_FALSE(DataTable::Get<ParticleEffects::Data>(ParticleEffectType::ParticleEffect_Impact)->setting);
}

TEST_F(DataTableTest, UpdateTableMergesInPlace) {
  Override({{"TQV-DataSheets - KeyStrings.csv", "uid,value\na,1\nb,2\n"}});
  auto map = std::make_shared<SheetTable<KeyStrings::Data>>();
  map->Add("a", std::make_shared<const KeyStrings::Data>(KeyStrings::Data{"a", "new", ""}));
  map->Add("c", std::make_shared<const KeyStrings::Data>(KeyStrings::Data{"c", "3", ""}));
  // Nothing has looked at this sheet yet, so the merge has to read its rows first. Then "a" is
  // replaced at index 0, "b" stays at index 1 and "c" is added at index 2.
  DataTable::UpdateTable<KeyStrings::Data>(map);
  DataTable::UpdateTable<KeyStrings::Data>(nullptr);
  const auto& entries = DataTable::GetTable<KeyStrings::Data>()->Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].first, "a");
  EXPECT_EQ(entries[0].second->value, "new");
  EXPECT_EQ(entries[2].first, "c");
}

// A table first looked up while it had no rows, then merged in, answers with the merged rows; a
// row looked up by its enumeration value follows every later merge.
TEST_F(DataTableTest, LookUpsFollowTheMerges) {
  Override({{"TQV-DataSheets - ParticleEffects.csv", "garbage,only\n"}});
  using PE = ParticleEffectType;
  // The store remembers this absence by type. The first merge must drop that memory, or the
  // look-ups after it would go on finding no table.
  EXPECT_FALSE(DataTable::GetTable<ParticleEffects::Data>());
  EXPECT_FALSE(DataTable::Get<ParticleEffects::Data>(PE::ParticleEffect_Impact));
  // Each call builds a one-row table. The first becomes the store's table, since the garbage sheet
  // left none; later ones are merged into it row by row.
  const auto merge = [](std::string key, int32_t points) {
    auto map = std::make_shared<SheetTable<ParticleEffects::Data>>();
    auto row = std::make_shared<ParticleEffects::Data>();
    row->PowerTileChargePoints = points;
    map->Add(std::move(key), std::move(row));
    DataTable::UpdateTable<ParticleEffects::Data>(map);
  };
  merge("ParticleEffect_Impact", 1);
  ASSERT_TRUE(DataTable::Get<ParticleEffects::Data>(PE::ParticleEffect_Impact));
  EXPECT_EQ(DataTable::Get<ParticleEffects::Data>(PE::ParticleEffect_Impact)->PowerTileChargePoints, 1);
  // Asked before its row exists, so that an absence remembered for this value would show up once
  // the next merge adds the row.
  EXPECT_FALSE(DataTable::Get<ParticleEffects::Data>(PE::ParticleEffect_TNT));
  merge("ParticleEffect_TNT", 2);
  merge("ParticleEffect_Impact", 3);
  ASSERT_TRUE(DataTable::Get<ParticleEffects::Data>(PE::ParticleEffect_TNT));
  EXPECT_EQ(DataTable::Get<ParticleEffects::Data>(PE::ParticleEffect_TNT)->PowerTileChargePoints, 2);
  EXPECT_EQ(DataTable::Get<ParticleEffects::Data>(PE::ParticleEffect_Impact)->PowerTileChargePoints, 3);
}

// The values leave a gap at 3 and 4, so a value can lie inside the range and still have no name.
enum class Fruit { Apple = 0, Pear = 1, Fig = 2, Plum = 5 };

// By value, a table gives the row of the value's first name, an empty row when that name has no
// row, and leaves to the caller what it cannot tell: values without a name and names spread too wide.
TEST(SheetTableByValue, FindsTheRowOfTheValuesFirstName) {
  // Pear has two names, and only the first counts. The table below holds a row for "PearToo" but
  // none for "Pear", so value 1 gives an empty row and not "alias".
  const auto names = System::EnumTable::Of<Fruit>(
      {{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}, {Fruit::Pear, "PearToo"}, {Fruit::Fig, "Fig"}, {Fruit::Plum, "Plum"}});
  SheetTable<std::string> table;
  const auto add = [&](const std::string& key, const std::string& text) { table.Set(key, std::make_shared<const std::string>(text)); };
  add("Apple", "apple");
  add("PearToo", "alias");
  add("Plum", "plum");
  // nullptr: not told; "" : an empty row; otherwise the row's text.
  const auto at = [&](int64_t value) -> std::optional<std::string> {
    const auto* row = table.FindByValue(names, value);
    if (!row) return std::nullopt;
    // Two levels are told apart: a null pointer means the table cannot answer, while a pointer to
    // an empty shared row means the name is known but has no row.
    return *row ? **row : std::string();
  };
  // Values 1 and 2 have names without rows; 3 falls in the gap, -1 and 6 lie just outside the
  // named range, and 1000 far outside it.
  const std::vector<std::pair<int64_t, std::optional<std::string>>> cases = {
      {0, "apple"}, {1, ""}, {2, ""}, {5, "plum"}, {3, std::nullopt}, {-1, std::nullopt}, {6, std::nullopt}, {1000, std::nullopt}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(at(value), expected) << value;

  add("Pear", "pear");       // a new row fills its name
  add("Apple", "apple two");  // a replaced row is the one found
  EXPECT_EQ(at(1), "pear");
  EXPECT_EQ(at(0), "apple two");

  const auto wide = System::EnumTable::Of<Fruit>({{Fruit::Apple, "Apple"}, {static_cast<Fruit>(1 << 20), "Plum"}});
  // The names span 0 to 1048576, so even value 0 is left to the caller, although "Apple" has a
  // row.
  EXPECT_EQ(table.FindByValue(wide, 0), nullptr);
  EXPECT_EQ(table.FindByValue(wide, 1 << 20), nullptr);
  // One table was asked with two sets of names. Its answers must follow the set passed in: Plum is
  // 5 here and was 1048576 in the wide set.
  EXPECT_EQ(at(5), "plum") << "back to the first names";
}

TEST_F(DataTableTest, EventParamsSplitKeepingEmptyParts) {
  EventTable::Data row;
  // An empty Param gives nothing at all, not a list holding one empty text.
  EXPECT_FALSE(row.Params());
  row.Param = "5:a||7:b";
  EXPECT_EQ(row.Params(), (std::vector<std::string>{"5:a", "", "7:b"}));
}

TEST(TileData, StaticTable) {
  // This case has no fixture, so it clears the store and the static array itself; the checks that
  // follow need the array empty until loadEx is called.
  Utilities::SingletonBase<DataTable>::Destroy();
  TileData::data.reset();
  TileData::dataCount = 0;
  EXPECT_EQ(TileData::getDataCount(), 0);
  EXPECT_EQ(TileData::getData(0), nullptr);

  TileData::loadEx();
  const int32_t count = TileData::getDataCount();
  ASSERT_GT(count, 90);
  // Valid indexes run from 0 to count - 1, and both neighbours of that range answer with null.
  EXPECT_EQ(TileData::getData(-1), nullptr);
  EXPECT_EQ(TileData::getData(count), nullptr);
  const TileData::Data* ice = TileData::getData(static_cast<int32_t>(EBlockType::Ice));
  ASSERT_TRUE(ice);
  EXPECT_EQ(ice->getIndex(), static_cast<int32_t>(EBlockType::Ice));
  // The array shares the store's rows; loading again keeps them.
  EXPECT_EQ(ice, DataTable::Get<TileData::Data>(EBlockType::Ice).get());
  TileData::loadEx();
  EXPECT_EQ(TileData::getDataCount(), count);
  EXPECT_EQ(TileData::getData(static_cast<int32_t>(EBlockType::Ice)), ice);
  TileData::Data stray;
  // A row that was never placed in the array reports -1 as its index.
  EXPECT_EQ(stray.getIndex(), -1);
  Utilities::SingletonBase<DataTable>::Destroy();
}

TEST(TileData, Accessors) {
  TileData::Data row;
  row.BlockType = EBlockType::None;
  row.canFalling = 0;
  EXPECT_FALSE(row.IsWallType());
  row.Numbered = 258;
  EXPECT_TRUE(row.IsNumbered());
  // The number type keeps only the low byte of Numbered: 258 is 256 + 2 and gives the type valued
  // 2, while -1 gives 255. IsNumbered looks at the whole number, so -1 does not count as numbered.
  EXPECT_EQ(row.numberType(), ENumberType::Unchangeable);
  row.Numbered = -1;
  EXPECT_FALSE(row.IsNumbered());
  EXPECT_EQ(static_cast<int>(row.numberType()), 255);
  row.blockDamage = 2;
  EXPECT_TRUE(row.IsShieldPowerUpsDamage());
  EXPECT_FALSE(row.IsShieldNormalDamage());
  row.hittable = 2;
  row.destroyable = 2;
  // The same value 2 counts as hittable but not as destroyable, so the two accessors cannot share
  // one test.
  EXPECT_TRUE(row.IsHittable());
  EXPECT_FALSE(row.IsDestroyable());
  EXPECT_EQ(row.LimitNumber(), 0);
}

}  // namespace
}  // namespace Harrowind::TQV
