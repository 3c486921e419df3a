// The value names of the board's enumerations.
#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/EUIObjectiveTypes.h"

// The parameter has no name because its value is not used; its type alone selects the overload.
// The other functions here follow the same pattern, one for each enumeration, so supporting
// another enumeration means adding another overload.
const ::System::EnumTable& DwEnumTable(EBlockType) {
  // Each row pairs a value with its text, so the rows need not follow the numeric order. The
  // compiler does not compare the list with the enumeration, and a new block type left out here
  // still builds but has no name. The catalogue and the level designer's JSON hold block types as
  // such strings, so changing a text makes existing data fall back to None. There are 94 rows
  // before Count, the same as PuzzleBlockSettings::BlockSettingsRoom. Count has a name too, so the
  // text "Count" is read as a value and does not give the fallback.
  static const ::System::EnumTable table = ::System::EnumTable::Of<EBlockType>({
      {EBlockType::None, "None"},
      {EBlockType::RegularTile, "RegularTile"},
      {EBlockType::PowerTileHorizontal, "PowerTileHorizontal"},
      {EBlockType::PowerTileVertical, "PowerTileVertical"},
      {EBlockType::PowerTileGiftbox, "PowerTileGiftbox"},
      {EBlockType::PowerTileGiftboxDelay, "PowerTileGiftboxDelay"},
      {EBlockType::PowerTileSpellbook, "PowerTileSpellbook"},
      {EBlockType::PowerTileSpellbookDelay, "PowerTileSpellbookDelay"},
      {EBlockType::PuzzleItem, "PuzzleItem"},
      {EBlockType::HourGlass, "HourGlass"},
      {EBlockType::Flytrap, "Flytrap"},
      {EBlockType::CropBlueberry, "CropBlueberry"},
      {EBlockType::CropStrawberry, "CropStrawberry"},
      {EBlockType::CropCarrot, "CropCarrot"},
      {EBlockType::CropPotato, "CropPotato"},
      {EBlockType::Flowers, "Flowers"},
      {EBlockType::Basket, "Basket"},
      {EBlockType::Rubble, "Rubble"},
      {EBlockType::Ice, "Ice"},
      {EBlockType::Whirlpool, "Whirlpool"},
      {EBlockType::Flood, "Flood"},
      {EBlockType::Ants, "Ants"},
      {EBlockType::Firework, "Firework"},
      {EBlockType::TNT, "TNT"},
      {EBlockType::Hammer, "Hammer"},
      {EBlockType::PowerTileHomingBomb, "PowerTileHomingBomb"},
      {EBlockType::PowerTileSmallBomb, "PowerTileSmallBomb"},
      {EBlockType::PowerTileBigBomb, "PowerTileBigBomb"},
      {EBlockType::PowerTileRainbowBomb, "PowerTileRainbowBomb"},
      {EBlockType::BossAttack, "BossAttack"},
      {EBlockType::Nut, "Nut"},
      {EBlockType::Pie, "Pie"},
      {EBlockType::Typewriter, "Typewriter"},
      {EBlockType::Cupcake, "Cupcake"},
      {EBlockType::Statue, "Statue"},
      {EBlockType::Ladybug, "Ladybug"},
      {EBlockType::RedRubble, "RedRubble"},
      {EBlockType::Invisible, "Invisible"},
      {EBlockType::StoneTile, "StoneTile"},
      {EBlockType::Lock, "Lock"},
      {EBlockType::StoneDiamond, "StoneDiamond"},
      {EBlockType::OrrelleMirror, "OrrelleMirror"},
      {EBlockType::Coin, "Coin"},
      {EBlockType::LazySusan, "LazySusan"},
      {EBlockType::BullseyeTarget, "BullseyeTarget"},
      {EBlockType::LazyBedFrame, "LazyBedFrame"},
      {EBlockType::LazyBedSlot, "LazyBedSlot"},
      {EBlockType::WoodPlaner, "WoodPlaner"},
      {EBlockType::WoodPieces, "WoodPieces"},
      {EBlockType::HoneyComb, "HoneyComb"},
      {EBlockType::HoneyTile, "HoneyTile"},
      {EBlockType::Fence, "Fence"},
      {EBlockType::Clouds, "Clouds"},
      {EBlockType::FizzlitGiftBox, "FizzlitGiftBox"},
      {EBlockType::FizzlitGiftItem, "FizzlitGiftItem"},
      {EBlockType::SandTile, "SandTile"},
      {EBlockType::ChestBox, "ChestBox"},
      {EBlockType::Trumpet, "Trumpet"},
      {EBlockType::MusicalNote, "MusicalNote"},
      {EBlockType::Shelf, "Shelf"},
      {EBlockType::LoveLetter, "LoveLetter"},
      {EBlockType::Grasshopper, "Grasshopper"},
      {EBlockType::Wheat, "Wheat"},
      {EBlockType::MetalForge, "MetalForge"},
      {EBlockType::MetalSheet, "MetalSheet"},
      {EBlockType::MysteryFlower, "MysteryFlower"},
      {EBlockType::Clamshell, "Clamshell"},
      {EBlockType::Beehive, "Beehive"},
      {EBlockType::Bees, "Bees"},
      {EBlockType::TeslaCoil, "TeslaCoil"},
      {EBlockType::WaterPipes, "WaterPipes"},
      {EBlockType::FireHydrant, "FireHydrant"},
      {EBlockType::FireSpot, "FireSpot"},
      {EBlockType::CloudFace, "CloudFace"},
      {EBlockType::Glowbug, "Glowbug"},
      {EBlockType::DummyTile, "DummyTile"},
      {EBlockType::MagicalPalette, "MagicalPalette"},
      {EBlockType::MagicalPaletteSlot, "MagicalPaletteSlot"},
      {EBlockType::ColorCrateBlue, "ColorCrateBlue"},
      {EBlockType::ColorCrateWhite, "ColorCrateWhite"},
      {EBlockType::ColorCrateGreen, "ColorCrateGreen"},
      {EBlockType::ColorCratePurple, "ColorCratePurple"},
      {EBlockType::ColorCrateYellow, "ColorCrateYellow"},
      {EBlockType::ColorCrateRed, "ColorCrateRed"},
      {EBlockType::ColorCrate, "ColorCrate"},
      {EBlockType::LifeStone, "LifeStone"},
      {EBlockType::ChocolatePie, "ChocolatePie"},
      {EBlockType::Logcar, "Logcar"},
      {EBlockType::LogcarRed, "LogcarRed"},
      {EBlockType::LogcarBlue, "LogcarBlue"},
      {EBlockType::LogcarGreen, "LogcarGreen"},
      {EBlockType::LogcarWhite, "LogcarWhite"},
      {EBlockType::LogcarYellow, "LogcarYellow"},
      {EBlockType::LogcarPurple, "LogcarPurple"},
      {EBlockType::Count, "Count"},
  });
  // The table is a function-local static: it is built on the first call, once even if threads meet
  // there, and the reference stays valid until the program ends.
  return table;
}

// Separate from the tag table although both contain names such as "Blue" and "Red". The
// enumeration asked for decides which value the text becomes, so "Blue" in a chunk's color field
// is an EColorType and in its tagType field an ETagType.
const ::System::EnumTable& DwEnumTable(EColorType) {
  // None comes after the real colours here, not first as in ConfigData::colorTypes, so a position
  // in one list must not be used in the other. Eight names precede Count, and ConfigData::Build
  // lists those same eight. A sprite list laid out by colour therefore has eight places, with Blue
  // at 0, Red at 3 and None at 7.
  static const ::System::EnumTable table = ::System::EnumTable::Of<EColorType>({
      {EColorType::Blue, "Blue"},
      {EColorType::Green, "Green"},
      {EColorType::Purple, "Purple"},
      {EColorType::Red, "Red"},
      {EColorType::White, "White"},
      {EColorType::Yellow, "Yellow"},
      {EColorType::Gem, "Gem"},
      {EColorType::None, "None"},
      {EColorType::Count, "Count"},
  });
  return table;
}

// Upward, Rightward and Downward come first, so the writer uses those names.
const ::System::EnumTable& DwEnumTable(ETagType) {
  // Some names share a value, which makes the row order matter in this table. Moving a Rotate_ row
  // above the direction with the same value would change the name that is written. Nine names
  // stand before Count, from None to Downward, as many as PuzzleBlockSettings::TagSpritesRoom has
  // slots; Horizontal is the third and takes tag sprite 2.
  static const ::System::EnumTable table = ::System::EnumTable::Of<ETagType>({
      {ETagType::None, "None"},
      {ETagType::Vertical, "Vertical"},
      {ETagType::Horizontal, "Horizontal"},
      {ETagType::AllDirection, "AllDirection"},
      {ETagType::Reverse, "Reverse"},
      {ETagType::Leftward, "Leftward"},
      {ETagType::Upward, "Upward"},
      {ETagType::Rightward, "Rightward"},
      {ETagType::Downward, "Downward"},
      {ETagType::Count, "Count"},
      {ETagType::Blue, "Blue"},
      {ETagType::Green, "Green"},
      {ETagType::Purple, "Purple"},
      {ETagType::Red, "Red"},
      {ETagType::White, "White"},
      {ETagType::Yellow, "Yellow"},
      {ETagType::Rotate_270, "Rotate_270"},
      {ETagType::Rotate_180, "Rotate_180"},
      {ETagType::Rotate_90, "Rotate_90"},
  });
  return table;
}

// Names the first of a piece's four extra bytes, which PuzzleBlockSettings::GetSprite casts to
// this type without a check. A byte can therefore hold a number that has no row here.
const ::System::EnumTable& DwEnumTable(EExtraType) {
  // "SubBlock" is the text that matters to the level designer's data: a tile whose exType reads so
  // is put in the sub-block list by LevelDesignerSetting::Initial. A misspelt exType becomes None
  // there, and the tile is left out of that list without a message.
  static const ::System::EnumTable table = ::System::EnumTable::Of<EExtraType>({
      {EExtraType::None, "None"},
      {EExtraType::ShortType, "ShortType"},
      {EExtraType::SubBlock, "SubBlock"},
      {EExtraType::PathId, "PathId"},
  });
  return table;
}

// Names the third extra byte, the partner of EExtraType in the first. Both tables have a "None",
// but they are separate types, and a text read for one says nothing about the other.
const ::System::EnumTable& DwEnumTable(EExtraValue) {
  // With CustomShape in the third byte, the fourth is the position in the block's extra sprites.
  // Type PathId with shape 2 gives the third extra sprite.
  static const ::System::EnumTable table = ::System::EnumTable::Of<EExtraValue>({
      {EExtraValue::None, "None"},
      {EExtraValue::CustomShape, "CustomShape"},
  });
  return table;
}

// Unlike most tables here, this one has no None, so code reading a grid kind from text has to
// choose its own answer for a name that does not parse.
const ::System::EnumTable& DwEnumTable(EGridType) {
  // The four names before Count match the four slots of PuzzleBlockSettings::GridSpritesRoom. A
  // further grid kind would call for another sprite slot as well as another row.
  static const ::System::EnumTable table = ::System::EnumTable::Of<EGridType>({
      {EGridType::Wall, "Wall"},
      {EGridType::Spawner, "Spawner"},
      {EGridType::Gap, "Gap"},
      {EGridType::Exit, "Exit"},
      {EGridType::Count, "Count"},
  });
  return table;
}

// Objective names form a set of their own and cannot be derived from block type names. The block
// is "Ladybug" and the objective "LadyBug"; the block "PowerTileHomingBomb" has "HomingBomb" here;
// and the single block "ChestBox" faces three objectives, Regular, Silver and Gold. Going from a
// block to its objective is the work of CatalogueLevelTuning::FindObjective, which also takes the
// colour: RegularTile with Blue gives BlueTile.
const ::System::EnumTable& DwEnumTable(EUIObjectiveTypes) {
  // The texts repeat the enumerators letter for letter, odd spellings such as "RocketHozointal"
  // included. Correcting only the text would part it from the enumerator and from data that uses
  // the present spelling. This table has no Count row, so unlike the block types it offers no name
  // for an upper bound.
  static const ::System::EnumTable table = ::System::EnumTable::Of<EUIObjectiveTypes>({
      {EUIObjectiveTypes::None, "None"},
      {EUIObjectiveTypes::Score, "Score"},
      {EUIObjectiveTypes::BlueTile, "BlueTile"},
      {EUIObjectiveTypes::GreenTile, "GreenTile"},
      {EUIObjectiveTypes::OrangeTile, "OrangeTile"},
      {EUIObjectiveTypes::PinkTile, "PinkTile"},
      {EUIObjectiveTypes::WhiteTile, "WhiteTile"},
      {EUIObjectiveTypes::YellowTile, "YellowTile"},
      {EUIObjectiveTypes::GemTile, "GemTile"},
      {EUIObjectiveTypes::Mud, "Mud"},
      {EUIObjectiveTypes::CropBlueberry, "CropBlueberry"},
      {EUIObjectiveTypes::CropStrawberry, "CropStrawberry"},
      {EUIObjectiveTypes::CropCarrot, "CropCarrot"},
      {EUIObjectiveTypes::CropPotato, "CropPotato"},
      {EUIObjectiveTypes::Logs, "Logs"},
      {EUIObjectiveTypes::Rope, "Rope"},
      {EUIObjectiveTypes::Hammer, "Hammer"},
      {EUIObjectiveTypes::BossAttack, "BossAttack"},
      {EUIObjectiveTypes::Flytrap, "Flytrap"},
      {EUIObjectiveTypes::Nut, "Nut"},
      {EUIObjectiveTypes::Cupcake, "Cupcake"},
      {EUIObjectiveTypes::Typewriter, "Typewriter"},
      {EUIObjectiveTypes::Pie, "Pie"},
      {EUIObjectiveTypes::Statue, "Statue"},
      {EUIObjectiveTypes::RedRubble, "RedRubble"},
      {EUIObjectiveTypes::Ice, "Ice"},
      {EUIObjectiveTypes::LadyBug, "LadyBug"},
      {EUIObjectiveTypes::StoneTile, "StoneTile"},
      {EUIObjectiveTypes::Lock, "Lock"},
      {EUIObjectiveTypes::StoneDiamond, "StoneDiamond"},
      {EUIObjectiveTypes::OrrelleMirror, "OrrelleMirror"},
      {EUIObjectiveTypes::LazySusan, "LazySusan"},
      {EUIObjectiveTypes::HomingBomb, "HomingBomb"},
      {EUIObjectiveTypes::RocketHozointal, "RocketHozointal"},
      {EUIObjectiveTypes::RocketVertical, "RocketVertical"},
      {EUIObjectiveTypes::RainbowBomb, "RainbowBomb"},
      {EUIObjectiveTypes::BigBomb, "BigBomb"},
      {EUIObjectiveTypes::SmallBomb, "SmallBomb"},
      {EUIObjectiveTypes::Coin, "Coin"},
      {EUIObjectiveTypes::BullseyeTarget, "BullseyeTarget"},
      {EUIObjectiveTypes::DrowselsColourfulBed, "DrowselsColourfulBed"},
      {EUIObjectiveTypes::WoodPieces, "WoodPieces"},
      {EUIObjectiveTypes::HoneyTile, "HoneyTile"},
      {EUIObjectiveTypes::Fence, "Fence"},
      {EUIObjectiveTypes::Clouds, "Clouds"},
      {EUIObjectiveTypes::ExplodingGiftBox, "ExplodingGiftBox"},
      {EUIObjectiveTypes::ChestBoxRegular, "ChestBoxRegular"},
      {EUIObjectiveTypes::ChestBoxSilver, "ChestBoxSilver"},
      {EUIObjectiveTypes::ChestBoxGold, "ChestBoxGold"},
      {EUIObjectiveTypes::MusicalNote, "MusicalNote"},
      {EUIObjectiveTypes::LoveLetter, "LoveLetter"},
      {EUIObjectiveTypes::Grasshopper, "Grasshopper"},
      {EUIObjectiveTypes::Wheat, "Wheat"},
      {EUIObjectiveTypes::MetalSheet, "MetalSheet"},
      {EUIObjectiveTypes::MysteryFlower, "MysteryFlower"},
      {EUIObjectiveTypes::Clamshell, "Clamshell"},
      {EUIObjectiveTypes::Beehive, "Beehive"},
      {EUIObjectiveTypes::Bees, "Bees"},
      {EUIObjectiveTypes::TeslaCoil, "TeslaCoil"},
      {EUIObjectiveTypes::FireHydrant, "FireHydrant"},
      {EUIObjectiveTypes::CloudFace, "CloudFace"},
      {EUIObjectiveTypes::Glowbug, "Glowbug"},
      {EUIObjectiveTypes::MagicalPalette, "MagicalPalette"},
      {EUIObjectiveTypes::ColorCrateBlue, "ColorCrateBlue"},
      {EUIObjectiveTypes::ColorCrateWhite, "ColorCrateWhite"},
      {EUIObjectiveTypes::ColorCrateGreen, "ColorCrateGreen"},
      {EUIObjectiveTypes::ColorCratePurple, "ColorCratePurple"},
      {EUIObjectiveTypes::ColorCrateYellow, "ColorCrateYellow"},
      {EUIObjectiveTypes::ColorCrateRed, "ColorCrateRed"},
      {EUIObjectiveTypes::ColorCrate, "ColorCrate"},
      {EUIObjectiveTypes::LifeStone, "LifeStone"},
      {EUIObjectiveTypes::ChocolatePie, "ChocolatePie"},
      {EUIObjectiveTypes::LogcarRed, "LogcarRed"},
      {EUIObjectiveTypes::LogcarBlue, "LogcarBlue"},
      {EUIObjectiveTypes::LogcarGreen, "LogcarGreen"},
      {EUIObjectiveTypes::LogcarWhite, "LogcarWhite"},
      {EUIObjectiveTypes::LogcarYellow, "LogcarYellow"},
      {EUIObjectiveTypes::LogcarPurple, "LogcarPurple"},
      {EUIObjectiveTypes::GemTilecar, "GemTilecar"},
  });
  return table;
}

namespace Harrowind::TQV {

// Stands inside Harrowind::TQV, unlike the overloads above. An unqualified call finds it by
// argument-dependent lookup when the enumeration belongs to that namespace; moved out, it would no
// longer be found that way.
const ::System::EnumTable& DwEnumTable(EBlockLayer) {
  // The order differs from the Type column that ConfigData::Build reads, where 1 is back, 2
  // middle, 3 fore, 4 hidden, 5 child and 6 cover. Do not turn one into the other by position. The
  // wording differs too: "Top" is used here, while the catalogue speaks of fore and front types.
  static const ::System::EnumTable table = ::System::EnumTable::Of<EBlockLayer>({
      {EBlockLayer::None, "None"},
      {EBlockLayer::Hidden, "Hidden"},
      {EBlockLayer::Back, "Back"},
      {EBlockLayer::Mid, "Mid"},
      {EBlockLayer::Top, "Top"},
      {EBlockLayer::Child, "Child"},
      {EBlockLayer::Cover, "Cover"},
  });
  return table;
}

// Shares the namespace of the layer overload, and the same lookup rule applies to it.
const ::System::EnumTable& DwEnumTable(DamageType) {
  // Has neither None nor Count, so there is no neutral name to fall back on and no bound to loop
  // up to. A further kind of damage needs its own row before it can be written or read by name.
  static const ::System::EnumTable table = ::System::EnumTable::Of<DamageType>({
      {DamageType::Cleared, "Cleared"},
      {DamageType::Transformed, "Transformed"},
  });
  return table;
}

}  // namespace Harrowind::TQV
