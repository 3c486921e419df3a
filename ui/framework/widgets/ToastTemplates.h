#pragma once
// The toast templates "Prefabs/ToastMessage" (a notice) and "Prefabs/Show_Count" (a floating
// count): a text label under a root carrying ToastMessage.
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::ToastTemplates {

Engine::GameObject* BuildToastMessage();
Engine::GameObject* BuildShowCount();
// Registers both with the engine unless they are there already.
void Register();

}  // namespace Harrowind::TQV::ToastTemplates
