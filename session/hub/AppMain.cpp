/*
 * Silences engine logging and runs the bound setting call, but only for the instance that holds
 * the singleton.
 */
#include "session/hub/AppMain.h"

#include "platform/engine/Debug.h"

namespace Harrowind::TQV {

void AppMain::Awake() {
  SingletonMono<AppMain>::Awake();
  // Needs the base Awake to have run first, since that settles which instance is kept.
  if (Instance() != this) return;

  Engine::Debug::unityLogger.filterLogType = Engine::LogType::Exception;
  Engine::Debug::unityLogger.logEnabled = false;

  if (Setting) Setting();
}

}  // namespace Harrowind::TQV
