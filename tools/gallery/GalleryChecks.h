#pragma once
// What the gallery finds wrong on a screen, from the laid-out rectangles of what the frame draws
// and from the log lines the screen wrote, each fault one line naming the objects:
// - a text that overlaps another text, or a button it does not belong to (is not inside);
// - a text cut by its box (lines left out, a word wider than its wrapping box, a line running out
//   of its box), by a mask above it or by the screen's edge;
// - a switch that does not show its state: a toggle whose check mark is drawn while off or hidden
//   while on, or a switch animated by the flag "ToggleEnabled" without its "On" and "Off" faces
//   showing the one the flag says;
// - a log line of a missing localisation key, of a sprite drawn as a stand-in, or of a screen
//   manager a scene should have placed made on the fly.
#include <string>
#include <vector>

#include "platform/engine/ui/CanvasDrawing.h"

namespace Dwimbles::Gallery {

// What both the layout checks and the reading count as showing, shared so they agree.
// Screen points two rectangles may share, or a text may stand past its box, before it shows.
inline constexpr float kTolerance = 3.0f;
// Nearly invisible graphics hide nothing and show nothing.
inline constexpr float kVisible = 0.05f;
// A picture at least this opaque hides what it lies over.
inline constexpr float kOpaque = 0.9f;
// A picture over the whole screen at least this opaque is a veil: what lies under it is not read.
inline constexpr float kVeil = 0.5f;

std::vector<std::string> LayoutFaults(const std::vector<Engine::DrawnGraphic>& drawn);
std::vector<std::string> LogFaults(const std::vector<std::string>& lines);

// The object's path from its root ("Canvas/Panel/Title"), as the faults name it.
std::string PathOf(const Engine::GameObject* go);

}  // namespace Dwimbles::Gallery
