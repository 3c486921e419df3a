/*
 * Passes the version text and device identifier straight through from the engine's own queries.
 */
#include "social/legacy/SystemShell.h"

#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"

std::string SystemShell::GetAppVersion() { return Engine::Application::version(); }

std::string SystemShell::getDeviceID() { return Engine::SystemInfo::deviceUniqueIdentifier(); }
