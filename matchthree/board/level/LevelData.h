#pragma once
// One level of the match-three game: its settings, goals, drop rates, randomly placed pieces, the
// five layers of cell contents, grid properties, fences, clouds and path groups. It loads from and
// writes back to the level file's two forms (the scrambled, deflated byte form and the JSON form),
// is validated and repaired after loading, and answers its colour count, objectives and block types.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/diagnostics/ErrorHandler.h"
#include "matchthree/board/cells/DropPatterns.h"
#include "matchthree/board/cells/LevelBocks.h"
#include "matchthree/board/cells/LevelClouds.h"
#include "matchthree/board/cells/LevelFences.h"
#include "matchthree/board/cells/LevelPathGroups.h"
#include "matchthree/board/level/GridInfo.h"
#include "matchthree/board/level/ILevelTuning.h"
#include "matchthree/board/level/LevelRecords.h"
#include "matchthree/board/level/LevelSetting.h"
#include "matchthree/board/level/ObjectiveInfo.h"
#include "platform/engine/EngineFwd.h"

namespace Harrowind::TQV::MatchThree {

enum class ECategory : int32_t { Episodes = 0, Bonus = 1, Patterns = 2, Events = 3, DevTest = 4 };

class LevelData {
 public:
  static constexpr const char* EXTRA = "extra";
  static constexpr const char* RemoveContentPath = "/RemoteContent/Levels/";
  static constexpr const char* LocalJsonPath = "/LevelData/";
  // The byte form's fixed shape: the piece record size and the layer count it is read with.
  static constexpr int32_t StoredPieceSize = PuzzlePiece::ByteSize;
  static constexpr int32_t StoredLayerCount = LevelBocks::LayerCount;

  // The level categories by ECategory value, which are also their folder names.
  static const std::array<std::string, 5>& CategoryList();
  // The folder the level files live in: the content folder.
  static std::string dataPath();

  LevelSetting setting;
  std::vector<VictoryCondition> victoryConditions;
  std::vector<PuzzleRate> rates;
  std::vector<PuzzleRandom> PuzzleRandoms;
  LevelBocks gridData;
  LevelFences fenceData;
  LevelClouds cloudsData;
  LevelPathGroups pathblockData;
  DropPatterns dropPattern;
  GridInfo gridInfo;
  std::string category = "Episodes";
  int32_t colorLevels = 0;

  int32_t gridX() const { return gridData.gridX; }
  int32_t gridY() const { return gridData.gridY; }

  // Layers and grid properties of the new size; fences, clouds, rates and goals emptied.
  void Reset(int32_t width, int32_t height);
  // One plain regular-tile rate per colour Blue to Yellow.
  static std::vector<PuzzleRate> GenerateDefaultRates();
  void ResetRates();
  // The number of colours among the regular-tile rates; stored in colorLevels.
  int32_t UpdateColorLevels();

  std::vector<ObjectiveInfo> FetchTargetObjectivesIndex(const ILevelTuning& tuning) const;
  std::vector<EUIObjectiveTypes> FetchTargetObjectives(const ILevelTuning& tuning) const;
  std::vector<EBlockType> FetchBlocksUse(const ILevelTuning& tuning) const;
  // Repairs wrong numbers and colourless goals; returns the count of zero numbers found.
  int32_t VerifyData(bool autoFix, const ILevelTuning& tuning);
  static void SafeAddBlockType(std::vector<EBlockType>& list, EBlockType blockType);

  // The serialised level. Throws std::length_error when the level exceeds what the form can hold.
  ByteList GetBytes() const;
  // False, with the error logged, on malformed bytes; fields read before the failure stay.
  bool LoadBytes(ByteSpan bytes, std::string_view levelName = {});
  static ByteList Compress(ByteSpan bytes);
  // Throws std::runtime_error on a corrupt or truncated stream.
  static ByteList Decompress(ByteSpan bytes);
  // The content of a ".bytes" file: the scrambled deflate stream of GetBytes.
  ByteList GetLevelBytes() const;
  // Unscrambles, inflates and parses a ".bytes" file's content.
  bool LoadLevelBytes(ByteSpan fileBytes, std::string_view levelName = {});

  Json GetJSON() const;
  // Fills the level from the text and returns the parsed object. Throws on malformed text.
  Json LoadJSON(std::string_view text);

  // Reads the built-in file "Levels/" + name (a path below the level folder) and calls back with
  // the result before returning; always true. Tools and tests use it.
  bool LoadLevelAsync(const std::string& name, const std::function<void(bool, LevelData&)>& callback);
  // Loads the addressable level "Levels/" + name through the asset loader and calls back on a
  // later frame; the level must live as long as its owner object, which runs the load. A failed
  // load is logged, called back with false and handed to the error handler with the policy; its
  // retry starts the same load again. True at once.
  bool LoadLevelAsync(const std::string& name, Engine::GameObject* owner,
                      std::function<void(bool, LevelData&)> callback, Debugger::ErrorHandler::Response policy);
  bool LoadLevel(const std::string& name);
  bool LoadLevelJSON(const std::string& name, Json* extra = nullptr,
                     const std::optional<std::string>& path = std::nullopt);
  bool SaveLevel(const std::string& name) const;
  bool SaveLevelJSON(const std::string& name, const std::optional<std::string>& path = std::nullopt,
                     const Json* extra = nullptr) const;

  static std::string GetByteSavePath(const std::string& levelCategory);
  static std::string GetBytePathFileName(const std::string& levelCategory, const std::string& fileName);
  static std::string GetJsonSavePath(const std::string& levelCategory);
  static std::string GetJsonSavePathFileName(const std::string& levelCategory, const std::string& fileName);
  static std::string GetLoadPathFileName(const std::string& levelCategory, const std::string& fileName);

 private:
  void LoadBytesOrThrow(ByteSpan bytes, std::string_view levelName);
};

}  // namespace Harrowind::TQV::MatchThree
