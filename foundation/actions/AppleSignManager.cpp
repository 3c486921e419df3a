#include "foundation/actions/AppleSignManager.h"

Engine::Ref<AppleSignManager> AppleSignManager::instance;
