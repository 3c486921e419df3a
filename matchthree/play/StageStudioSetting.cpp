/*
 * Fits a camera to a transform once at start, through two references that cloning remaps.
 */
#include "matchthree/play/StageStudioSetting.h"

#include "platform/engine/CloneMap.h"

namespace Harrowind::TQV::MatchThree {

void StageStudioSetting::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(matchCamera, PuzzleWellTransform);
}

void StageStudioSetting::Start() {
  // If either reference is unset, the camera is left as it is.
  if (matchCamera && PuzzleWellTransform) matchCamera->FitBoardToScreen(PuzzleWellTransform.get(), false);
}

}  // namespace Harrowind::TQV::MatchThree
