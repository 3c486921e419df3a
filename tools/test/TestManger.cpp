/*
 * Opens sample popups through the game's popup manager and builds their templates in code. The
 * three dialog methods share Dialog, which opens one popup type and ties its yes button to a
 * different TestManger method each time; those methods all end in ShowSample. Register supplies
 * the sample text template that ShowSample needs, along with the popup templates.
 */
#include "tools/test/TestManger.h"

#include "foundation/core/PrefabGroup.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupLayout.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

// Null when there is no GameManager or it has no popup manager; Open then does nothing.
UISystem::UIPopupManager* Popups() {
  const GameManager* manager = GameManager::Instance();
  return manager != nullptr ? manager->popupManager.get() : nullptr;
}

template <typename T>
void Open(std::function<void(T*)> shown = nullptr) {
  if (UISystem::UIPopupManager* popups = Popups()) popups->ShowPopup<T>(std::move(shown), nullptr);
}

}  // namespace

void Testpopup::OnShow() {
  if (BookButton) {
    // OnShow may run more than once on the same popup. Clearing first keeps one listener on the
    // button, so one click does not open two popups.
    BookButton->onClick.RemoveAllListeners();
    BookButton->onClick.AddListener([this] { OnBookClick(); });
  }
  if (TaskButton) {
    TaskButton->onClick.RemoveAllListeners();
    TaskButton->onClick.AddListener([this] { OnTaskClick(); });
  }
  Engine::Debug::Log("Shown");
}

void Testpopup::OnBookClick() { Open<BookPopup>(); }
void Testpopup::OnTaskClick() { Open<TaskPopup>(); }

void DialogPopup::OnShow() {
  if (noBtn) {
    // Only the no button is wired here; the yes action differs per dialog and is added by
    // TestManger::Dialog.
    noBtn->onClick.RemoveAllListeners();
    noBtn->onClick.AddListener([this] { ClosePopupClicked(); });
  }
}

void BookPopup::OnShow() { Engine::Debug::Log("Shown"); }
void TaskPopup::OnShow() { Engine::Debug::Log("Shown"); }

void TestManger::Play() { Open<Testpopup>(); }

// Takes the yes action as a member function pointer, so one method serves all three dialogs:
// Dialog2, for instance, passes NoCoins, which shows "No Coins".
void TestManger::Dialog(void (TestManger::*onYes)()) {
  // The dialog can outlast the tester, so its callbacks hold a Ref and not a bare this; a yes
  // pressed after the tester is gone does nothing.
  const Engine::Ref<TestManger> self(this);
  Open<DialogPopup>([self, onYes](DialogPopup* popup) {
    // The callback copes with a null popup and with a popup that has no yes button; in both cases
    // nothing is wired.
    if (popup == nullptr || !popup->yesBtn) return;
    popup->yesBtn->onClick.AddListener([self, onYes] {
      if (TestManger* manager = self.get()) (manager->*onYes)();
    });
  });
}

void TestManger::Dialog1() { Dialog(&TestManger::OutOfMoves); }
void TestManger::Dialog2() { Dialog(&TestManger::NoCoins); }
void TestManger::Dialog3() { Dialog(&TestManger::MessageBox); }

void TestManger::OutOfMoves() { ShowSample(OutOfMovesText); }
void TestManger::NoCoins() { ShowSample(NoCoinsText); }
void TestManger::MessageBox() { ShowSample(WelcomeText); }

void TestManger::ShowSample(const std::string& text) {
  // Without its template the text cannot be made, so the missing name is logged and nothing is
  // shown.
  if (!Engine::Templates::Has(SampleTextName)) {
    Engine::Debug::LogError(std::string("No template ") + SampleTextName);
    return;
  }
  Engine::GameObject* sample = Engine::Object::Instantiate(std::string(SampleTextName), transform());
  sample->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  // The label is searched for among the children because BuildSampleText puts the Text on an
  // object below the root.
  if (auto* label = sample->GetComponentInChildren<Engine::Text>()) label->text = text;
  // The delay of one second is handed to Destroy, so no timer is kept here and quick presses can
  // leave several texts up together.
  Engine::Object::Destroy(sample, 1.0f);
}

namespace TestScreenTemplates {

namespace L = UISystem::PopupLayout;

namespace {

// Returns the left button and hands the right one back through other, which must not be null. The
// two stand at x = -190 and x = 190, 380 apart on the same height.
Engine::Button* TwoButtons(UISystem::PopupFrame& frame, const char* first, const char* second, Engine::Button** other) {
  constexpr float x = 190.0f;
  constexpr float y = -220.0f;
  Engine::Button* left = UISystem::BuildButton(frame.panel, first, L::kYesSprite, {-x, y}, L::kButtonSize, first);
  *other = UISystem::BuildButton(frame.panel, second, L::kNoSprite, {x, y}, L::kButtonSize, second);
  return left;
}

// Fills the caller's frame and returns the popup component added to its root. Content and close
// button are linked here, so a builder only adds its own buttons and returns frame.root.
template <typename T>
T* Frame(const char* name, UISystem::PopupFrame& frame) {
  frame = UISystem::BuildPopupFrame(name, L::kPanelSize);
  auto* popup = frame.root->AddComponent<T>();
  popup->content = frame.content;
  popup->closeButton = frame.closeButton;
  if (frame.title != nullptr) frame.title->text = name;
  return popup;
}

// For popups without buttons of their own; the component Frame returns needs no further wiring.
template <typename T>
Engine::GameObject* Plain(const char* name) {
  UISystem::PopupFrame frame;
  Frame<T>(name, frame);
  return frame.root;
}

Engine::GameObject* BuildTestpopup() {
  UISystem::PopupFrame frame;
  auto* popup = Frame<Testpopup>("Testpopup", frame);
  // TwoButtons writes through a plain Button pointer while the popup's field is a Ref, so a local
  // takes the button first.
  Engine::Button* task = nullptr;
  popup->BookButton = TwoButtons(frame, "Book", "Task", &task);
  popup->TaskButton = task;
  return frame.root;
}

Engine::GameObject* BuildDialogPopup() {
  UISystem::PopupFrame frame;
  auto* popup = Frame<DialogPopup>("DialogPopup", frame);
  Engine::Button* no = nullptr;
  popup->yesBtn = TwoButtons(frame, "Yes", "No", &no);
  popup->noBtn = no;
  return frame.root;
}

}  // namespace

Engine::GameObject* BuildSampleText() {
  Engine::RectTransform* root = Engine::CreateUiObject(TestManger::SampleTextName);
  root->SetSizeDelta({600.0f, 120.0f});
  // Its own canvas: it shows wherever the tester's object stands, over the popups.
  auto* canvas = root->gameObject()->AddComponent<Engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = 30000;
  Engine::Text* text = UISystem::BuildLabel(root, "Text", {0.0f, 0.0f}, {600.0f, 120.0f}, L::kTitleFontSize);
  text->color = {0.2f, 0.2f, 0.2f, 1.0f};
  return root->gameObject();
}

void Register(PrefabGroup& group) {
  if (!Engine::Templates::Has(TestManger::SampleTextName)) Engine::Templates::Register(TestManger::SampleTextName, BuildSampleText);
  UISystem::PopupTemplates::Add(group, "Testpopup", BuildTestpopup);
  UISystem::PopupTemplates::Add(group, "DialogPopup", BuildDialogPopup);
  // The name is given twice: Add gets it for the template, and Frame puts it in the title.
  UISystem::PopupTemplates::Add(group, "BookPopup", [] { return Plain<BookPopup>("BookPopup"); });
  UISystem::PopupTemplates::Add(group, "TaskPopup", [] { return Plain<TaskPopup>("TaskPopup"); });
}

}  // namespace TestScreenTemplates
