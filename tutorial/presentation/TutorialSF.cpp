/*
 * Runs the tutorial's dialog panel, its veil and the frame around a highlighted control.
 * ShowDialog stores the pages and options and calls DisplayMenu, which first closes an open menu
 * through HideMenu and then lays everything out; currentMenu equal to MaxMenu() means closed.
 * ToggleBoxArea looks up a control by key and fits the frame, the click area and an optional arrow
 * to it. Changes that depend on settled layouts set IsDirtyDim, and LateUpdate then redoes the
 * mask.
 */
#include "tutorial/presentation/TutorialSF.h"

#include "foundation/view/CameraHandler.h"
#include "foundation/view/CameraManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/system/Format.h"
#include "tutorial/data/TutorialManager.h"
#include "ui/framework/widgets/TutorialCoordiator.h"
#include "ui/legacy/UIManager.h"

namespace Harrowind::TQV {

namespace {

// Gives null both for a missing component and for one whose transform is not a RectTransform, so
// callers test a single result.
Engine::RectTransform* RectOf(const Engine::Component* component) {
  return component != nullptr ? dynamic_cast<Engine::RectTransform*>(component->transform()) : nullptr;
}

std::string Flag(bool value) { return value ? "True" : "False"; }

// The anchor and pivot point of each arrow alignment; None keeps the arrow's own.
bool PresetOf(ArrowAlignment alignment, Engine::Vector2& point) {
  switch (alignment) {
    case ArrowAlignment::None: return false;
    case ArrowAlignment::Middle: point = {0.5f, 0.5f}; return true;
    case ArrowAlignment::MiddleLeft: point = {0.0f, 0.5f}; return true;
    case ArrowAlignment::MiddleRight: point = {1.0f, 0.5f}; return true;
    case ArrowAlignment::TopLeft: point = {0.0f, 1.0f}; return true;
    case ArrowAlignment::TopMiddle: point = {0.5f, 1.0f}; return true;
    case ArrowAlignment::TopRight: point = {1.0f, 1.0f}; return true;
    case ArrowAlignment::BottomRight: point = {1.0f, 0.0f}; return true;
    case ArrowAlignment::BottomMiddle: point = {0.5f, 0.0f}; return true;
    case ArrowAlignment::BottomLeft: point = {0.0f, 0.0f}; return true;
  }
  // Reached only by a value outside the enum; like None, it leaves the arrow's anchors and pivot
  // alone.
  return false;
}

}  // namespace

// When no instance lives, the UI manager is asked for the overlay and Instance is read again. The
// result can still be null, so callers must check it.
TutorialSF* TutorialSF::SafeInstance() {
  if (TutorialSF* live = Instance()) return live;
  if (UIManager* manager = UIManager::SafeInstance()) manager->GetTutorialSF();
  return Instance();
}

void TutorialSF::Awake() {
  SingletonMono::Awake();
  // A second copy stops here, before it could replace the live overlay in the UI manager and the
  // tutorial manager.
  if (Instance() != this) return;
  UIManager::TutorialSF.Register(this, this);
  if (TutorialManager* manager = TutorialManager::Instance()) manager->overlay = this;
  operations_.Add("AdvanceTutorial", [this] { AdvanceTutorial(); });
  operations_.Add("HideMenuFromCorvane", [this] { HideMenuFromCorvane(); });
  operations_.Add("RegisterTouch", [this](int32_t number) { RegisterTouch(number); });
  // The overlay starts out hidden; AddMenuEventListeners switches the object on again when menu 0
  // opens.
  gameObject()->SetActive(false);
  SetIsDimmed(false);
  SetBlocker(false);
  ClearBox();
}

void TutorialSF::Start() {
  if (Engine::Animator* dialog = dialogAniController.get()) {
    dialog->SetEventHandler("OnOpen", [this](const Engine::AnimationEvent&) { OnOpen(); });
    dialog->SetEventHandler("OnClose", [this](const Engine::AnimationEvent&) { OnClose(); });
  }
  if (boxAreaButton) boxAreaButton->onClick.AddListener([this] { OnClickAreaButton(); });
}

void TutorialSF::LateUpdate() {
  if (IsDirtyDim) {
    // Cleared before the work, so a request raised during the update survives until the next
    // frame.
    IsDirtyDim = false;
    UpdateMaskArea();
  }
  // Repeated each frame, because a sibling added later would otherwise be drawn over the overlay.
  transform()->SetAsLastSibling();
}

bool TutorialSF::IsDimmed() const { return fadeBG && fadeBG->enabled(); }

void TutorialSF::SetIsDimmed(bool value) {
  Engine::Debug::Log("[ Tutorial ] dimm : " + Flag(value));
  if (fadeBG) fadeBG->SetEnabled(value);
}

void TutorialSF::SetBlocker(bool on) {
  if (clickBlocker) clickBlocker->SetEnabled(on);
}

// An animator trigger stays set until a transition uses it up. Clearing both before setting one
// keeps an old Close from playing right after a new Open.
void TutorialSF::ResetDialogAnimation(Engine::Animator* animator) {
  if (animator == nullptr) return;
  for (const char* trigger : {"Open", "Close"}) animator->ResetTrigger(trigger);
}

// The index counts from 0; one out of range leaves the present text standing.
void TutorialSF::ShowPage(int32_t index) {
  if (description && index >= 0 && index < static_cast<int32_t>(tutorialStrings.size()))
    description->text = tutorialStrings[static_cast<size_t>(index)];
}

void TutorialSF::ShowDialog(const std::vector<std::string>& pages, TutorialAlignment alignment, int32_t veil,
                            bool lastEntryButton, bool noTween, float /*waitTime*/) {
  // The fields are filled before DisplayMenu because it reads them while laying out. If a dialog
  // is still open, its closing therefore already runs with the new values, including noTween.
  tutorialStrings = pages;
  tutorialAlign = alignment;
  showVeil = veil;
  showButtonForLastEntry = lastEntryButton;
  tutDisableTween = noTween;
  DisplayMenu(0, 0.0f);
}

void TutorialSF::DisplayMenu(int32_t menu, float waitTime) {
  Engine::Debug::Log(System::Format("[ Tutorial ] DisplayMenu {0}, {1}, {2}", currentMenu, menu, waitTime));
  touched = false;
  // An open menu is closed first. HideMenu marks it closed and, for menu 0, calls back into this
  // method, which then gets past this test. The empty function matters only by being present: it
  // selects reopening instead of HideAll.
  if (currentMenu < MaxMenu()) {
    HideMenu([] {}, menu);
    return;
  }
  // A number out of range becomes MaxMenu(), the closed state.
  currentMenu = menu < 0 || menu > MaxMenu() ? MaxMenu() : menu;
  if (currentMenu == 0) AddMenuEventListeners();
  PlaceVeil(maskArea && maskArea->transform()->parent() != nullptr
                ? RectOf(maskArea->transform()->parent()->gameObject()->transform())->anchoredPosition()
                : Engine::Vector2{});
  PlaceDialog();
  const bool veil = showVeil > 0;
  if (tutDisableTween) {
    inputEnabled = true;
    if (currentMenu == 0) {
      SetIsDimmed(veil);
      SetBlocker(veil);
    }
  } else {
    if (TutorialManager* manager = TutorialManager::Instance()) manager->OnMenuEnterScene(0);
    SetBlocker(true);
    if (fadeBG && fadeBG->color.a != 1.0f) fadeBG->color = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    if (currentMenu != 0) {
      SetIsDimmed(true);
    } else {
      SetIsDimmed(veil);
      SetBlocker(veil);
    }
    inputEnabled = true;
  }
  // The mask is left to LateUpdate, after the panel has been placed and the object switched on;
  // UpdateMaskArea does nothing while it is inactive.
  if (IsDimmed()) IsDirtyDim = true;
  if (tutorialPanel) tutorialPanel->SetActive(hasDialogText());
  // On a reopening, HideMenu has just set Close, which must be cleared before Open is set.
  ResetDialogAnimation(dialogAniController.get());
  if (hasDialogText() && dialogAniController) dialogAniController->SetTrigger("Open");
}

void TutorialSF::AddMenuEventListeners() {
  gameObject()->SetActive(true);
  ShowPage(0);
  // Page 0 is already on show, so this is the index of the page that comes next.
  tutorialStringIndex = 1;
  if (nextBtn) {
    nextBtn->gameObject()->SetActive(tutorialStrings.size() > 1 || showButtonForLastEntry);
    // The flag keeps a second opening from adding the listener again, which would turn two pages
    // per click. The token is kept for RemoveMenuEventListeners.
    if (!nextListening_) nextToken_ = nextBtn->onClick.AddListener([this] { OnTutorialNextBtnBtnClicked(); });
    nextListening_ = true;
  }
  // Dropped at opening as well as at closing, so a click handler for the area has to be set after
  // the menu is shown.
  onClickAreaBox = nullptr;
}

void TutorialSF::RemoveMenuEventListeners() {
  if (nextBtn && nextBtn->gameObject()->activeSelf()) {
    if (TutorialManager* manager = TutorialManager::Instance()) manager->PlayButtonSound(0);
  }
  if (nextBtn && nextListening_) nextBtn->onClick.RemoveListener(nextToken_);
  nextListening_ = false;
  gameObject()->SetActive(false);
  onClickAreaBox = nullptr;
}

void TutorialSF::PlaceVeil(Engine::Vector2 parentPosition) {
  Engine::RectTransform* veil = maskArea ? RectOf(maskArea.get()) : nullptr;
  if (veil == nullptr) return;
  const float v = showVeil >= 2 ? topOpenDimmPos : 0.0f;
  // The parent's position is subtracted so that the veil stays put while its parent frame moves.
  // With the parent at {30, -20} and showVeil 1 the veil goes to {-30, 20}; from showVeil 2 on,
  // topOpenDimmPos is added to the height.
  veil->SetAnchoredPosition({-parentPosition.x, v - parentPosition.y});
}

void TutorialSF::PlaceDialog() {
  Engine::RectTransform* panel = tutorialPanel ? RectOf(tutorialPanel->transform()) : nullptr;
  if (panel == nullptr) return;
  float anchor = 1.0f;
  float height = topAlignPos;
  switch (tutorialAlign) {
    case TutorialAlignment::Top: break;
    case TutorialAlignment::Task: height = taskAlignPos; break;
    case TutorialAlignment::Middle: anchor = 0.5f; height = middleAlignPos; break;
    case TutorialAlignment::Bottom: anchor = 0.0f; height = bottomAlignPos; break;
  }
  // Anchors go first, since the anchored position is measured from them. Their x values 0 and 1
  // stretch the panel across its parent, and only y depends on the alignment: 1 top, 0.5 middle, 0
  // bottom.
  if (panel->anchorMin().y != anchor) {
    panel->SetAnchorMin({0.0f, anchor});
    panel->SetAnchorMax({1.0f, anchor});
  }
  panel->SetAnchoredPosition({0.0f, height});
}

// Closes the open menu and, when a completion is given and menu is 0, opens it again at once. Any
// other menu number logs an error and cannot be reopened.
void TutorialSF::HideMenu(const std::function<void()>& completion, int32_t menu) {
  if (currentMenu == MaxMenu()) return;
  Engine::Debug::Log(System::Format("[ Tutorial ] HideMenu {0}, {1}", menu, currentMenu));
  ResetDialogAnimation(dialogAniController.get());
  if (dialogAniController) dialogAniController->SetTrigger("Close");
  inputEnabled = false;
  if (currentMenu == 0) RemoveMenuEventListeners();
  // Must be set before reopen runs; otherwise DisplayMenu would find the menu still open and call
  // back here without end.
  currentMenu = MaxMenu();
  std::function<void()> reopen;
  if (menu == 0) {
    reopen = [this] { DisplayMenu(0, 0.0f); };
  } else {
    Engine::Debug::LogError("You forgot to include a menu for the hideMenu() call");
  }
  if (tutDisableTween) {
    if (completion) {
      if (reopen) reopen();
    } else {
      HideAll();
    }
    // Reset only after the reopening, so the reopened menu still appears without a tween while the
    // next closing takes the normal path.
    tutDisableTween = false;
    return;
  }
  // The veil and the blocker are left as they are here, because DisplayMenu sets them again for
  // the reopened menu; only a final closing turns them off below.
  if (completion) {
    if (reopen) reopen();
    return;
  }
  SetIsDimmed(false);
  SetBlocker(false);
  HideAll();
}

void TutorialSF::HideAll() {
  if (TutorialManager* manager = TutorialManager::Instance()) manager->CloseMenu(0);
}

void TutorialSF::ToggleBoxArea(bool show, const std::vector<std::string>& highlightKeys,
                               const std::vector<std::string>& arrowEntries) {
  if (!show) {
    UpdateMaskArea();
    ClearBox();
    return;
  }
  if (highlightKeys.empty()) {
    Engine::Debug::LogError("[ TUTORIAL ] ToggleBoxArea : no highlight key to frame");
    return;
  }
  Engine::Debug::Log("[ TUTORIAL ] ToggleBoxArea : " + highlightKeys.front());
  // The first entry is the arrow's object name, the second the name of its alignment. An arrow
  // whose alignment is missing or unreadable is still shown, in its own place.
  if (!arrowEntries.empty()) {
    Engine::GameObject* arrow = nullptr;
    for (const auto& candidate : arrows)
      if (candidate && candidate->name == arrowEntries[0]) {
        arrow = candidate.get();
        break;
      }
    ArrowAlignment alignment{};
    Engine::RectTransform* rect = arrow != nullptr ? RectOf(arrow->transform()) : nullptr;
    if (arrow != nullptr) arrow->SetActive(true);
    if (rect != nullptr && arrowEntries.size() > 1 && System::Enum::TryParse(arrowEntries[1], alignment)) {
      Engine::Vector2 point;
      if (PresetOf(alignment, point)) {
        rect->SetAnchorMin(point);
        rect->SetAnchorMax(point);
        rect->SetPivot(point);
      }
      const bool mirrored = alignment == ArrowAlignment::MiddleLeft || alignment == ArrowAlignment::TopLeft ||
                            alignment == ArrowAlignment::BottomLeft;
      const bool below = alignment == ArrowAlignment::BottomRight || alignment == ArrowAlignment::BottomMiddle ||
                         alignment == ArrowAlignment::BottomLeft;
      // Read after both anchors have moved to one point, because stretched anchors would make the
      // size depend on the parent. A 40 by 20 arrow set to BottomLeft lands at {20, -10} and is
      // mirrored; TopLeft gives {20, 10}.
      const Engine::Rect size = rect->rect();
      rect->SetAnchoredPosition({size.width / 2.0f, below ? -size.height / 2.0f : size.height / 2.0f});
      rect->SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
    }
  }
  // Pending layouts are applied now, so the coordinates looked up next are current ones.
  Engine::Canvas::ForceUpdateCanvases();
  // Keys are tried in order and the first one with a known coordinate is framed; empty and unknown
  // keys are passed over. If none is known, the click area keeps its former rectangle.
  for (const std::string& key : highlightKeys) {
    if (key.empty()) continue;
    const auto [found, rect] = TutorialCoordiator::TryGetCoordinate(key);
    if (!found) continue;
    clickBoxArea = rect;
    RefreshClickAreaAndMask();
    return;
  }
}

void TutorialSF::RefreshClickAreaAndMask() {
  if (UI::OverlayRectTransform* background = maskBgRect()) background->gameObject()->SetActive(true);
  for (const auto& entry : boxArea)
    if (entry) entry->UpdateTransform(clickBoxArea);
  if (UI::OverlayRectTransform* frame = maskFrameRect()) {
    auto* picture = frame->GetComponent<Engine::Image>();
    const Engine::RectTransform* rect = RectOf(frame);
    // A frame with no width gets no picture, and the Image is then switched off rather than drawn
    // without a sprite.
    if (picture != nullptr) picture->sprite = rect != nullptr && rect->rect().width > 0.0f ? frameMaskImage : nullptr;
    if (picture != nullptr) picture->SetEnabled(picture->sprite != nullptr);
  }
  // The veil keeps still while its frame moves: laid out again now and once layouts settle.
  UpdateMaskArea();
  IsDirtyDim = true;
  if (TutorialManager* manager = TutorialManager::Instance()) manager->RefreshUpdateMaskArea();
}

void TutorialSF::UpdateMaskArea() {
  if (!gameObject()->activeInHierarchy() || !maskArea) return;
  Engine::Camera* camera = module::camera::CameraManager::Current();
  if (auto* registry = module::camera::CameraManager::Instance()) {
    // The current camera is only the fallback: an active tutorial camera replaces it, and the last
    // one in the list wins if there are several.
    for (const auto& handler : registry->defaultCameras)
      if (handler && handler->Type == module::camera::CameraType::Tutorial && handler->gameObject()->activeInHierarchy())
        camera = handler->Camera.get();
  }
  auto* canvas = GetComponent<Engine::Canvas>();
  const Engine::RectTransform* own = RectOf(this);
  maskArea->UpdateTransform(camera, own != nullptr ? own->rect() : Engine::Rect{}, canvas);
  UI::OverlayRectTransform* frame = maskFrameRect();
  // Comes after the mask has been fitted, since the veil's offset has to cancel the frame's new
  // position.
  PlaceVeil(frame != nullptr && RectOf(frame) != nullptr ? RectOf(frame)->anchoredPosition() : Engine::Vector2{});
}

void TutorialSF::ClearBox() {
  if (UI::OverlayRectTransform* background = maskBgRect()) background->gameObject()->SetActive(false);
  if (UI::OverlayRectTransform* frame = maskFrameRect()) {
    // The frame is shrunk as well as hidden, so that it no longer leaves a clear area in the veil.
    if (Engine::RectTransform* rect = RectOf(frame)) rect->SetSizeDelta({0.0f, 0.0f});
    if (auto* picture = frame->GetComponent<Engine::Image>()) {
      picture->sprite = nullptr;
      picture->SetEnabled(false);
    }
  }
  clickBoxArea = {};
  for (const auto& arrow : arrows)
    if (arrow) arrow->SetActive(false);
}

// Plays only the panel's closing animation. Unlike HideMenu it leaves currentMenu, the veil and
// the button listener untouched.
void TutorialSF::CloseDialog() {
  ResetDialogAnimation(dialogAniController.get());
  if (dialogAniController) dialogAniController->SetTrigger("Close");
}

void TutorialSF::AdvanceTutorial() {
  // With three pages the index starts at 1; two calls show pages 1 and 2 and leave it at 3, and
  // further calls do nothing.
  if (tutorialStringIndex >= static_cast<int32_t>(tutorialStrings.size())) return;
  ShowPage(tutorialStringIndex++);
  if (nextBtn) nextBtn->gameObject()->SetActive(showButtonForLastEntry);
}

void TutorialSF::OnTutorialNextBtnBtnClicked() {
  // HideMenu turns input off and DisplayMenu turns it on again, so clicks while the menu is closed
  // neither sound nor turn a page.
  if (!inputEnabled) return;
  if (TutorialManager* manager = TutorialManager::Instance()) manager->PlayButtonSound(0);
  AdvanceTutorial();
}

void TutorialSF::OnClickAreaButton() {
  if (onClickAreaBox) onClickAreaBox();
}

bool TutorialSF::IsPointerBlocked() const {
  if (!clickBlocker || !clickBlocker->isActiveAndEnabled()) return false;
  Engine::Vector2 at = Engine::Input::touchCount() > 0 ? Engine::Input::GetTouch(0).position
                                                       : Engine::Vector2{Engine::Input::mousePosition().x,
                                                                         Engine::Input::mousePosition().y};
  const std::vector<Engine::RaycastResult> hits = Engine::EventSystem::RaycastAll(at);
  // The press counts as blocked only when the blocker is the topmost hit; a control lying above it
  // still gets the press. The first touch is used when there is one, otherwise the mouse.
  return !hits.empty() && hits.front().gameObject.get() == clickBlocker->gameObject();
}

}  // namespace Harrowind::TQV
