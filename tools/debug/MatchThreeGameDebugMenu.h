#pragma once
// The debug windows over a running level, drawn immediate-mode while the component is on and the
// game runs in level-design mode. The read-out window's "Tool" row takes a test run back to the
// level editor or plays it again.
#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeGame;

class MatchThreeGameDebugMenu : public Engine::MonoBehaviour {
 public:
  static constexpr float elementWidth = 65.0f;
  static constexpr float windowWidth = 180.0f;

  Engine::Ref<MatchThreeGame> game;
  // Off when made unless the scene asks for it (the level editor's test scene does).
  bool startsOn = false;
  // GUI units; the read-out window widens to its title.
  Engine::Rect winDebugWidget{0.0f, 96.0f, 250.0f, 0.0f};

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnGui();
  void DebugMode();
  bool registered_ = false;
};

}  // namespace Harrowind::TQV::MatchThree
