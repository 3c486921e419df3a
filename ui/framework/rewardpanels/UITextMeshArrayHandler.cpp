/*
 * Applies one text or one visibility to the labels in list order; the null test comes before each
 * use, so a missing entry costs one log line and the labels after it are still updated.
 */
#include "ui/framework/rewardpanels/UITextMeshArrayHandler.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV {

void UITextMeshArrayHandler::SetLabel(const std::string& text) {
  for (const auto& label : textLabels) {
    if (!label) {
      Engine::Debug::LogError("array is null");
      continue;
    }
    label->text = text;
  }
}

void UITextMeshArrayHandler::Toggle(bool show) {
  for (const auto& label : textLabels) {
    if (!label) {
      Engine::Debug::LogError("array is null");
      continue;
    }
    label->gameObject()->SetActive(show);
  }
}

}  // namespace Harrowind::TQV
