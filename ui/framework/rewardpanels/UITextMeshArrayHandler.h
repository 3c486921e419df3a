#pragma once
// Several text labels that show one text together (a title drawn twice for its outline, a
// banner's labels). An empty entry is skipped with an error line.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

namespace Harrowind::TQV {

class UITextMeshArrayHandler : public Engine::MonoBehaviour {
 public:
  std::vector<Engine::Ref<Engine::Text>> textLabels;

  void SetLabel(const std::string& text);
  virtual void Toggle(bool show);

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<UITextMeshArrayHandler>(*this); }
  void RemapReferences(const Engine::CloneMap& map) override {
    for (auto& label : textLabels) map.Remap(label);
  }
};

}  // namespace Harrowind::TQV
