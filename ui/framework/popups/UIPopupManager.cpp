/*
 * Creates popups from templates and tracks them in OPEN_DIALOGS, whose last entry is the popup in
 * front. Opening by class name passes the duplicate, parent and template checks, then LoadPopup
 * creates the object, and the other ShowPopup hands it the arguments, shows it and puts it on the
 * stack. onDismiss takes it off again and tells the popup below. The lists hold references that
 * read empty once a popup is destroyed, so the queries prune dead entries before they answer.
 */
#include "ui/framework/popups/UIPopupManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/MessageBox.h"

namespace UISystem {

std::string UIPopupManager::GetPopupAddress(const std::string& panelType) {
  // In "A.B.Popup" the last dot is at index 3, so substr(4) gives "Popup".
  const size_t dot = panelType.rfind('.');
  return dot == std::string::npos ? panelType : panelType.substr(dot + 1);
}

const Engine::Template* UIPopupManager::GetPopupPrefab(const std::string& label) const {
  return popupPrefabGroup ? popupPrefabGroup->Find(label) : nullptr;
}

bool UIPopupManager::IsErrorPopup(const std::string& address) const {
  return std::find(errorPopups.begin(), errorPopups.end(), address) != errorPopups.end();
}

void UIPopupManager::PruneDeadEntries() {
  std::erase_if(OPEN_DIALOGS, [](const OpenDialog& entry) { return !entry.popup; });
  std::erase_if(HIDDEN_DIALOGS, [](const Engine::Ref<UIBasePopup>& entry) { return !entry; });
}

void UIPopupManager::ForgetDestroyed(UIBasePopup* popup) {
  // Matches by pointer too, so the entries go without waiting for the reference to read empty.
  // Unlike onDismiss, this brings no other popup to the foreground.
  std::erase_if(OPEN_DIALOGS, [popup](const OpenDialog& entry) { return !entry.popup || entry.popup.get() == popup; });
  std::erase_if(HIDDEN_DIALOGS,
                [popup](const Engine::Ref<UIBasePopup>& entry) { return !entry || entry.get() == popup; });
}

void UIPopupManager::ShowPopup(const std::string& panelType, ClientCallback clientCallback,
                               std::shared_ptr<ArgBundle> argBundle, bool allowDuplicates) {
  const std::string address = GetPopupAddress(panelType);
  // The duplicate check compares full class names, while the template and the error list are
  // looked up by address.
  const bool open = PopupTypeOpen(panelType);
  if (open && !allowDuplicates) return;
  // Even with allowDuplicates, a second error popup of the same class is refused when the tuning
  // table turns stacking off. If the table is not there, the second one may open.
  if (open && IsErrorPopup(address)) {
    const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
    if (constants && !constants->CanStackErrorPopups) return;
  }
  if (!popupParentTransform) {
    Engine::Debug::LogError("UIPopupManager must have a popupParentTransform");
    return;
  }
  // LoadPopup dereferences the template without a check of its own, so a missing one has to be
  // stopped here.
  if (GetPopupPrefab(address) == nullptr) {
    Engine::Debug::LogError("No prefab was found for " + address);
    return;
  }
  UIBasePopup* popup = LoadPopup(address);
  if (popup == nullptr) {
    Engine::Debug::LogError("[UIPopupManager] ShowPopup_Callback - not found of given type: " + panelType);
  } else {
    Engine::Debug::Log("Showing popup=" + panelType);
    ShowPopup(popup, std::move(argBundle));
  }
  // Runs with null when the created object carries no UIBasePopup, so client callbacks must test
  // their argument. The refusals above return before this line.
  if (clientCallback) clientCallback(popup);
}

UIBasePopup* UIPopupManager::LoadPopup(const std::string& address) {
  const Engine::Template* prefab = GetPopupPrefab(address);
  Engine::Transform* parent =
      errorPopupTransform && IsErrorPopup(address) ? errorPopupTransform.get() : popupParentTransform.get();
  Engine::GameObject* created = Engine::Object::Instantiate(*prefab, parent);
  if (created == nullptr) Engine::Debug::LogError("[] onUIPrefabLoaded - Loaded uiPrefab is null !! name, " + address);
  UIBasePopup* popup = created != nullptr ? created->GetComponent<UIBasePopup>() : nullptr;
  if (popup == nullptr) {
    Engine::Debug::LogError("[UIPopupManager] LoadPopup_callback - prefab," + address + " not found !! returning null !!");
  }
  return popup;
}

UIBasePopup* UIPopupManager::ShowPopup(UIBasePopup* panel, std::shared_ptr<ArgBundle> argBundle) {
  activePanel = panel;
  // The last sibling is drawn over the others, which puts the popup in front on screen as it is on
  // the stack.
  panel->transform()->SetAsLastSibling();
  // The bundle is in place before the default callbacks are set and Show runs, so both can read
  // it. It replaces the bundle of an earlier show, also when the new one is null.
  panel->argBundle = std::move(argBundle);
  panel->setDefaultCallbacks();
  panel->Show();
  // The entry is added after Show, so code running inside Show does not yet find this popup on the
  // stack.
  OPEN_DIALOGS.push_back({panel, panel->ClassName()});
  return panel;
}

bool UIPopupManager::PopupTypeOpen(const std::string& panelType) {
  PruneDeadEntries();
  return std::any_of(OPEN_DIALOGS.begin(), OPEN_DIALOGS.end(),
                     [&](const OpenDialog& entry) { return entry.className == panelType; });
}

bool UIPopupManager::PopupAddressOpen(const std::string& address) {
  PruneDeadEntries();
  // Compares addresses, so "A.Popup" on the stack answers for "B.Popup" here, but not in
  // PopupTypeOpen.
  return std::any_of(OPEN_DIALOGS.begin(), OPEN_DIALOGS.end(),
                     [&](const OpenDialog& entry) { return GetPopupAddress(entry.className) == address; });
}

bool UIPopupManager::isShowingPopupOfType(const std::string& panelType) {
  PruneDeadEntries();
  // Looks at the top entry alone; a popup of the class further down gives false.
  return !OPEN_DIALOGS.empty() && OPEN_DIALOGS.back().className == panelType;
}

UIBasePopup* UIPopupManager::getTopMostPopup(bool remove) {
  PruneDeadEntries();
  if (OPEN_DIALOGS.empty()) return nullptr;
  UIBasePopup* top = OPEN_DIALOGS.back().popup.get();
  // Removing only takes the entry off the stack: the popup is not closed and the next one is not
  // told.
  if (remove) OPEN_DIALOGS.pop_back();
  return top;
}

int32_t UIPopupManager::getOpenPopupCount() {
  PruneDeadEntries();
  return static_cast<int32_t>(OPEN_DIALOGS.size());
}

void UIPopupManager::onDismiss(UIBasePopup* popup) {
  Engine::Debug::Log("popup dismiss " + popup->ClassName());
  PruneDeadEntries();
  // Must be worked out before the erase, after which another entry is the last.
  const bool wasTop = !OPEN_DIALOGS.empty() && OPEN_DIALOGS.back().popup.get() == popup;
  const auto it = std::find_if(OPEN_DIALOGS.rbegin(), OPEN_DIALOGS.rend(),
                               [popup](const OpenDialog& entry) { return entry.popup.get() == popup; });
  // A reverse iterator's base() lies one element further on. With three entries and the popup at
  // index 1, it.base() is index 2 and next(it).base() is index 1, the one to erase. A popup that
  // is not on the stack erases nothing.
  if (it != OPEN_DIALOGS.rend()) OPEN_DIALOGS.erase(std::next(it).base());
  if (wasTop && !OPEN_DIALOGS.empty() && OPEN_DIALOGS.back().popup) OPEN_DIALOGS.back().popup->onForeground();
}

void UIPopupManager::dismissTopMostPopup() {
  Engine::Debug::Log("Dismissing top popup");
  if (OPEN_DIALOGS.empty()) return;
  // The reference is copied because pop_back destroys the entry. Popping before the close keeps
  // onDismiss from seeing this popup as the top, so the one below gets no onForeground, and a
  // close that throws still leaves the stack one shorter.
  Engine::Ref<UIBasePopup> top = OPEN_DIALOGS.back().popup;
  OPEN_DIALOGS.pop_back();
  // Nothing is pruned here, so a dead top entry uses up the call and no popup is closed.
  if (!top) return;
  try {
    top->ClosePopup();
  } catch (const std::exception& failure) {
    Engine::Debug::LogError(std::string("UI MANAGER errorFailed to dismiss top most dialog.") + failure.what());
  }
}

// Each pass takes one entry off, which is what ends the loop. A popup opened by a dismiss listener
// during the loop is dismissed as well.
void UIPopupManager::dismissAllOpenPopups() {
  Engine::Debug::Log("Dismissing all popup");
  while (!OPEN_DIALOGS.empty()) dismissTopMostPopup();
}

// The given popup stays open and becomes the top. If it is not on the stack, the loop goes on
// through the popups below. Unlike dismissTopMostPopup, the entry is still on the stack when
// ClosePopup runs, so the close can take the onDismiss path and bring the next popup to the
// foreground.
void UIPopupManager::dismissPopupsOnTopOf(UIBasePopup* popup) {
  PruneDeadEntries();
  while (!OPEN_DIALOGS.empty() && OPEN_DIALOGS.back().popup && OPEN_DIALOGS.back().popup.get() != popup) {
    const size_t before = OPEN_DIALOGS.size();
    OPEN_DIALOGS.back().popup->ClosePopup();
    // A popup whose close override does not dismiss would hold the loop forever.
    if (OPEN_DIALOGS.size() >= before) break;
  }
}

void UIPopupManager::hideAllOpenPopups() {
  PruneDeadEntries();
  for (auto it = OPEN_DIALOGS.rbegin(); it != OPEN_DIALOGS.rend(); ++it) {
    UIBasePopup* popup = it->popup.get();
    const bool hidden = std::any_of(HIDDEN_DIALOGS.begin(), HIDDEN_DIALOGS.end(),
                                    [popup](const Engine::Ref<UIBasePopup>& entry) { return entry.get() == popup; });
    // A second hide without an unhide between skips popups already listed and adds only those
    // opened since. The stack itself is not changed.
    if (hidden) continue;
    HIDDEN_DIALOGS.emplace_back(popup);
    popup->EnableContentPanel(false);
  }
}

void UIPopupManager::unhideAllOpenPopups() {
  // A hidden popup destroyed since has no content left to show.
  const auto hidden = std::move(HIDDEN_DIALOGS);
  // A moved-from vector has no guaranteed content, so it is cleared explicitly. The loop walks the
  // local list, so a hide called meanwhile can fill the member again.
  HIDDEN_DIALOGS.clear();
  for (const auto& popup : hidden) {
    if (popup) popup->EnableContentPanel(true);
  }
}

void UIPopupManager::HideActivePanel() {
  // This is the popup shown last, which need not be the top of the stack, as a dismiss does not
  // change activePanel.
  if (activePanel) activePanel->Hide();
}

void UIPopupManager::RegisterPopup(const std::string& panelType, UIBasePopup* popup) {
  auto it = popupMap.find(panelType);
  // The first live popup registered for a class keeps its place; an entry whose popup is destroyed
  // is replaced.
  if (it == popupMap.end() || !it->second) popupMap[panelType] = popup;
}

void UIPopupManager::DeRegisterPopup(UIBasePopup* popup) { popupMap.erase(popup->ClassName()); }

void UIPopupManager::RegisterSceneInitializer(Engine::Component* initializer) {
  const bool present = std::any_of(sceneInitializerBases.begin(), sceneInitializerBases.end(),
                                   [initializer](const auto& entry) { return entry.get() == initializer; });
  if (present) {
    Engine::Debug::Log("[UIPopupManager] RegisterSceneInitializer - already added :" + initializer->name());
    return;
  }
  // Inserted at the front, so the newest initializer comes first.
  sceneInitializerBases.insert(sceneInitializerBases.begin(), Engine::Ref<Engine::Component>(initializer));
}

void UIPopupManager::UnRegisterSceneInitializer(Engine::Component* initializer) {
  std::erase_if(sceneInitializerBases, [initializer](const auto& entry) { return entry.get() == initializer; });
}

// Only creates the box: it is neither shown nor put on OPEN_DIALOGS here. Returns null when the
// parent, the template or the MessageBox component is missing.
MessageBox* UIPopupManager::GetMessageBox(const std::string& address, PopupCanvas canvas) {
  if (!popupParentTransform) {
    Engine::Debug::LogError("UIPopupManager must have a popupParentTransform");
    return nullptr;
  }
  const Engine::Template* prefab = GetPopupPrefab(address);
  if (prefab == nullptr) {
    Engine::Debug::LogError("Prefab failed  to load");
    return nullptr;
  }
  Engine::Transform* parent =
      canvas == PopupCanvas::Error && errorPopupTransform ? errorPopupTransform.get() : popupParentTransform.get();
  Engine::GameObject* created = Engine::Object::Instantiate(*prefab, parent);
  return created != nullptr ? created->GetComponent<MessageBox>() : nullptr;
}

void UIPopupManager::GetMessageBox(const std::string& address, const std::function<void(MessageBox*)>& callback) {
  MessageBox* box = GetMessageBox(address, PopupCanvas::Error);
  // Uses the error canvas and, unlike ShowPopup, does not call back with null.
  if (box != nullptr && callback) callback(box);
}

void UIPopupManager::CommonUIPopups_SetCamera(Engine::Component* camera) {
  // A null camera leaves the canvases with the one they have.
  if (camera == nullptr) {
    Engine::Debug::LogError("[GameManager] CommonUIPopups_SetCamera - Given UI Camera is null !! Skipping Set World Camera");
    return;
  }
  for (const auto& canvas : commonPopupsCanvas) {
    if (canvas) canvas->worldCamera = camera;
  }
}

void UIPopupManager::GetUIPrefab_Async(const std::string& address, const std::string& logName,
                                       Engine::Component* sceneHolder,
                                       const std::function<void(UIBasePopup*)>& callback) {
  (void)address;
  (void)logName;
  (void)sceneHolder;
  (void)callback;
  // The callback is not run, so a caller that waits for it gets no answer.
  Engine::Debug::LogError("GetUIPrefab_Async is deprecated.  Please add to UIPopupManager prefab group");
}

}  // namespace UISystem
