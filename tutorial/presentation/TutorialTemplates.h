#pragma once
// The built-in content of the tutorial overlay: the "TutorialCanvas" template (veil with its hole
// and frame, click blocker, click area, arrows by name, dialog with its "Open" and "Close", skip
// button) and the "Finger" template (the finger component and its hand picture with the tap,
// double-tap and swipe flags). Sizes are in reference pixels of the 1080 x 1920 canvas.
#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Harrowind::TQV::TutorialTemplates {

inline constexpr const char* Canvas = "TutorialCanvas";
inline constexpr const char* Finger = "Finger";
inline constexpr const char* FingerPicture = "FingerPicture";

inline constexpr int32_t kSortingOrder = 500;
inline constexpr Engine::Vector2 kReference{1080.0f, 1920.0f};
// The dialog: its height, the margin to the canvas's sides and where it stands.
inline constexpr float kDialogHeight = 260.0f;
inline constexpr float kDialogMargin = 70.0f;
inline constexpr float kTaskPos = -300.0f;
// Between the level's top bar, whose goal counts end 290 down, and the board's top row, whose
// centre stands 600 down: the dialog covers neither.
inline constexpr float kTopPos = -450.0f;
inline constexpr float kMiddlePos = 0.0f;
inline constexpr float kBottomPos = 620.0f;
inline constexpr float kOpenDimmPos = -700.0f;
inline constexpr int32_t kTextSize = 50;
inline constexpr Engine::Vector2 kTextInset{60.0f, 30.0f};
inline constexpr Engine::Vector2 kNextSize{120.0f, 120.0f};
inline constexpr Engine::Vector2 kArrowSize{120.0f, 160.0f};
inline constexpr Engine::Vector2 kSkipSize{300.0f, 110.0f};
inline constexpr float kFingerScale = 0.6f;

void Register();
// The dialog's punctuation marks beside a speaker: one flip-book per mark, hidden until a step
// shows one.
Engine::GameObject* BuildPunctuation(Engine::Transform* parent);

}  // namespace Harrowind::TQV::TutorialTemplates
