#pragma once
// What level play, the level screens and the board's effects ask of the events that count cleared
// pieces (the collect-objective rail and the daily quest) and of the event that restyles the
// rail's objective in levels (the Easter egg). Those events stand above them and register here
// while they exist; with none registered nothing counts and nothing is replaced.
//
//   if (auto* rail = TQVObjectiveEvents::Counter(TQVEventType::CollectObjective)) rail->AddObjectiveItem(piece);
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/EUIObjectiveTypes.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "platform/engine/anim/AnimatorController.h"
#include "tuning/sheets/ParticleEffectType.h"
#include "tuning/sheets/TQVEventType.h"
#include "tuning/sheets/TileEffects.h"

namespace Harrowind::TQV::EventSystem {

class ITQVObjectiveCounter {
 public:
  virtual ~ITQVObjectiveCounter() = default;
  // One cleared piece; true when it counted.
  virtual bool AddObjectiveItem(const MatchThree::PuzzlePiece& piece) = 0;
  // A lump added to the level's count (the move bonus); true when it counted.
  virtual bool AddObjectiveCount(int32_t /*count*/) { return false; }
  // The block is of the objective type the event counts now.
  virtual bool IsObjectiveType(EBlockType /*blockType*/, EColorType /*colorType*/, int32_t /*number*/) const {
    return false;
  }
  // What the last commit moved, and what the level in play has gathered.
  virtual int32_t CommittedCount() const { return 0; }
  virtual int32_t AccquiredCount() const { return 0; }
  // The objective type counted now; nothing without one.
  virtual std::optional<EUIObjectiveTypes> CurrentObjectiveType() const { return std::nullopt; }
};

class ITQVObjectiveOverride {
 public:
  virtual ~ITQVObjectiveOverride() = default;
  // Inside its period (the callers' gate before they ask).
  virtual bool IsOnPeriod() const = 0;
  // Each answers through out and returns whether a replacement applies; out is the fallback when not.
  virtual bool TryGetObjectiveTarget(const std::string& iconName, std::string& out, const std::string& fallback) const = 0;
  virtual bool TryGetObjectiveTarget(EBlockType blockType, EColorType colorType, std::string& out,
                                     const std::string& fallback) const = 0;
  virtual bool TryGetObjectiveTarget(EUIObjectiveTypes type, std::string& out, const std::string& fallback) const = 0;
  virtual bool TryGetObjectiveBlockOverrideAnimator(EBlockType& blockType,
                                                    std::shared_ptr<const Engine::AnimatorController>& animator) const = 0;
  virtual bool TryGetEffectType(TileEffectTriggerType trigger, EBlockType blockType, EColorType colorType,
                                ::ParticleEffectType& out) const = 0;
  virtual bool TryReplaceWord(const std::string& text, std::string& out, const std::string& fallback) const = 0;
};

// What level play tells the daily-quest event besides the cleared pieces.
class ITQVQuestCounter {
 public:
  virtual ~ITQVQuestCounter() = default;
  virtual void ObjectiveItemCreated(EUIObjectiveTypes objective, int32_t count) = 0;
  virtual void CreatedSpellbook(int32_t count) = 0;
  virtual void levelWon() = 0;
  virtual void EarnCoins(int32_t coins) = 0;
  virtual void levelLost() = 0;
  virtual void Commit() = 0;
};

struct TQVObjectiveEvents {
  static ITQVObjectiveCounter* Counter(TQVEventType type) {
    const auto it = counters().find(type);
    return it == counters().end() ? nullptr : it->second;
  }
  // Null takes the registration back, but only the registrant's own.
  static void RegisterCounter(TQVEventType type, ITQVObjectiveCounter* counter, ITQVObjectiveCounter* owner = nullptr) {
    if (counter) counters()[type] = counter;
    else if (Counter(type) == owner) counters().erase(type);
  }
  static ITQVQuestCounter* Quests() { return quests_; }
  static void RegisterQuests(ITQVQuestCounter* value, ITQVQuestCounter* owner = nullptr) {
    if (value) quests_ = value;
    else if (quests_ == owner) quests_ = nullptr;
  }
  static ITQVObjectiveOverride* Override() { return override_; }
  static void RegisterOverride(ITQVObjectiveOverride* value, ITQVObjectiveOverride* owner = nullptr) {
    if (value) override_ = value;
    else if (override_ == owner) override_ = nullptr;
  }
  // The override while it is inside its period; null otherwise.
  static ITQVObjectiveOverride* OverrideOnPeriod() { return override_ && override_->IsOnPeriod() ? override_ : nullptr; }

 private:
  static std::map<TQVEventType, ITQVObjectiveCounter*>& counters() {
    static std::map<TQVEventType, ITQVObjectiveCounter*> map;
    return map;
  }
  static inline ITQVObjectiveOverride* override_ = nullptr;
  static inline ITQVQuestCounter* quests_ = nullptr;
};

}  // namespace Harrowind::TQV::EventSystem
