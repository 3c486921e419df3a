/*
 * Builds the popup manager's object and fills its template group with builder functions, which are
 * stored under a label rather than run at registration. CreatePopupManager is the entry point: it
 * registers the templates, builds one canvas for popups and one for errors, then hands both and
 * the group to the new manager. Popup templates live in that group, while the waiting spinner is
 * registered with the engine's own templates. Texts that builders look up through Localized are
 * resolved when the builder runs.
 */
#include "ui/framework/popups/PopupTemplates.h"

#include <memory>
#include <utility>

#include "platform/engine/Templates.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/ErrorDialogs.h"
#include "ui/framework/popups/InvisibleTaskPopup.h"
#include "ui/framework/popups/SaveProgressConfirmation.h"
#include "ui/framework/popups/PopupLayout.h"
#include "ui/framework/widgets/SurveyPopupTemplates.h"
#include "ui/framework/widgets/ToastTemplates.h"

namespace UISystem::PopupTemplates {

// Without a game manager, or when the lookup yields no value, the fallback is returned, so a
// template can be built before the application exists.
std::string Localized(const std::string& id, const std::string& fallback) {
  const GameManager* manager = GameManager::Instance();
  return manager != nullptr ? manager->GetlocalizeString(id, fallback).value_or(fallback) : fallback;
}

namespace {

// Returns the stretched holder inside the canvas, not the canvas itself, because popups are
// parented to the holder.
Engine::Transform* BuildCanvas(Engine::Transform* parent, const std::string& name, int32_t sortingOrder,
                               const std::string& holderName) {
  Engine::RectTransform* root = Engine::CreateUiObject(name, parent);
  root->gameObject()->AddComponent<Engine::Canvas>()->sortingOrder = sortingOrder;
  // Whole popups on screens of any shape: wider ones get room at the sides.
  root->gameObject()->AddComponent<Engine::CanvasScaler>()->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  Engine::RectTransform* holder = Engine::CreateUiObject(holderName, root);
  holder->Stretch();
  return holder;
}

}  // namespace

Engine::GameObject* BuildWaitingSpinner() {
  Engine::RectTransform* root = Engine::CreateUiObject("WaitingSpinner");
  root->Stretch();
  // The group on the root spans both the dim layer and the wheel, so one alpha value can fade them
  // together.
  root->gameObject()->AddComponent<Engine::CanvasGroup>();
  // Created before the wheel, so the wheel is drawn on top of it.
  Engine::RectTransform* dim = Engine::CreateUiObject("Dim", root);
  dim->Stretch();
  dim->gameObject()->AddComponent<Engine::Image>()->color = PopupLayout::kDimColor;
  Engine::RectTransform* wheel = Engine::CreateUiObject("Spinner", root);
  wheel->SetSizeDelta(PopupLayout::kSpinnerSize);
  wheel->gameObject()->AddComponent<Engine::Image>()->SetSprite(PopupLayout::kSpinnerSprite);
  return root->gameObject();
}

// The first builder under a label wins. A scene that wants its own "MessageBox" must therefore add
// it before Register runs on the same group.
void Add(PrefabGroup& group, const std::string& label, std::function<Engine::GameObject*()> build) {
  if (group.Find(label) != nullptr) return;
  group.m_Prefabs.push_back({label, Engine::Template{label, std::move(build)}});
}

void Register(PrefabGroup& group) {
  Add(group, "MessageBox", BuildMessageBox);
  Add(group, "LostConnectionPopup", BuildLostConnectionPopup);
  Add(group, "LockedItemPopup", BuildLockedItemPopup);
  Add(group, "InvisibleTaskPopup", InvisibleTaskPopup::BuildTemplate);
  Add(group, "SaveProgressConfirmation", Harrowind::TQV::SaveProgressConfirmation::BuildTemplate);
  // Engine templates outlive any one group, so a second Register on another group finds the
  // spinner there and leaves it alone.
  if (!Engine::Templates::Has("WaitingSpinner")) Engine::Templates::Register("WaitingSpinner", BuildWaitingSpinner);
  Harrowind::TQV::ToastTemplates::Register();
  Harrowind::TQV::SurveyPopupTemplates::Register(group);
}

UIPopupManager* CreatePopupManager() {
  // A second call returns here, so it builds no further canvases and does not install the error
  // dialogs again.
  if (UIPopupManager* existing = UIPopupManager::Instance()) return existing;
  auto* holder = Engine::GameObject::Create("UIPopupManager");
  Engine::Object::DontDestroyOnLoad(holder);
  auto group = std::make_shared<PrefabGroup>();
  group->name = "PopupPrefabGroup";
  Register(*group);
  Engine::Transform* popups = BuildCanvas(holder->transform(), "PopupCanvas", PopupLayout::kPopupSortingOrder, "Popups");
  // Sorting order 200 against 100 draws the error canvas above the popups, so an error is visible
  // over an open dialog.
  Engine::Transform* errors =
      BuildCanvas(holder->transform(), "ErrorCanvas", PopupLayout::kErrorSortingOrder, "ErrorPopups");
  auto* manager = holder->AddComponent<UIPopupManager>();
  manager->popupPrefabGroup = std::move(group);
  manager->popupParentTransform = popups;
  manager->errorPopupTransform = errors;
  // Names by address the popups that belong to the error canvas; the entry has to match the label
  // used in Register.
  manager->errorPopups = {"LostConnectionPopup"};
  if (GameManager* app = GameManager::Instance(); app != nullptr && !app->popupManager) app->popupManager = manager;
  // Failed content loads can now be shown to the player.
  ErrorDialogs::Install();
  return manager;
}

}  // namespace UISystem::PopupTemplates
