/*
 * Answers questions from the level's screens and tiles about what to show in place of the collect
 * objective. Create registers the event as the override and installs a tile-effect rule; OnDestroy
 * takes both back. Each TryGet or TryReplaceWord call first needs eventBlockAssets and
 * CountsInThisLevel, then compares its input with the setting or with the rail's objective. When
 * nothing applies it returns false with a fallback or neutral value in its output, so no state
 * changes between calls.
 */
#include "events/kinds/TQVOverrideObjectiveEvent.h"

#include "events/engine/TQVEventManager.h"
#include "matchthree/board/blocks/IBlockEffects.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/localization/Localizationdata.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/Objectives.h"
#include "tuning/titledata/TuningData.h"

namespace Harrowind::TQV::EventSystem {

namespace {

// Looked up afresh on each call and tested for null by the callers, so no rail pointer is kept.
ITQVObjectiveCounter* Rail() { return TQVObjectiveEvents::Counter(TQVEventType::CollectObjective); }

std::string Localized(const std::string& id) {
  const auto texts = TuningData::Instance().Get<Localizationdata>();
  return texts ? texts->GetlocalizeString(id).value_or("") : std::string();
}

// The search resumes behind the inserted text, so turning "egg" into "eggs" does not match its own
// result again. from must not be empty, or the search would match at every position;
// TryReplaceWord checks that.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

}  // namespace

// Tests the collect rail's validity, not this event's own period; the tile-effect rule gets the
// period test from OverrideOnPeriod.
bool TQVOverrideObjectiveEvent::CountsInThisLevel() {
  return !LevelHelper::IsCurrentBonusLevelData() && TQVEventManager::IsValid(TQVEventType::CollectObjective);
}

bool TQVOverrideObjectiveEvent::IsOnPeriod() const { return TQVEventManager::IsOnPeriod(eventType); }

void TQVOverrideObjectiveEvent::Create(TQVEventHandler* owner) {
  TQVTimeBaseEvent::Create(owner);
  TQVObjectiveEvents::RegisterOverride(this);
  // The tile effects ask while the egg runs; the rule holds no pointer that could outlive it.
  MatchThree::IBlockEffects::SetReplacement(
      [](TileEffectTriggerType trigger, EBlockType blockType, EColorType color) -> std::optional<::ParticleEffectType> {
        const ITQVObjectiveOverride* egg = TQVObjectiveEvents::OverrideOnPeriod();
        ::ParticleEffectType effect{};
        // A setting without an effect of its own keeps the tile's.
        if (egg && egg->TryGetEffectType(trigger, blockType, color, effect) && effect != ::ParticleEffectType::ParticleEffect_None)
          return effect;
        return std::nullopt;
      });
}

void TQVOverrideObjectiveEvent::OnDestroy() {
  // Must come before the unregistering below, while Override() can still tell whether this event
  // is the registered one. If another event has taken over, its rule stays.
  if (TQVObjectiveEvents::Override() == this) MatchThree::IBlockEffects::SetReplacement(nullptr);
  TQVObjectiveEvents::RegisterOverride(nullptr, this);
  TQVTimeBaseEvent::OnDestroy();
}

void TQVOverrideObjectiveEvent::ApplyLoadData(bool) {
  TQVTimeBaseEvent::ApplyLoadData(false);
  VerifyValid(false);
}

bool TQVOverrideObjectiveEvent::TryGetObjectiveTarget(const std::string& iconName, std::string& out,
                                                      const std::string& fallback) const {
  if (eventBlockAssets && CountsInThisLevel() && iconName == eventBlockAssets->objectiveIconTargeted) {
    out = eventBlockAssets->objectiveIconReplaced;
    return true;
  }
  out = fallback;
  return false;
}

// Matches by what the rail counts, not by icon name, so a missing rail means no replacement.
bool TQVOverrideObjectiveEvent::TryGetObjectiveTarget(EBlockType blockType, EColorType colorType, std::string& out,
                                                      const std::string& fallback) const {
  const ITQVObjectiveCounter* rail = Rail();
  if (eventBlockAssets && CountsInThisLevel() && rail && rail->IsObjectiveType(blockType, colorType, 0)) {
    out = eventBlockAssets->objectiveIconReplaced;
    return true;
  }
  out = fallback;
  return false;
}

bool TQVOverrideObjectiveEvent::TryGetObjectiveTarget(EUIObjectiveTypes type, std::string& out,
                                                      const std::string& fallback) const {
  const ITQVObjectiveCounter* rail = Rail();
  Objectives::Data row;
  // The type must be the rail's current one, and its Objectives row must also carry the targeted
  // icon; either test alone is not enough.
  if (eventBlockAssets && CountsInThisLevel() && rail && rail->CurrentObjectiveType() == type &&
      DataTable::TryGet<Objectives::Data>(type, row) && row.iconName == eventBlockAssets->objectiveIconTargeted) {
    out = eventBlockAssets->objectiveIconReplaced;
    return true;
  }
  out = fallback;
  return false;
}

bool TQVOverrideObjectiveEvent::TryGetObjectiveBlockOverrideAnimator(
    EBlockType& blockType, std::shared_ptr<const Engine::AnimatorController>& animator) const {
  if (eventBlockAssets && CountsInThisLevel()) {
    blockType = eventBlockAssets->blockType;
    animator = eventBlockAssets->blockAnimator;
    return true;
  }
  // The caller's blockType is overwritten here too, so it must keep its own copy if it needs the
  // old value after a false result.
  blockType = EBlockType::None;
  animator = nullptr;
  return false;
}

bool TQVOverrideObjectiveEvent::TryGetEffectType(TileEffectTriggerType trigger, EBlockType blockType, EColorType colorType,
                                                 ::ParticleEffectType& out) const {
  out = ::ParticleEffectType{};
  const ITQVObjectiveCounter* rail = Rail();
  if (!eventBlockAssets || !CountsInThisLevel() || !rail || !rail->IsObjectiveType(blockType, colorType, 0)) return false;
  // Execute picks the flying effect and Destroy the destroying one; another trigger returns false
  // with out at its zero value.
  if (trigger == TileEffectTriggerType::Execute) out = eventBlockAssets->flyingAnimator;
  else if (trigger == TileEffectTriggerType::Destroy) out = eventBlockAssets->destroyingAnimator;
  else return false;
  return true;
}

bool TQVOverrideObjectiveEvent::TryReplaceWord(const std::string& text, std::string& out, const std::string& fallback) const {
  if (eventBlockAssets && CountsInThisLevel() && !eventBlockAssets->objectiveWordTargeted.empty()) {
    // The setting holds text ids, so both words are looked up in the player's language first. A
    // targeted word without a text counts as no replacement.
    const std::string from = Localized(eventBlockAssets->objectiveWordTargeted);
    if (!from.empty()) {
      out = text;
      ReplaceAll(out, from, Localized(eventBlockAssets->objectiveWordReplaced));
      // True means the replacement was applied to the text, even if the word did not occur in it;
      // out is then a plain copy.
      return true;
    }
  }
  out = fallback;
  return false;
}

}  // namespace Harrowind::TQV::EventSystem
