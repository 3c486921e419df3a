#pragma once
// The popup test's start-up step: it runs no test and reports completion one frame after it
// starts, so that the start-up list carries the test run while "CorvaneTest" is on.
#include "backend/loader/BaseSystemInitializer.h"
#include "platform/engine/Routine.h"

namespace Harrowind::TQV::Loader {

class UnitTestLoader : public BaseSystemInitializer {
 public:
  bool Initalize() override;

 private:
  Engine::Routine CompleteNextFrame();
};

}  // namespace Harrowind::TQV::Loader
