/*
 * Registers two console commands that read their arguments, refuse bad ones with a usage warning,
 * and pass the rest on. One calls the widget manager directly and so needs it to exist; the other
 * publishes a message and needs no screen.
 */
#include "tools/debug/EventCheatCommands.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "events/engine/EndGameLoopMessages.h"
#include "events/screens/WidgetManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DebugConsole.h"
#include "platform/rx/MessageBroker.h"
#include "tuning/sheets/TQVEventType.h"

namespace Harrowind::TQV {

namespace {

using Args = std::vector<std::string>;
using EventSystem::TQVEventType;

// The whole text must be one number: "12x" reads as 12 but stops before the x, so it is refused,
// as are empty text and values too large for 32 bits.
std::optional<int32_t> Number(const std::string& text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void RegisterEventCheatCommands() {
  Engine::DebugConsole::Register("eventcheat", [](const Args& args) {
    TQVEventType type = TQVEventType::None;
    const std::optional<int32_t> value = args.size() >= 2 ? Number(args[1]) : std::nullopt;
    // A missing skip counts as 0, while an unreadable one stays empty and is refused below.
    const std::optional<int32_t> skip = args.size() >= 3 ? Number(args[2]) : std::optional<int32_t>(0);
    if (args.size() < 2 || args.size() > 3 || !System::Enum::TryParse(args[0], type, true) ||
        type == TQVEventType::None || !value || !skip) {
      Engine::Debug::LogWarning("[Console] eventcheat <event type> <value> [skip]");
      return;
    }
    UI::WidgetManager* widgets = UI::WidgetManager::Instance();
    if (widgets == nullptr) {
      Engine::Debug::LogWarning("[Console] eventcheat works on the main menu");
      return;
    }
    widgets->UpdateEventPanel(type, *value, *skip, true, -1);
  });
  Engine::DebugConsole::Register("eglversion", [](const Args& args) {
    const std::optional<int32_t> cap = args.size() == 1 ? Number(args[0]) : std::nullopt;
    const bool legacy = args.size() == 1 && args[0] == "legacy";
    if (!legacy && (!cap || *cap < 1)) {
      Engine::Debug::LogWarning("[Console] eglversion <level cap>|legacy");
      return;
    }
    // The cap is read only when the word is not "legacy", as it is empty then: "120" sends 120 and
    // false, "legacy" sends 0 and true.
    Rx::MessageBroker::Default().Publish(EventSystem::EGLForceVersion{legacy ? 0 : *cap, legacy});
  });
}

}  // namespace Harrowind::TQV
