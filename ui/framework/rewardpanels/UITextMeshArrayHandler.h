#pragma once
// Several text labels that show one text together (a title drawn twice for its outline, a
// banner's labels). An empty entry is skipped with an error line.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

namespace Harrowind::TQV {

class UITextMeshArrayHandler : public Engine::Cloneable<UITextMeshArrayHandler, Engine::MonoBehaviour> {
 public:
  std::vector<Engine::Ref<Engine::Text>> textLabels;

  void SetLabel(const std::string& text);
  virtual void Toggle(bool show);

  void RemapReferences(const Engine::CloneMap& map) override {
    for (auto& label : textLabels) map.Remap(label);
  }
};

}  // namespace Harrowind::TQV
