/*
 * Each SDL event goes through Handle, which filters it, translates its position or key and queues
 * at most one InputEvent. Pointer positions are brought to output pixels first and then passed
 * through toLogical_, so SetSizes has to be kept current for them to land correctly. Press, move
 * and release are tied together by fingers_: a press adds an entry, a move looks it up and a
 * release removes it, while a move or release without an entry is dropped.
 */
#include "platform/sdl/SdlInput.h"

namespace Engine::Sdl {
namespace {
// Cannot clash with a real finger, because Handle drops touches whose device is SDL_MOUSE_TOUCHID,
// which is also -1.
const std::pair<int64_t, int64_t> kMouseFinger{-1, -1};
}  // namespace

// Mouse events come in window coordinates, but toLogical_ expects output pixels. With a window 800
// wide and an output 1600 wide, sx is 2 and x = 100 becomes 200. A window side of zero or less
// gives scale 1 instead of a division by zero.
Vector2 SdlInput::FromWindow(float x, float y) const {
  const float sx = window_.x > 0.0f ? output_.x / window_.x : 1.0f;
  const float sy = window_.y > 0.0f ? output_.y / window_.y : 1.0f;
  return toLogical_({x * sx, y * sy});
}

// A finger that is already known keeps its id, even if begin is true. An unknown one gets the
// lowest unused id on a press and -1 otherwise. With ids 0 and 2 held, a new finger finds 0 taken
// and 1 free, and gets 1.
int32_t SdlInput::FingerFor(FingerKey sdlFinger, bool begin) {
  const auto it = fingers_.find(sdlFinger);
  if (it != fingers_.end()) return it->second;
  if (!begin) return -1;
  int32_t id = 0;
  // The map is ordered by SDL finger and not by engine id, so after each step of id the scan has
  // to start again from the beginning.
  for (bool taken = true; taken; ) {
    taken = false;
    for (const auto& [finger, engineId] : fingers_) {
      if (engineId == id) {
        taken = true;
        ++id;
        break;
      }
    }
  }
  fingers_.emplace(sdlFinger, id);
  return id;
}

void SdlInput::Push(InputEvent event) { InputQueue::Push(std::move(event)); }

bool SdlInput::Handle(const SDL_Event& event) {
  InputEvent e;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return false;  // a copy of a touch
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      const Vector2 at = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      if (event.button.button == SDL_BUTTON_LEFT) {
        const int32_t id = FingerFor(kMouseFinger, down);
        // A release whose press was not recorded has no touch to end.
        if (id < 0) return false;
        e.type = InputEvent::Type::Touch;
        e.fingerId = id;
        e.phase = down ? TouchPhase::Began : TouchPhase::Ended;
        e.position = at;
        // The id is already copied into e, so the entry can go and the next press may reuse the
        // number.
        if (!down) fingers_.erase(kMouseFinger);
      } else {
        e.type = down ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
        // Other buttons, such as the side buttons, become -1 and are dropped on the next line.
        e.button = event.button.button == SDL_BUTTON_RIGHT ? 1 : event.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
        if (e.button < 0) return false;
        e.position = at;
      }
      Push(std::move(e));
      return true;
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      // Only a held left button moves a finger; hovering means nothing on a phone.
      const int32_t id = (event.motion.state & SDL_BUTTON_LMASK) != 0 ? FingerFor(kMouseFinger, false) : -1;
      if (id < 0) return false;
      e.type = InputEvent::Type::Touch;
      e.fingerId = id;
      e.phase = TouchPhase::Moved;
      e.position = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      Push(std::move(e));
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;  // a copy of the mouse
      const FingerKey key{event.tfinger.touchId, event.tfinger.fingerId};
      const int32_t id = FingerFor(key, event.type == SDL_FINGERDOWN);
      if (id < 0) return false;
      e.type = InputEvent::Type::Touch;
      e.fingerId = id;
      e.phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                             : TouchPhase::Moved;
      // SDL gives touch positions as fractions from 0 to 1, so they are multiplied by the output
      // size without FromWindow: 0.5 across an output 1600 wide is pixel 800.
      e.position = toLogical_({event.tfinger.x * output_.x, event.tfinger.y * output_.y});
      if (event.type == SDL_FINGERUP) fingers_.erase(key);
      Push(std::move(e));
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key makes SDL send repeated key-downs; only the first is passed on.
      if (event.key.repeat != 0) return false;
      e.key = KeyFor(event.key.keysym.sym);
      if (e.key == KeyCode::None) return false;
      e.type = event.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
      Push(std::move(e));
      return true;
    }
    case SDL_TEXTINPUT:
      e.type = InputEvent::Type::Text;
      e.text = event.text.text;
      Push(std::move(e));
      return true;
    default:
      return false;
  }
}

KeyCode SdlInput::KeyFor(SDL_Keycode key) {
  // The plain cast relies on KeyCode numbering letters and digits as SDL does.
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<KeyCode>(key);
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::F1) + (key - SDLK_F1));
  // SDL numbers keypad 0 after keypad 9, so it falls outside this range and is handled in the
  // switch.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
    return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Keypad1) + (key - SDLK_KP_1));
  }
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_PAUSE: return KeyCode::Pause;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_KP_0: return KeyCode::Keypad0;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    default: return KeyCode::None;
  }
}

}  // namespace Engine::Sdl
