#pragma once
// What the idle state does once the cascade of a spent move has settled: recovering blocks grow
// back, clam shells open or close, bees hop and cloud faces drift one cell.
#include <cstdint>

namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;
class MatchThreeGame;

namespace IdleAfterCascade {

void Recovery(MatchThreeBoard& board);
void ClamShells(MatchThreeBoard& board);
// Each cloud that was not hit last turn moves to the first free neighbour (right, left, up,
// down); the first cloud aiming at a cell taken this turn ends the clouds' moves.
void CloudFaces(MatchThreeBoard& board);
// A cell a cloud may drift onto: no cover, and no mid block that stands against its clearing.
bool IsBlockDestroyable(const MatchThreeBoard& board, int32_t x, int32_t y);

}  // namespace IdleAfterCascade
}  // namespace Harrowind::TQV::MatchThree
