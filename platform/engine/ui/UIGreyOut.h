#pragma once
// A ready-made image effect: while enabled, every graphic on its object and below it is drawn
// dimmed towards grey, the locked look of avatar entries and tabs. Without shaders the window
// back end multiplies the pictures by `tint` rather than removing their colour.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace Engine {

class UIGreyOut : public Engine::Cloneable<UIGreyOut, Component> {
 public:
  Color tint{0.45f, 0.45f, 0.45f, 1.0f};


  // Whether any is enabled anywhere, so that drawing looks for none while there are none.
  static bool AnyEnabled() { return EnabledCount() > 0; }

 protected:
  void OnEnable() override { ++EnabledCount(); }
  void OnDisable() override { --EnabledCount(); }

 private:
  static int& EnabledCount() {
    static int count = 0;
    return count;
  }
};

}  // namespace Engine
