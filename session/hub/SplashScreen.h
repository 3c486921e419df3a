#pragma once
// The first scene's component: shows its pictures one after another, each faded in and out
// through one canvas group and followed by a pause, then loads the next scene ("AppMain" by
// default) in place of every loaded scene. Everything it shows is set on it by the scene.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Harrowind::TQV::UI {

class SplashScreen : public Engine::MonoBehaviour {
 public:
  enum class Fade : int32_t { None = 0, In = 1, Out = 2 };

  struct FadeInfo {
    Fade fade = Fade::None;
    float time = 1.0f;
    // Whether the chunk's target is shown during and after this fade.
    bool active = false;
  };

  struct Chunck {
    FadeInfo enter;
    Engine::Ref<Engine::GameObject> target;
    FadeInfo exit;
  };

  Engine::Ref<Engine::CanvasGroup> alphaCtrl;
  // Fade progress (0 to 1) to alpha.
  Engine::AnimationCurve fadeCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float intervalTime = 0.5f;
  std::string NextSceneName = "AppMain";
  std::vector<Chunck> list;

  void StartSlpash();
  Engine::Routine SplashRun(std::function<void()> onComplete);
  Engine::Routine FadeRun(FadeInfo info);
  void SetFadeScreen(Fade fade, float progress);

 protected:
  void Start() override;
};

}  // namespace Harrowind::TQV::UI
