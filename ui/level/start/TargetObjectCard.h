#pragma once
// One goal card: the goal's picture and its count (the check mark and cross belong to the
// screens that show results).
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Harrowind::TQV {

class TargetObjectCard : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> Icon;
  Engine::Ref<Engine::Text> Count;
  Engine::Ref<Engine::Image> CheckMark;
  Engine::Ref<Engine::Image> X;
};

}  // namespace Harrowind::TQV
