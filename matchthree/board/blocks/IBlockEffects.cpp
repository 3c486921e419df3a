/*
 * Keeps two process-wide slots behind static accessors: the current effects, a bare pointer this
 * code never frees, and the replacement rule, an empty function until one is set, so test it
 * before calling.
 */
#include "matchthree/board/blocks/IBlockEffects.h"

namespace Harrowind::TQV::MatchThree {
namespace {
IBlockEffects* current = nullptr;
IBlockEffects::EffectReplacement& ReplacementSlot() {
  static IBlockEffects::EffectReplacement rule;
  return rule;
}
}  // namespace

IBlockEffects* IBlockEffects::Current() { return current; }
void IBlockEffects::SetCurrent(IBlockEffects* effects) { current = effects; }
const IBlockEffects::EffectReplacement& IBlockEffects::Replacement() { return ReplacementSlot(); }
void IBlockEffects::SetReplacement(EffectReplacement rule) { ReplacementSlot() = std::move(rule); }

}  // namespace Harrowind::TQV::MatchThree
