#pragma once
// Sample popups a tester opens from debug buttons: a popup whose two buttons open two more, and a
// yes/no dialog whose yes shows a sample text for a second.
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
class PrefabGroup;

class Testpopup : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Button> BookButton;
  Engine::Ref<Engine::Button> TaskButton;
  void OnShow() override;
  void OnBookClick();
  void OnTaskClick();
};

class DialogPopup : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Button> yesBtn;
  Engine::Ref<Engine::Button> noBtn;
  void OnShow() override;
};

class BookPopup : public UISystem::UIBasePopup {
 public:
  void OnShow() override;
};

class TaskPopup : public UISystem::UIBasePopup {
 public:
  void OnShow() override;
};

class TestManger : public Engine::Cloneable<TestManger, Engine::MonoBehaviour> {
 public:
  static constexpr const char* SampleTextName = "SampleText";
  static constexpr const char* OutOfMovesText = "Out of Moves";
  static constexpr const char* NoCoinsText = "No Coins";
  static constexpr const char* WelcomeText = "Hello Welcome to Thistlewick!";

  void Play();
  void Dialog1();
  void Dialog2();
  void Dialog3();
  void OutOfMoves();
  void NoCoins();
  void MessageBox();


 private:
  void Dialog(void (TestManger::*onYes)());
  void ShowSample(const std::string& text);
};

namespace TestScreenTemplates {
// The sample text and the four popups' templates (a label already there keeps its template).
void Register(PrefabGroup& group);
Engine::GameObject* BuildSampleText();
}  // namespace TestScreenTemplates
