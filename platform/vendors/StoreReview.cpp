/*
 * Answers review requests and launches inside the process, with no store involved. Both flows
 * create a game object that survives scene loads and carries a runner component, whose routine
 * delivers the answer later on the main loop. A request waits one frame and answers by the mode
 * then in force; a launch draws a notice and waits for a tap or the time limit. The object is
 * destroyed after the callback has returned, so overlapping calls share nothing but the mode and
 * the id counter.
 */
#include "platform/vendors/StoreReview.h"

#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/vendors/PlainSheets.h"

namespace Vendors {

namespace {

StoreReview::Mode& CurrentModeRef() {
  static StoreReview::Mode mode = StoreReview::Mode::Normal;
  return mode;
}

constexpr int32_t kSortingOrder = 32000;

// Runs the answers of the stand-in on the main loop, as the store's callbacks come.
class ReviewRunner : public Engine::MonoBehaviour {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ReviewRunner>(*this); }
  // The callback is taken by value so that it lives in the coroutine's frame; a reference could
  // dangle once the routine suspends and the caller returns.
  Engine::Routine NextFrame(std::function<void()> then) {
    co_await Engine::Wait::NextFrame();
    then();
  }
  Engine::Routine Notice(std::function<void()> then) {
    const std::function<bool()> done = [this] { return tapped || elapsed >= StoreReview::NoticeSeconds; };
    co_await Engine::Wait::Until(done);
    then();
    Engine::Object::Destroy(gameObject());
  }
  bool tapped = false;
  float elapsed = 0.0f;

 protected:
  // Unscaled time keeps the notice's countdown running even when the game's time scale is zero.
  void Update() override { elapsed += Engine::Time::unscaledDeltaTime(); }
};

ReviewRunner* MakeRunner(const std::string& name) {
  auto* object = Engine::GameObject::Create(name);
  Engine::Object::DontDestroyOnLoad(object);
  return object->AddComponent<ReviewRunner>();
}

void Label(Engine::Transform* parent, const std::string& text, int32_t size, Engine::Vector2 position) {
  PlainLabel(parent, "Text", text, size, position, {760.0f, 110.0f});
}

// The store's review sheet, drawn plainly: it is not the game's own screen.
ReviewRunner* ShowNotice() {
  Engine::RectTransform* root = Engine::CreateUiObject("TestReview");
  Engine::Object::DontDestroyOnLoad(root->gameObject());
  root->gameObject()->AddComponent<Engine::Canvas>()->sortingOrder = kSortingOrder;
  root->gameObject()->AddComponent<Engine::CanvasScaler>();
  auto* runner = root->gameObject()->AddComponent<ReviewRunner>();
  Engine::RectTransform* backdrop = Engine::CreateUiObject("Backdrop", root);
  backdrop->Stretch();
  backdrop->gameObject()->AddComponent<Engine::Image>()->color = {0.05f, 0.05f, 0.08f, 0.85f};
  // The tap listener holds a Ref and tests it, so it does not touch a runner that is already gone.
  const Engine::Ref<ReviewRunner> self(runner);
  backdrop->gameObject()->AddComponent<Engine::Button>()->onClick.AddListener([self] { if (self) self->tapped = true; });
  Engine::RectTransform* panel = Engine::CreateUiObject("Panel", root);
  panel->SetSizeDelta({820.0f, 420.0f});
  auto* face = panel->gameObject()->AddComponent<Engine::Image>();
  face->color = {0.16f, 0.18f, 0.26f, 1.0f};
  // With raycasts off, a tap on the panel falls through to the backdrop's button, so tapping
  // anywhere closes the notice.
  face->raycastTarget = false;
  Label(panel, "test review", 48, {0.0f, 110.0f});
  Label(panel, "\u2605\u2605\u2605\u2605\u2605", 72, {0.0f, -10.0f});
  Label(panel, "Tap to close", 36, {0.0f, -130.0f});
  return runner;
}

}  // namespace

void StoreReview::SetMode(Mode mode) { CurrentModeRef() = mode; }
StoreReview::Mode StoreReview::CurrentMode() { return CurrentModeRef(); }

void StoreReview::RequestReviewFlow(RequestAnswer answer) {
  ReviewRunner* runner = MakeRunner("ReviewRequest");
  runner->StartRoutine(runner->NextFrame([answer = std::move(answer), runner] {
    // The mode is read when the routine resumes, so a SetMode made after the request but before
    // the next frame still decides the answer.
    if (CurrentModeRef() == Mode::Fail) {
      answer(ReviewErrorCode::ErrorRequestingFlow, std::nullopt);
    } else {
      // Ids count up from 1 across all requests in the process; a failed request uses none.
      static int32_t next = 0;
      answer(ReviewErrorCode::NoError, ReviewInfo{++next});
    }
    Engine::Object::Destroy(runner->gameObject());
  }));
}

void StoreReview::LaunchReviewFlow(const ReviewInfo&, LaunchAnswer answer) {
  Engine::Debug::Log("test review shown");
  ReviewRunner* runner = ShowNotice();
  // A launch reads neither the info nor the mode: it answers NoError in Fail mode too.
  runner->StartRoutine(runner->Notice([answer = std::move(answer)] { answer(ReviewErrorCode::NoError); }));
}

}  // namespace Vendors
