/*
 * Edits and draws the console's input line. TakeInput changes the line string and OnGUI shows it,
 * while the visibility both depend on is held by Engine::DebugConsole.
 */
#include "tools/debug/ConsoleLine.h"

#include "platform/engine/DebugConsole.h"
#include "platform/engine/gui/GUI.h"
#include "platform/engine/gui/GuiOverlay.h"
#include "platform/engine/input/Input.h"

namespace Harrowind::TQV {

void ConsoleLine::Start() {
  registered_ = true;
  const Engine::Ref<ConsoleLine> self(this);
  Engine::GuiOverlay::Register(this, [self] {
    if (ConsoleLine* console = self.get(); console != nullptr && console->isActiveAndEnabled()) console->OnGUI();
  });
}

// A component destroyed before its Start has registered nothing, so there is nothing to take back.
void ConsoleLine::OnDestroy() {
  if (registered_) Engine::GuiOverlay::Unregister(this);
}

void ConsoleLine::TakeInput() {
  // The toggle ends this frame's input, so text that arrives with the key is not added.
  if (Engine::Input::GetKeyDown(Engine::KeyCode::BackQuote)) {
    Engine::DebugConsole::SetVisible(!Engine::DebugConsole::IsVisible());
    return;
  }
  if (!Engine::DebugConsole::IsVisible()) return;
  for (const char c : Engine::Input::inputString())
    if (c != '`' && c != '\n' && c != '\r') line += c;
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Backspace) && !line.empty()) {
    // Whole UTF-8 characters.
    do line.pop_back();
    while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80);
  }
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Return) || Engine::Input::GetKeyDown(Engine::KeyCode::KeypadEnter)) {
    // Copied and cleared first, so the line is already empty while the command runs.
    const std::string command = line;
    line.clear();
    Engine::DebugConsole::RunCommandLine(command);
  }
}

void ConsoleLine::OnGUI() {
  if (!Engine::DebugConsole::IsVisible()) return;
  Engine::GuiOverlay* overlay = Engine::GuiOverlay::current();
  // Without a current overlay the size falls back to 720 by 1280, which puts the bar at y 1240 to
  // 1280.
  const Engine::Vector2 screen = overlay != nullptr ? overlay->context().screenUnits() : Engine::Vector2{720.0f, 1280.0f};
  Engine::GUILayout::BeginArea({0.0f, screen.y - 40.0f, screen.x, 40.0f}, Engine::GUIStyle::box());
  Engine::GUILayout::Label("> " + line + "_");
  Engine::GUILayout::EndArea();
}

}  // namespace Harrowind::TQV
