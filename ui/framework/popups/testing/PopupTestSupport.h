#pragma once
// Test support for the popup framework: a headless UI runtime with the popup manager and its
// templates in place, a small popup class whose hooks count their calls, and taps on the
// buttons of the popups and boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/input/Input.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/UiTestSupport.h"
#include "session/ports/AdvertsPort.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupLayout.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/testing/ScopedNullPorts.h"

namespace UISystem::Testing {

class CountingPopup : public UIBasePopup {
 public:
  int shows = 0;
  int foregrounds = 0;
  bool contentVisibleAtShow = false;
  void OnShow() override {
    ++shows;
    contentVisibleAtShow = content && content->activeInHierarchy();
  }
  void onForeground() override { ++foregrounds; }
};
// A second class, to tell classes apart on the stack.
class OtherPopup : public CountingPopup {};

template <typename T>
Engine::GameObject* BuildCountingPopup(const std::string& name) {
  PopupFrame frame = BuildPopupFrame(name, PopupLayout::kPanelSize);
  auto* popup = frame.root->AddComponent<T>();
  popup->content = frame.content;
  popup->closeButton = frame.closeButton;
  return frame.root;
}

class PopupTest : public Engine::Testing::UiTest {
 protected:
  // Every port answers as its null object unless a test binds its own.
  Ports::Testing::ScopedNullPorts ports;
  PopupTest() {
    manager = PopupTemplates::CreatePopupManager();
    PopupTemplates::Add(*manager->popupPrefabGroup, "CountingPopup", [] { return BuildCountingPopup<CountingPopup>("CountingPopup"); });
    PopupTemplates::Add(*manager->popupPrefabGroup, "OtherPopup", [] { return BuildCountingPopup<OtherPopup>("OtherPopup"); });
    runtime.RunFrames(1);
  }

  template <typename T = CountingPopup>
  T* Open(std::shared_ptr<ArgBundle> args = nullptr, bool allowDuplicates = false) {
    T* shown = nullptr;
    manager->ShowPopup<T>([&](T* popup) { shown = popup; }, std::move(args), allowDuplicates);
    return shown;
  }
  // A popup opened and given the frames its opening takes.
  template <typename T>
  T* OpenSettled(std::shared_ptr<ArgBundle> args = nullptr, int frames = 2) {
    T* popup = Open<T>(std::move(args));
    runtime.RunFrames(frames);
    return popup;
  }

  static Engine::Vector2 CentreOf(const Engine::Component* component) {
    auto* rect = dynamic_cast<const Engine::RectTransform*>(component->transform());
    return Engine::RectTransformUtility::ScreenRect(rect, nullptr).center();
  }
  void TapOn(const Engine::Component* component) { Tap(CentreOf(component)); }
  void PressBack() {
    Engine::Input::SimulateKey(Engine::KeyCode::Escape, true);
    runtime.RunFrames(1);
    Engine::Input::SimulateKey(Engine::KeyCode::Escape, false);
    runtime.RunFrames(1);
    runtime.AdvanceTime(0.35);  // the back key's repeat guard
  }

  // No adverts unless a test binds its own.
  Ports::Testing::ScopedPort<Ports::IAdverts> noAdverts{std::make_shared<Ports::NullAdverts>()};
  UIPopupManager* manager = nullptr;
};

}  // namespace UISystem::Testing
