/*
 * Draws pieces and colours from weighted rates. The constructor and Rebuild turn a rate list into
 * the pick RateAll and a colour list per kind; Generate works out which positions of RateAll are
 * barred for this draw and asks it for a random entry. RateRegular is a second pick without the
 * goal kinds, built by the constructor when victory conditions are given. Removing rates changes
 * the picks but not the colour lists, which follow only after RebuildColors.
 */
#include "matchthree/mechanics/generator/BlockGenerator.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {
namespace {

bool IsKind(EBlockType t) { return static_cast<int32_t>(t) < BlockGenerator::KindCount; }

// Kinds whose excluded pieces only exclude rates of the same colour.
bool ExcludesByColor(EBlockType t) {
  return t == EBlockType::RegularTile || t == EBlockType::HoneyComb || t == EBlockType::MusicalNote;
}

// Excluding a red RegularTile bars the red rates and leaves the blue ones; excluding Rubble bars
// its rates in every colour.
bool Matches(const PuzzleRate& rate, const PuzzlePiece& piece) {
  if (rate.piece.blockType != piece.blockType) return false;
  return !ExcludesByColor(piece.blockType) || rate.piece.colorType == piece.colorType;
}

PuzzlePiece EmptyPiece() { return RandomWeightEmptyEntry<PuzzleRate>().piece; }

}  // namespace

BlockGenerator::BlockGenerator(const IBlockGeneratorBoard* board, std::vector<PuzzleRate>& rates,
                               const std::vector<VictoryCondition>* victoryConditions)
    : board_(board) {
  for (const PuzzleRate& rate : rates) AddColors(rate);
  RateAll = MakePick(rates);
  if (victoryConditions != nullptr) {
    std::vector<EBlockType> goalKinds;
    for (const VictoryCondition& condition : *victoryConditions) {
      if (std::find(goalKinds.begin(), goalKinds.end(), condition.piece.blockType) == goalKinds.end())
        goalKinds.push_back(condition.piece.blockType);
    }
    // Goals are compared by kind alone, so a goal for one colour of RegularTile keeps every
    // RegularTile rate out of this list.
    for (const PuzzleRate& rate : rates) {
      if (std::find(goalKinds.begin(), goalKinds.end(), rate.piece.blockType) == goalKinds.end())
        regularRates_.push_back(rate);
    }
    RateRegular = MakePick(regularRates_);
  }
}

// weights runs parallel to rates, entry i weighing rate i. Each call makes new LimitedWeight
// objects, so RateAll and RateRegular do not share them.
std::unique_ptr<RandomWeight<PuzzleRate>> BlockGenerator::MakePick(std::vector<PuzzleRate>& rates) {
  std::vector<std::shared_ptr<LimitedWeight>> weights;
  weights.reserve(rates.size());
  for (const PuzzleRate& rate : rates) weights.push_back(std::make_shared<LimitedWeight>(rate.rate, rate.limits));
  return RandomWeight<PuzzleRate>::Create(rates, weights);
}

void BlockGenerator::AddColors(const PuzzleRate& rate) {
  const EBlockType kind = rate.piece.blockType;
  if (!IsKind(kind)) return;
  auto& list = colorTypes[static_cast<size_t>(kind)];
  // A kind with only zero rates gets an empty list, while a kind without rates has none. A colour
  // is listed once, so RandomColor draws evenly from the list: red at rate 10 and blue at rate 1
  // are equally likely.
  if (!list) list.emplace();
  if (rate.rate > 0 && std::find(list->begin(), list->end(), rate.piece.colorType) == list->end())
    list->push_back(rate.piece.colorType);
}

void BlockGenerator::Rebuild(std::vector<PuzzleRate>& rates) {
  for (auto& list : colorTypes) list.reset();
  for (const PuzzleRate& rate : rates) AddColors(rate);
  RateAll = MakePick(rates);
  // havingMax holds positions in the old list; the next Generate collects them anew.
  havingMax.reset();
}

void BlockGenerator::Rebuild(std::vector<PuzzleRate>&& rates) {
  auto kept = std::make_unique<std::vector<PuzzleRate>>(std::move(rates));
  // The new pick is in place before ownedRates_ lets go of the previous list, so the old pick does
  // not outlive its rates. Moving the unique_ptr afterwards leaves the vector at its address.
  Rebuild(*kept);
  ownedRates_ = std::move(kept);
}

const std::vector<EColorType>* BlockGenerator::GetColorTypes(EBlockType blockType) const {
  if (!IsKind(blockType)) return nullptr;
  const auto& list = colorTypes[static_cast<size_t>(blockType)];
  return list ? &*list : nullptr;
}

bool BlockGenerator::HasColor(EColorType colorType, EBlockType blockType) const {
  const auto* list = GetColorTypes(blockType);
  return list != nullptr && std::find(list->begin(), list->end(), colorType) != list->end();
}

void BlockGenerator::RebuildColors() {
  // Cleared, not reset, so a kind whose rates are all gone keeps an empty list.
  for (auto& list : colorTypes)
    if (list) list->clear();
  for (const PuzzleRate& rate : RateAll->list()) AddColors(rate);
}

void BlockGenerator::AddCustom(const PuzzleRate& rate, const std::shared_ptr<LimitedWeight>& weight) {
  // The earlier custom rate goes first, so custom rates do not pile up in RateAll.
  RemoveCustom();
  RateAll->AddCustom(rate, weight);
  custom = rate;
}

void BlockGenerator::RemoveCustom() {
  if (!custom) return;
  RateAll->Remove(*custom);
  custom.reset();
}

void BlockGenerator::Exclude(int32_t position) {
  if (std::find(listExcludes.begin(), listExcludes.end(), position) == listExcludes.end())
    listExcludes.push_back(position);
}

PuzzlePiece BlockGenerator::Generate(const std::vector<PuzzlePiece>* extraExclude,
                                     [[maybe_unused]] DynamicDifficulty::Method mode) {
  const std::vector<PuzzleRate>& rates = RateAll->list();
  if (!havingMax) {
    havingMax.emplace();
    for (size_t i = 0; i < rates.size(); ++i)
      if (rates[i].max > 0) havingMax->push_back(static_cast<int32_t>(i));
  }

  // The list is a member reused between draws, so what the last draw barred must go first.
  listExcludes.clear();
  if (extraExclude != nullptr) {
    for (const PuzzlePiece& piece : *extraExclude) {
      for (size_t i = 0; i < rates.size(); ++i)
        if (Matches(rates[i], piece)) Exclude(static_cast<int32_t>(i));
    }
  }

  for (const int32_t position : *havingMax) {
    // Positions go stale when rates are removed afterwards.
    if (position < 0 || static_cast<size_t>(position) >= rates.size()) continue;
    if (RateAll->GetLimitByIdx(position) == 0) continue;
    if (board_ == nullptr) continue;
    const PuzzleRate& rate = rates[static_cast<size_t>(position)];
    // With max 2 and two alive the rate is barred for this draw; with one alive it stays in.
    if (board_->GetCountAlive(rate.piece.blockType, rate.piece.colorType) >= rate.max) Exclude(position);
  }

  return RateAll->GetRandom(listExcludes.empty() ? nullptr : &listExcludes).piece;
}

PuzzlePiece BlockGenerator::GenerateRegular() {
  if (!RateRegular) return EmptyPiece();
  return RateRegular->GetRandom(nullptr).piece;
}

EColorType BlockGenerator::RandomColor(EBlockType blockType, bool isConsiderMinimum) {
  const auto* list = GetColorTypes(blockType);
  if (list == nullptr || list->empty()) return EColorType::None;

  if (isConsiderMinimum && board_ != nullptr) {
    EColorType first = EColorType::None;
    board_->GetBlockCounts(colorCounts, first, true, EBlockType::None);
    const auto regular = static_cast<int32_t>(EBlockType::RegularTile);
    int32_t m = 0;
    // Despite its name, fewest collects the colours with the highest count m. With Blue 2, Red 2
    // and Green 1, m is 2 and Blue or Red is drawn. A highest count of 0, or of 3 and more, falls
    // through to the kind's own list.
    for (int32_t c = 0; c < ColorCount; ++c) m = std::max(m, colorCounts(regular, c));
    if (m == 1 || m == 2) {
      std::vector<EColorType> fewest;
      for (int32_t c = 0; c < ColorCount; ++c)
        if (colorCounts(regular, c) == m) fewest.push_back(static_cast<EColorType>(c));
      const EColorType color = fewest[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(fewest.size())))];
      if (Engine::Debug::IsHeard(Engine::LogType::Log))
        Engine::Debug::Log(fmt::format("[ TRACE ] found color : {}, {}", System::Enum::ToString(color), m));
      return color;
    }
  }
  return (*list)[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(list->size())))];
}

void BlockGenerator::RemoveRate(const PuzzleRate& rate) {
  RateAll->Remove(rate);
  if (RateRegular) RateRegular->Remove(rate);
}

void BlockGenerator::RemoveRate(EBlockType blockType) {
  // Walks a copy, because RemoveRate takes entries out of the pick's own list.
  const std::vector<PuzzleRate> copy = RateAll->list();
  for (const PuzzleRate& rate : copy)
    if (rate.piece.blockType == blockType) RemoveRate(rate);
}

void BlockGenerator::RemoveRate(const std::vector<EBlockType>& blockTypes) {
  const std::vector<PuzzleRate> copy = RateAll->list();
  for (const PuzzleRate& rate : copy)
    if (std::find(blockTypes.begin(), blockTypes.end(), rate.piece.blockType) != blockTypes.end()) RemoveRate(rate);
}

}  // namespace Harrowind::TQV::MatchThree
