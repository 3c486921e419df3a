#pragma once
// The new-tile generator: holds a level's drop rates and answers which piece a new board cell
// gets (a weighted pick over the rates with per-rate limits, live-block caps and exclusions) and
// which colour a coloured kind gets when one has to be chosen. The rate list is the level's own:
// custom rates added here land in it. The board owns one for the level; the hint search makes its
// own without board.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/level/LevelRecords.h"
#include "matchthree/board/random/RandomWeight.h"
#include "matchthree/mechanics/generator/IBlockGeneratorBoard.h"
#include "tuning/tables/DynamicDifficulty.h"

namespace Harrowind::TQV::MatchThree {

class BlockGenerator {
 public:
  static constexpr int32_t KindCount = static_cast<int32_t>(EBlockType::Count);
  static constexpr int32_t ColorCount = static_cast<int32_t>(EColorType::Count);

  // The rates must outlive the generator (or until Rebuild). board may be absent; victory
  // conditions, when given, make RateRegular over the rates of other kinds.
  BlockGenerator(const IBlockGeneratorBoard* board, std::vector<PuzzleRate>& rates,
                 const std::vector<VictoryCondition>* victoryConditions = nullptr);
  BlockGenerator(const BlockGenerator&) = delete;
  BlockGenerator& operator=(const BlockGenerator&) = delete;

  std::array<std::optional<std::vector<EColorType>>, KindCount> colorTypes;
  BlockColorCounts colorCounts{KindCount, ColorCount};
  std::unique_ptr<RandomWeight<PuzzleRate>> RateAll;
  std::unique_ptr<RandomWeight<PuzzleRate>> RateRegular;
  std::optional<std::vector<int32_t>> havingMax;
  std::optional<PuzzleRate> custom;
  std::vector<int32_t> listExcludes;

  RandomWeight<PuzzleRate>& Data() { return *RateAll; }
  const RandomWeight<PuzzleRate>& Data() const { return *RateAll; }

  // Starts over with these rates (colour lists included); RateRegular and custom stay.
  void Rebuild(std::vector<PuzzleRate>& rates);
  // The same over a list the generator keeps itself.
  void Rebuild(std::vector<PuzzleRate>&& rates);

  // Nothing for a kind without rates.
  const std::vector<EColorType>* GetColorTypes(EBlockType blockType) const;
  bool HasColor(EColorType colorType, EBlockType blockType) const;
  void RebuildColors();

  void AddCustom(const PuzzleRate& rate, const std::shared_ptr<LimitedWeight>& weight);
  void RemoveCustom();

  // The piece for one new cell; an empty piece (kind None) when nothing can be drawn.
  PuzzlePiece Generate(const std::vector<PuzzlePiece>* extraExclude, DynamicDifficulty::Method mode);
  PuzzlePiece GenerateRegular();
  EColorType RandomColor(EBlockType blockType, bool isConsiderMinimum);

  void RemoveRate(const PuzzleRate& rate);
  void RemoveRate(EBlockType blockType);
  void RemoveRate(const std::vector<EBlockType>& blockTypes);

 private:
  static std::unique_ptr<RandomWeight<PuzzleRate>> MakePick(std::vector<PuzzleRate>& rates);
  void AddColors(const PuzzleRate& rate);
  void Exclude(int32_t position);

  const IBlockGeneratorBoard* board_;
  // Rates the generator keeps itself: those of RateRegular, and those given to Rebuild by value.
  std::vector<PuzzleRate> regularRates_;
  std::unique_ptr<std::vector<PuzzleRate>> ownedRates_;
};

}  // namespace Harrowind::TQV::MatchThree
