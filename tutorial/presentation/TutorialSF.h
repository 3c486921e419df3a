#pragma once
// The screen a tutorial step draws over the game: a veil with a framed hole over the element the
// step points at, an invisible click blocker with a click area over the hole, the arrows, the
// dialog box that pages through the step's text at the top, middle or bottom, and the skip
// button. The step executor fills and opens it; the legacy tutorial screen reaches three of its
// operations by name. Spawned from the "TutorialCanvas" template when first asked for.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/SingletonMono.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/EnumNames.h"
#include "ui/framework/widgets/OverlayRectTransform.h"
#include "ui/legacy/ScaleformOperations.h"

namespace Harrowind::TQV {

DW_ENUM(TutorialAlignment, int32_t, Task = 0, Top = 1, Middle = 2, Bottom = 3)
DW_ENUM(ArrowAlignment, int32_t, None = 0, Middle = 1, MiddleLeft = 2, MiddleRight = 3, TopLeft = 4, TopMiddle = 5,
        TopRight = 6, BottomRight = 7, BottomMiddle = 8, BottomLeft = 9)

class TutorialSF : public Utilities::SingletonMono<TutorialSF>, public IScaleformPanel {
 public:
  enum class Menu : int32_t { TutorialMessage = 0 };
  static inline const std::vector<std::string> Menus{"tutorialMessage"};
  static int32_t MaxMenu() { return static_cast<int32_t>(Menus.size()); }
  static constexpr const char* TemplateName = "TutorialCanvas";

  // Set in the template.
  Engine::Ref<Engine::GameObject> tutorialPanel;
  Engine::Ref<Engine::Text> description;
  Engine::Ref<Engine::Button> nextBtn;
  Engine::Ref<Engine::Graphic> fadeBG;
  Engine::Ref<Engine::Graphic> clickBlocker;
  Engine::Ref<Engine::Button> boxAreaButton;
  Engine::Ref<Engine::Button> skipAllButton;
  std::vector<Engine::Ref<UI::OverlayRectTransform>> boxArea;
  Engine::Ref<UI::OverlayRectTransform> maskArea;
  std::vector<Engine::Ref<Engine::GameObject>> arrows;
  std::shared_ptr<const Engine::Sprite> frameMaskImage;
  Engine::Ref<Engine::Animator> dialogAniController;

  // Dialog placement, in canvas units.
  float taskAlignPos = -170.0f;
  float topAlignPos = -380.0f;
  float middleAlignPos = 0.0f;
  float bottomAlignPos = 1200.0f;
  float topOpenDimmPos = -700.0f;

  int32_t currentMenu = 0;
  bool inputEnabled = false;
  bool touched = false;
  bool tutDisableTween = false;
  std::vector<std::string> tutorialStrings;
  int32_t tutorialStringIndex = 0;
  TutorialAlignment tutorialAlign = TutorialAlignment::Top;
  int32_t showVeil = 0;
  bool showButtonForLastEntry = true;
  std::function<void()> onClickAreaBox;
  Engine::Rect clickBoxArea;
  bool IsDirtyDim = false;

  // The instance, spawned from the template when there is none.
  static TutorialSF* SafeInstance();

  void DisplayMenu(int32_t menu, float waitTime);
  void HideMenu(const std::function<void()>& completion, int32_t menu);
  void HideMenuFromCorvane() { HideMenu(nullptr, 0); }
  void ShowDialog(const std::vector<std::string>& pages, TutorialAlignment alignment, int32_t veil, bool lastEntryButton,
                  bool noTween, float waitTime);
  void ToggleBoxArea(bool show, const std::vector<std::string>& highlightKeys, const std::vector<std::string>& arrowEntries);
  void RefreshClickAreaAndMask();
  // Lays the veil out again (virtual so that a test can count the manager's refreshes).
  virtual void UpdateMaskArea();
  void ClearBox();
  void ToggleDimmed(bool flag) { SetIsDimmed(flag); }
  bool IsDimmed() const;
  void SetIsDimmed(bool value);
  void CloseDialog();
  void AdvanceTutorial();
  void OnTutorialNextBtnBtnClicked();
  void OnClickAreaButton();
  void RegisterTouch(int32_t) { touched = false; }
  void OnOpen() {}
  void OnClose() {}
  void HideAll();
  bool hasDialogText() const { return !tutorialStrings.empty() && !tutorialStrings.front().empty(); }
  UI::OverlayRectTransform* maskFrameRect() const { return boxArea.size() > 0 ? boxArea[0].get() : nullptr; }
  UI::OverlayRectTransform* maskBgRect() const { return boxArea.size() > 1 ? boxArea[1].get() : nullptr; }
  // The veil's click blocker is what the pointer is over: the game must not take it.
  bool IsPointerBlocked() const;

  // IScaleformPanel
  std::string PanelClassName() const override { return "TutorialSF"; }
  const ScaleformOperations& Operations() const override { return operations_; }

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TutorialSF>(*this); }

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void AddMenuEventListeners();
  void RemoveMenuEventListeners();
  void PlaceVeil(Engine::Vector2 parentPosition);
  void PlaceDialog();
  void SetBlocker(bool on);
  void ShowPage(int32_t index);
  static void ResetDialogAnimation(Engine::Animator* animator);

  ScaleformOperations operations_;
  Engine::UnityEvent<>::Token nextToken_{};
  bool nextListening_ = false;
};

}  // namespace Harrowind::TQV
