/*
 * Tells whether a pie shrugs off a hit, which is so while its number equals the one Bind recorded
 * and the damage type is not in powerUps.
 */
#include "matchthree/mechanics/tilestate/ChocolatePie.h"

#include <algorithm>

#include "matchthree/board/blocks/MatchThreeBlock.h"

namespace Harrowind::TQV::MatchThree {

void ChocolatePie::Start() { Bind(); }

void ChocolatePie::Bind() {
  MatchThreeBlock* shown = GetComponentInParent<MatchThreeBlock>();
  if (shown == nullptr || (block && block.get() == shown)) return;
  block = shown;
  initialLevel = shown->Number();
}

bool ChocolatePie::CheckDamage(EBlockType damageType) const {
  const MatchThreeBlock* pie = block.get();
  // Without a block nothing is held back.
  if (pie == nullptr || pie->Number() != initialLevel) return false;
  return std::find(powerUps.begin(), powerUps.end(), damageType) == powerUps.end();
}

}  // namespace Harrowind::TQV::MatchThree
