#pragma once
// The parts the event popups' templates share: the countdown banner, the prize row, the row of
// step markers, the main button and a count beside an icon. Sizes are reference pixels of the
// 1080 x 1920 canvas.
#include <cstdint>
#include <string>

#include "events/screens/PrizeBanner.h"
#include "events/screens/TrophyRoomStepsBanner.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/widgets/TimerPanel.h"

namespace Harrowind::TQV::EventScreenParts {

// The dark ink of the popups' texts.
Engine::Text* Ink(Engine::Text* text);
// A popup's title shrinks to stay inside its banner in every language.
void FitTitle(Engine::Text* title);
UI::TimerPanel* BuildTimer(Engine::Transform* parent, Engine::Vector2 offset);
PrizeBanner* BuildPrizeBanner(Engine::Transform* parent, Engine::Vector2 offset, int32_t slots);
// A banner for an event of `steps` steps: steps - 1 markers in a row.
TrophyRoomStepsBanner* BuildStepsBanner(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset,
                                        int32_t steps);
Engine::Button* BuildMainButton(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset,
                                const std::string& text);
// The "PlayButton" of an info popup: the medium button with its caption at that font size; the
// caption goes to `caption` when asked for.
Engine::Button* BuildPlayButton(Engine::Transform* parent, Engine::Vector2 offset, Engine::Vector2 size, int32_t fontSize,
                                const std::string& text, Engine::Text** caption = nullptr);
// An icon with a number beside it; returns the number's text.
Engine::Text* BuildCountBadge(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset,
                              const std::string& icon);

}  // namespace Harrowind::TQV::EventScreenParts
