/*
 * Exercises the camera registry and its helpers in a headless engine, with no scene files. The
 * registry tests create a runtime and a manager, add cameras and canvases through the factory
 * helpers, and then read the base camera's stack, the clear-depth flags or the captured log.
 * Creation order matters, because handlers register as they are activated and the expected stacks
 * follow from that order. The remaining tests cover the event broker, the fit to screen width and
 * the culling mask operations, each with its own runtime.
 */
#include "foundation/view/CameraManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/core/TestLogCapture.h"
#include "foundation/view/CameraExtensions.h"
#include "foundation/view/CameraHandleEvent.h"
#include "foundation/view/CameraMatchWidth.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/LayerMask.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/engine/ui/RectTransform.h"

namespace Harrowind::module::camera {
namespace {

using Engine::Camera;
using Engine::CameraRenderType;
using Engine::GameObject;
using Harrowind::Utilities::Testing::TestLogCapture;

// The object stays inactive while it is put together, so the handler already has its role and
// render type when activation registers it. Default and Independant cameras become Base cameras
// and the other roles Overlay cameras.
CameraHandler* MakeCamera(const char* name, CameraType type) {
  auto* go = GameObject::Create(name);
  go->SetActive(false);
  auto* camera = go->AddComponent<Camera>();
  camera->renderType = type == CameraType::Default || type == CameraType::Independant ? CameraRenderType::Base
                                                                                       : CameraRenderType::Overlay;
  auto* handler = go->AddComponent<CameraHandler>();
  handler->Type = type;
  go->SetActive(true);
  return handler;
}

// Lists the stacked cameras from bottom to top as raw pointers, so that a whole stack can be
// compared in one assertion.
std::vector<Camera*> Stack(const CameraHandler* handler) {
  std::vector<Camera*> cameras;
  for (const auto& entry : handler->Data->cameraStack()) cameras.push_back(entry.get());
  return cameras;
}

// Runs parallel to Stack: flag i belongs to camera i. An empty entry counts as false instead of
// being dereferenced, which keeps the two lists equally long.
std::vector<bool> ClearFlags(const CameraHandler* handler) {
  std::vector<bool> flags;
  for (const auto& entry : handler->Data->cameraStack()) flags.push_back(entry && entry->clearDepth);
  return flags;
}

// Calling rfind with position 0 can match only at the start of the message, so this is a prefix
// test that does not search the rest of the line.
size_t CountLines(const TestLogCapture& log, const std::string& start) {
  return static_cast<size_t>(std::count_if(log.lines.begin(), log.lines.end(),
                                           [&](const auto& line) { return line.message.rfind(start, 0) == 0; }));
}

// Members are built in declaration order: the runtime has to exist before the manager's object is
// created, and the log before the manager so that its messages are captured. Destruction runs in
// reverse, so the runtime goes last.
struct Registry {
  Engine::HeadlessRuntime runtime;
  TestLogCapture log;
  CameraManager* manager = GameObject::Create("CameraManager")->AddComponent<CameraManager>();
};

// Walks one stack through registration, reordering and removal. After each reorder the flags are
// read again, because the clear-depth flag belongs to the lowest position and not to a particular
// camera.
TEST(CameraManager, StacksOverlaysUnderTheBaseAndKeepsClearDepth) {
  Registry r;
  CameraHandler* base = MakeCamera("Main", CameraType::Default);
  CameraHandler* ui = MakeCamera("UI", CameraType::UICamera);
  r.manager->defaultCameras.emplace_back(ui);
  CameraHandler* a = MakeCamera("A", CameraType::Overlay);
  // The UI camera gets its unusual place and size before the tutorial camera exists, since the
  // copy checked below is taken from the values it has by then.
  ui->transform()->SetLocalPosition({1.0f, 2.0f, -5.0f});
  ui->Camera->orthographicSize = 7.5f;
  CameraHandler* tutorial = MakeCamera("Tutorial", CameraType::Tutorial);
  MakeCamera("Alone", CameraType::Independant);

  // The Independant camera is absent: it is a base camera of its own and joins no other stack. The
  // tutorial camera is on top.
  EXPECT_EQ(Stack(base), (std::vector<Camera*>{ui->Camera, a->Camera, tutorial->Camera}));
  EXPECT_EQ(ClearFlags(base), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(r.manager->BaseCamera(), base);
  EXPECT_EQ(CameraManager::Current(), ui->Camera.get());
  // The tutorial camera copies the UI camera's place and size.
  EXPECT_EQ(tutorial->transform()->localPosition(), Engine::Vector3(1.0f, 2.0f, -5.0f));
  EXPECT_FLOAT_EQ(tutorial->Camera->orthographicSize, 7.5f);

  // A moves from index 1 to index 0 and pushes the UI camera up. The flags still read true, false,
  // false, so A has gained the flag and the UI camera has lost it.
  base->PushToBottom(a->Camera);
  EXPECT_EQ(Stack(base), (std::vector<Camera*>{a->Camera, ui->Camera, tutorial->Camera}));
  EXPECT_EQ(ClearFlags(base), (std::vector<bool>{true, false, false}));
  // Top here means directly below the tutorial camera: A lands at index 1 of 3, and the tutorial
  // camera keeps the last place.
  base->BringTopCamera(a->Camera);
  EXPECT_EQ(Stack(base), (std::vector<Camera*>{ui->Camera, a->Camera, tutorial->Camera}));
  EXPECT_EQ(ClearFlags(base), (std::vector<bool>{true, false, false}));
  // Without a tutorial camera the camera goes to the end.
  tutorial->SetEnabled(false);
  // Disabling the tutorial handler takes its camera out of the stack, unlike the UI camera further
  // down.
  EXPECT_EQ(Stack(base), (std::vector<Camera*>{ui->Camera, a->Camera}));
  base->PushToBottom(a->Camera);
  base->BringTopCamera(a->Camera);
  EXPECT_EQ(Stack(base), (std::vector<Camera*>{ui->Camera, a->Camera}));
  EXPECT_EQ(ClearFlags(base), (std::vector<bool>{true, false}));

  // Removing the UI camera's handler leaves the camera stacked.
  ui->SetEnabled(false);
  EXPECT_EQ(Stack(base), (std::vector<Camera*>{ui->Camera, a->Camera}));
  // The handler has left the registry even though its camera is still in the stack, so a lookup by
  // camera finds nothing.
  EXPECT_EQ(r.manager->GetHandler(ui->Camera), nullptr);
}

// Covers registration while there is no base camera, repeated registration, and a base camera that
// arrives after its overlays.
TEST(CameraManager, RegistrationIsOnceAndNeedsABase) {
  Registry r;
  CameraHandler* overlay = MakeCamera("Early", CameraType::Overlay);
  EXPECT_EQ(r.manager->CameraList().size(), 1u);
  EXPECT_EQ(CountLines(r.log, "[TRACE] Camera Added: Overlay | Early"), 1u);
  // The handler registered itself on activation, so this second Add must change nothing: the list
  // stays at one entry and no second log line appears.
  r.manager->Add(overlay);
  EXPECT_EQ(r.manager->CameraList().size(), 1u);
  EXPECT_EQ(CountLines(r.log, "[TRACE] Camera Added"), 1u);
  // Removal with no base camera has no stack to edit; it logs that fact and still takes the
  // handler off the list, which lets the next Add register it again.
  r.manager->Remove(overlay);
  EXPECT_TRUE(r.log.Has("---- No Base Camera in the app for now -----------------------", Engine::LogType::Log));
  r.manager->Add(overlay);

  // A base camera registered later takes the started overlays, then the UI camera.
  r.runtime.RunFrames(1);  // the manager and the handlers start
  // This handler is created after the frame has run and is entered in defaultCameras by hand, so
  // the base camera has two sources to draw on: the started overlays and the listed UI camera.
  CameraHandler* ui = MakeCamera("UI", CameraType::UICamera);
  r.manager->defaultCameras.emplace_back(ui);
  CameraHandler* base = MakeCamera("Main", CameraType::Default);
  EXPECT_EQ(Stack(base), (std::vector<Camera*>{overlay->Camera, ui->Camera}));
  EXPECT_TRUE(r.log.Has("[TRACE] Camera Removed :Overlay | Early", Engine::LogType::Log));
}

// Goes through the fallbacks of Current from the last to the first: null without a manager, then
// the main camera, then the last registered handler's camera. The UI camera case is covered by the
// stacking test.
TEST(CameraManager, CurrentFallsBackToTheMainCamera) {
  Engine::HeadlessRuntime runtime;
  EXPECT_EQ(CameraManager::Current(), nullptr);
  auto* mainObject = GameObject::Create("Main");
  // The main camera is found by this tag; without it the manager would have nothing to fall back
  // on while no handler is registered.
  mainObject->tag = "MainCamera";
  auto* main = mainObject->AddComponent<Camera>();
  EXPECT_EQ(CameraManager::Current(), nullptr);  // no manager
  GameObject::Create("CameraManager")->AddComponent<CameraManager>();
  EXPECT_EQ(CameraManager::Current(), main);
  CameraHandler* last = MakeCamera("Last", CameraType::Independant);
  EXPECT_EQ(CameraManager::Current(), last->Camera.get());
}

// Builds the canvas inactive for the same reason as MakeCamera: type, mode and sort order must be
// in place when activation registers the handler.
Engine::Canvas* MakeCanvas(const char* name, CanvasType type, Engine::RenderMode mode, int32_t sortOrder,
                           CanvasHandler** handlerOut) {
  auto* go = GameObject::Create(name);
  go->SetActive(false);
  go->AddComponent<Engine::RectTransform>();
  auto* canvas = go->AddComponent<Engine::Canvas>();
  canvas->renderMode = mode;
  // A starting value that none of the callers pass as sortOrder, so a test can tell an order that
  // was kept (5) from one that was overwritten.
  canvas->sortingOrder = 5;
  auto* handler = go->AddComponent<CanvasHandler>();
  handler->Type = type;
  handler->sortOrder = sortOrder;
  go->SetActive(true);
  *handlerOut = handler;
  return canvas;
}

// The cameras come first, so each canvas finds its camera when it registers. The four canvases
// differ in type, mode and sort order to separate what binding changes from what it leaves alone.
TEST(CameraManager, BindsCanvasesToTheUICamera) {
  Registry r;
  CameraHandler* ui = MakeCamera("UI", CameraType::UICamera);
  r.manager->defaultCameras.emplace_back(ui);
  MakeCamera("Main", CameraType::Default);
  CameraHandler* tutorialCamera = MakeCamera("TutorialCam", CameraType::Tutorial);

  CanvasHandler* keep = nullptr;
  CanvasHandler* forced = nullptr;
  CanvasHandler* custom = nullptr;
  CanvasHandler* tutorial = nullptr;
  Engine::Canvas* kept = MakeCanvas("Hud", CanvasType::Default, Engine::RenderMode::ScreenSpaceCamera, -1, &keep);
  Engine::Canvas* zero = MakeCanvas("Popups", CanvasType::Default, Engine::RenderMode::ScreenSpaceCamera, 0, &forced);
  Engine::Canvas* own = MakeCanvas("Own", CanvasType::Custom, Engine::RenderMode::ScreenSpaceOverlay, -1, &custom);
  Engine::Canvas* tut = MakeCanvas("TutorialCanvas", CanvasType::Tutorial, Engine::RenderMode::ScreenSpaceOverlay, -1, &tutorial);

  // A sort order of -1 means keep the canvas's own, so Hud stays at 5. Zero is a real order and
  // replaces the 5 on Popups.
  EXPECT_EQ(kept->sortingOrder, 5);
  EXPECT_EQ(zero->sortingOrder, 0);
  EXPECT_FLOAT_EQ(kept->planeDistance, 10.0f);
  EXPECT_EQ(kept->worldCamera.get(), ui->Camera.get());
  // A Custom canvas is left alone: it gets no camera here, and its render mode survives the mode
  // switch below.
  EXPECT_EQ(own->worldCamera.get(), nullptr);
  EXPECT_EQ(tut->worldCamera.get(), tutorialCamera->Camera.get());
  // Without ModeSwitch only the camera changes.
  EXPECT_EQ(tut->renderMode, Engine::RenderMode::ScreenSpaceOverlay);
  r.manager->ModeSwitch = true;
  // An empty list still reaches the registered canvases: the tutorial canvas changes mode without
  // being named. ModeSwitch is enough for that, as updateMode is false.
  r.manager->SwitchUICamera({}, false);
  EXPECT_EQ(tut->renderMode, Engine::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(own->renderMode, Engine::RenderMode::ScreenSpaceOverlay);
  // Hud has kept 5 and Popups has 0, so the highest is 5.
  EXPECT_EQ(CanvasHandler::HighestSortOrder(), 5);
}

// Follows the broker through its life: publishing without subscribers, delivery, and disposal,
// after which publishing is ignored but asking for a stream throws.
TEST(CameraHandleEvent, DeliversUntilDisposed) {
  Engine::HeadlessRuntime runtime;
  CameraHandleEvent& broker = CameraHandleEvent::Broker();
  broker.Publish(CameraHandleEvent::Created{});  // nobody asked yet: nothing happens
  int created = 0;
  broker.Receive<CameraHandleEvent::Created>().Subscribe([&](const CameraHandleEvent::Created&) { ++created; });
  broker.Publish(CameraHandleEvent::Created{});
  EXPECT_EQ(created, 1);
  broker.Dispose();
  // A second Dispose must be harmless.
  broker.Dispose();
  broker.Publish(CameraHandleEvent::Created{});
  EXPECT_EQ(created, 1);
  // FAIL is reached only when Receive returns normally; the expected path goes straight to the
  // handler, which checks the name carried by the exception.
  try {
    broker.Receive<CameraHandleEvent::Destroyed>();
    FAIL() << "no error";
  } catch (const ObjectDisposedException& e) {
    EXPECT_EQ(e.objectName(), "CameraHandleEventBroker");
  }
}

TEST(CameraMatchWidth, FitScreenByAspect) {
  struct Case {
    int32_t width, height;
    float size, sceneWidth;
  };
  // The cases are both reference aspects, one narrower, one between and one wider. For 1000x1500
  // the aspect is 0.6667, so t = (0.6667 - 0.5625) / 0.1875 = 0.5556, the width is 9.2 + 0.5556 *
  // 3.8 = 11.3111 and the size 11.3111 / 1000 * 0.5 * 1500 = 8.4833.
  const Case cases[] = {
      {1080, 1920, 8.1778f, 9.2f}, {1536, 2048, 8.6667f, 13.0f}, {1080, 2340, 9.9667f, 9.2f},
      {1000, 1500, 8.4833f, 11.3111f}, {2048, 1536, 4.875f, 13.0f},
  };
  Engine::HeadlessRuntime runtime;
  auto* go = GameObject::Create("Camera");
  auto* camera = go->AddComponent<Camera>();
  auto* fit = go->AddComponent<CameraMatchWidth>();
  for (const auto& c : cases) {
    Engine::Screen::SetResolution(c.width, c.height);
    EXPECT_NEAR(fit->FitScreen(), c.size, 1e-4f) << c.width << "x" << c.height;
    EXPECT_NEAR(fit->sceneWidth, c.sceneWidth, 1e-4f);
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f);
  }
  fit->ScreenMax = fit->ScreenMin;  // equal references use the wide chunk's size
  // Only the size differs now. With t left at 1 the width is 9.2 + 1 * (10 - 9.2) = 10.
  fit->ScreenMax.size = 10.0f;
  Engine::Screen::SetResolution(1080, 1920);
  fit->FitScreen();
  EXPECT_FLOAT_EQ(fit->sceneWidth, 10.0f);
}

// FitScreen is never called here, so both sizes come from the component's own routine. The first
// belongs to a 9:16 screen, the second to 3:4.
TEST(CameraMatchWidth, RefitsWhileItLives) {
  Engine::HeadlessRuntime runtime;
  auto* go = GameObject::Create("Camera");
  auto* camera = go->AddComponent<Camera>();
  go->AddComponent<CameraMatchWidth>();
  runtime.RunFrames(1);
  EXPECT_NEAR(camera->orthographicSize, 8.1778f, 1e-4f);
  Engine::Screen::SetResolution(1536, 2048);
  // Twice the routine's 0.05 s wait, so at least one refit falls after the resolution change.
  runtime.AdvanceTime(0.1f);
  EXPECT_NEAR(camera->orthographicSize, 8.6667f, 1e-4f);
}

TEST(CameraExtensions, CullingMaskOperations) {
  Engine::HeadlessRuntime runtime;
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  // Each step works on the mask left by the one before, so the order of these calls is part of the
  // expected values.
  camera->cullingMask = 0b0001;
  CameraExtensions::LayerCullingShow(camera, 0b0110);
  EXPECT_EQ(camera->cullingMask, 0b0111);
  CameraExtensions::LayerCullingHide(camera, 0b0011);
  EXPECT_EQ(camera->cullingMask, 0b0100);
  // Without a third argument each bit flips on its own: 0100 loses bit 2 and gains bit 3, giving
  // 1000.
  CameraExtensions::LayerCullingToggle(camera, 0b1100);
  EXPECT_EQ(camera->cullingMask, 0b1000);
  CameraExtensions::LayerCullingToggle(camera, 0b0011, false);  // none set: stays hidden
  EXPECT_EQ(camera->cullingMask, 0b1000);
  CameraExtensions::LayerCullingToggle(camera, 0b0011, true);
  EXPECT_EQ(camera->cullingMask, 0b1011);
  CameraExtensions::LayerCullingToggle(camera, 0b1100, false);  // one set: hides both
  EXPECT_EQ(camera->cullingMask, 0b0011);
  EXPECT_TRUE(CameraExtensions::LayerCullingIncludes(camera, 0b0010));
  EXPECT_FALSE(CameraExtensions::LayerCullingIncludes(camera, 0b0100));

  // By name; an unknown name touches nothing (not the top bit).
  camera->cullingMask = 0;
  auto* handler = camera->gameObject()->AddComponent<CameraHandler>();
  handler->AddMaskLayer("UI");
  EXPECT_EQ(camera->cullingMask, 1 << 5);
  handler->AddMaskLayer("NoSuchLayer");
  EXPECT_EQ(camera->cullingMask, 1 << 5);
  EXPECT_TRUE(CameraExtensions::LayerCullingIncludes(camera, "UI"));
  handler->RemoveMaskLayer("UI");
  EXPECT_EQ(camera->cullingMask, 0);
  // Layer 31 is the highest bit of the 32-bit mask, which is the sign bit of the signed field.
  Engine::LayerMask::SetLayerName(31, "Top");
  CameraExtensions::LayerCullingShow(camera, "Top");
  EXPECT_FALSE(CameraExtensions::LayerCullingIncludes(camera, "Top"));  // the sign bit reads negative
  EXPECT_EQ(camera->cullingMask, static_cast<int32_t>(0x80000000u));
}

}  // namespace
}  // namespace Harrowind::module::camera
