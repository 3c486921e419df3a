#pragma once
// The message on which the end-game loop leaves its habitat; the exit screens publish it.
namespace Harrowind::TQV::EventSystem {

struct EGLExitRequest {};

}  // namespace Harrowind::TQV::EventSystem
