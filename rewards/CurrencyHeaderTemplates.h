#pragma once
// The balances header's template ("CurrencyHeader"): three rounded counters in a row, coins with
// a plus, lives with the countdown and a plus, and stars. Screens place it by name and hide the
// counters they do not show.
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::CurrencyHeaderTemplates {

inline constexpr const char* CurrencyHeaderTemplate = "CurrencyHeader";

Engine::GameObject* BuildCurrencyHeader();
// Registers the template (a name already there keeps its template).
void Register();

}  // namespace Harrowind::TQV::CurrencyHeaderTemplates
