#include "social/legacy/SystemShell.h"

#include "platform/engine/Application.h"

std::string SystemShell::GetAppVersion() { return Engine::Application::version(); }

// The desktop build has no device identifier of its own to report.
std::string SystemShell::getDeviceID() { return ""; }
