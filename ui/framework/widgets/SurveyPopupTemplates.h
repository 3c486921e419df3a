#pragma once
// The templates of the new-version notice, the rating prompt, the surveys, their reminders and
// the thank-you popup.
#include "foundation/core/PrefabGroup.h"

namespace Harrowind::TQV::SurveyPopupTemplates {

void Register(PrefabGroup& group);

}  // namespace Harrowind::TQV::SurveyPopupTemplates
