/*
 * Passes each tuning message straight to the engine's debug log at the matching level, adding no
 * prefix, filter or state.
 */
#include "tuning/titledata/TuningLog.h"

#include "platform/engine/Debug.h"

namespace Harrowind::TQV::TuningLog {

void Info(std::string_view text) { Engine::Debug::Log(text); }
void Warning(std::string_view text) { Engine::Debug::LogWarning(text); }
void Error(std::string_view text) { Engine::Debug::LogError(text); }
void Exception(const std::exception& e) { Engine::Debug::LogException(e); }

}  // namespace Harrowind::TQV::TuningLog
