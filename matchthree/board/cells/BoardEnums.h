#pragma once
// The numbered kinds that every board part and the level files share: block types, colours, tags,
// extra-byte kinds, board layers, grid kinds and damage kinds. Their values are stored in level
// files, so they never change.
#include <cstdint>

#include "platform/system/EnumNames.h"

enum class EBlockType : uint8_t {
  None = 0,
  RegularTile = 1,
  PowerTileHorizontal = 2,
  PowerTileVertical = 3,
  PowerTileGiftbox = 4,
  PowerTileGiftboxDelay = 5,
  PowerTileSpellbook = 6,
  PowerTileSpellbookDelay = 7,
  PuzzleItem = 8,
  HourGlass = 9,
  Flytrap = 10,
  CropBlueberry = 11,
  CropStrawberry = 12,
  CropCarrot = 13,
  CropPotato = 14,
  Flowers = 15,
  Basket = 16,
  Rubble = 17,
  Ice = 18,
  Whirlpool = 19,
  Flood = 20,
  Ants = 21,
  Firework = 22,
  TNT = 23,
  Hammer = 24,
  PowerTileHomingBomb = 25,
  PowerTileSmallBomb = 26,
  PowerTileBigBomb = 27,
  PowerTileRainbowBomb = 28,
  BossAttack = 29,
  Nut = 30,
  Pie = 31,
  Typewriter = 32,
  Cupcake = 33,
  Statue = 34,
  Ladybug = 35,
  RedRubble = 36,
  Invisible = 37,
  StoneTile = 38,
  Lock = 39,
  StoneDiamond = 40,
  OrrelleMirror = 41,
  Coin = 42,
  LazySusan = 43,
  BullseyeTarget = 44,
  LazyBedFrame = 45,
  LazyBedSlot = 46,
  WoodPlaner = 47,
  WoodPieces = 48,
  HoneyComb = 49,
  HoneyTile = 50,
  Fence = 51,
  Clouds = 52,
  FizzlitGiftBox = 53,
  FizzlitGiftItem = 54,
  SandTile = 55,
  ChestBox = 56,
  Trumpet = 57,
  MusicalNote = 58,
  Shelf = 59,
  LoveLetter = 60,
  Grasshopper = 61,
  Wheat = 62,
  MetalForge = 63,
  MetalSheet = 64,
  MysteryFlower = 65,
  Clamshell = 66,
  Beehive = 67,
  Bees = 68,
  TeslaCoil = 69,
  WaterPipes = 70,
  FireHydrant = 71,
  FireSpot = 72,
  CloudFace = 73,
  Glowbug = 74,
  DummyTile = 75,
  MagicalPalette = 76,
  MagicalPaletteSlot = 77,
  ColorCrateBlue = 78,
  ColorCrateWhite = 79,
  ColorCrateGreen = 80,
  ColorCratePurple = 81,
  ColorCrateYellow = 82,
  ColorCrateRed = 83,
  ColorCrate = 84,
  LifeStone = 85,
  ChocolatePie = 86,
  Logcar = 87,
  LogcarRed = 88,
  LogcarBlue = 89,
  LogcarGreen = 90,
  LogcarWhite = 91,
  LogcarYellow = 92,
  LogcarPurple = 93,
  Count = 94,
};

// None is 7, not 0: a zeroed piece is blue.
enum class EColorType : uint8_t {
  Blue = 0,
  Green = 1,
  Purple = 2,
  Red = 3,
  White = 4,
  Yellow = 5,
  Gem = 6,
  None = 7,
  Count = 8,
};

enum class ETagType : uint8_t {
  None = 0,
  Vertical = 1,
  Horizontal = 2,
  AllDirection = 3,
  Reverse = 4,
  Leftward = 5,
  Upward = 6,
  Rightward = 7,
  Downward = 8,
  Count = 9,
  Blue = 10,
  Green = 11,
  Purple = 12,
  Red = 13,
  White = 14,
  Yellow = 15,
  Rotate_270 = 6,
  Rotate_180 = 7,
  Rotate_90 = 8,
};

enum class EExtraType : uint8_t { None = 0, ShortType = 1, SubBlock = 2, PathId = 3 };

enum class EExtraValue : uint8_t { None = 0, CustomShape = 1 };

enum class EGridType : int32_t { Wall = 0, Spawner = 1, Gap = 2, Exit = 3, Count = 4 };

// Value names, found by System::Enum through argument lookup. A value with two names is listed
// twice; the first is the one written.
const ::System::EnumTable& DwEnumTable(EBlockType);
const ::System::EnumTable& DwEnumTable(EColorType);
const ::System::EnumTable& DwEnumTable(ETagType);
const ::System::EnumTable& DwEnumTable(EExtraType);
const ::System::EnumTable& DwEnumTable(EExtraValue);
const ::System::EnumTable& DwEnumTable(EGridType);

namespace Harrowind::TQV {

// Hidden to Child have a layer grid in the level; Cover is a board layer only.
enum class EBlockLayer : int32_t { None = -1, Hidden = 0, Back = 1, Mid = 2, Top = 3, Child = 4, Cover = 5 };

enum class DamageType : int32_t { Cleared = 0, Transformed = 1 };

const ::System::EnumTable& DwEnumTable(EBlockLayer);
const ::System::EnumTable& DwEnumTable(DamageType);

}  // namespace Harrowind::TQV
