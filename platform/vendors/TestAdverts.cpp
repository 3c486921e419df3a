#include "platform/vendors/TestAdverts.h"

#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Vendors {

namespace {

TestAdverts::Mode& ModeSlot() {
  static TestAdverts::Mode mode = TestAdverts::Mode::Normal;
  return mode;
}

// Above every popup and error canvas.
constexpr int32_t kSortingOrder = 1000;

class TestAdvertScreen : public Engine::MonoBehaviour {
 public:
  std::function<void(bool)> done;

 protected:
  void Start() override {
    Invoke(
        [this] {
          auto finish = std::move(done);
          Engine::Object::Destroy(gameObject());
          if (finish) finish(true);
        },
        TestAdverts::ShowSeconds);
  }
};

Engine::Ref<TestAdvertScreen>& Showing() {
  static Engine::Ref<TestAdvertScreen> showing;
  return showing;
}

}  // namespace

void TestAdverts::SetMode(Mode mode) { ModeSlot() = mode; }
TestAdverts::Mode TestAdverts::CurrentMode() { return ModeSlot(); }
bool TestAdverts::IsReady() { return ModeSlot() != Mode::None && !IsShowing(); }
bool TestAdverts::IsShowing() { return static_cast<bool>(Showing()); }

void TestAdverts::Show(std::function<void(bool)> done) {
  if (!IsReady() || ModeSlot() == Mode::Fail) {
    Engine::Debug::Log("[TestAdverts] the advert failed");
    if (done) done(false);
    return;
  }
  Engine::RectTransform* root = Engine::CreateUiObject("TestAdvert");
  Engine::Object::DontDestroyOnLoad(root->gameObject());
  root->gameObject()->AddComponent<Engine::Canvas>()->sortingOrder = kSortingOrder;
  root->gameObject()->AddComponent<Engine::CanvasScaler>();
  Engine::RectTransform* backdrop = Engine::CreateUiObject("Backdrop", root);
  backdrop->Stretch();
  backdrop->gameObject()->AddComponent<Engine::Image>()->color = {0.05f, 0.05f, 0.08f, 1.0f};  // takes every tap
  Engine::RectTransform* label = Engine::CreateUiObject("Text", root);
  label->Stretch();
  auto* text = label->gameObject()->AddComponent<Engine::Text>();
  text->text = "test advert";
  text->fontSize = 96;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->color = Engine::Color::white();
  text->raycastTarget = false;
  auto* screen = root->gameObject()->AddComponent<TestAdvertScreen>();
  screen->done = std::move(done);
  Showing() = screen;
}

}  // namespace Vendors
