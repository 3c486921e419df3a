/*
 * Builds the editor's scene in code: it registers the cell, slot and bar templates, then assembles
 * the designer's object tree and a camera to view it. Small helpers make one control each and hand
 * back the component that the caller stores in the designer or in one of its windows.
 * BuildLevelEditor registers the templates first, since the cursor cells are instantiated from
 * one, and activates the root last, so that nothing wakes half wired. World units place the cells
 * and the camera, canvas units the controls.
 */
#include "tools/leveleditor/EditorScene.h"

#include <string>
#include <utility>
#include <vector>

#include "matchthree/board/catalogue/LevelDesignerSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "tools/leveleditor/BlockLibraryWindow.h"
#include "tools/leveleditor/EditorHostWindow.h"
#include "tools/leveleditor/LevelDesigner.h"
#include "tools/leveleditor/PathTool.h"
#include "tools/leveleditor/ToolWindow.h"
#include "platform/engine/scene2d/Collider2D.h"
#include "ui/framework/popups/PopupFrame.h"

namespace Harrowind::TQV::LevelEditor {

namespace {

using Engine::Vector2;

// World: cells 1.1 apart from the editor's place at the origin; the cursor cells stand to the right.
constexpr float kCellPitch = 1.1f;
// With a pitch of 1.1 the ninth column stands at 8.8, so the cursor cells keep 2.1 units to its
// right.
constexpr float kCursorX = 10.9f;
// Column 0 lies 5.35 units left of the view's middle and the cursor cells 5.55 right of it, so
// both sides stay nearly even.
constexpr float kCameraX = 5.35f;
constexpr float kCameraY = -0.25f;
// The orthographic size is half the height of the view: from the centre at -0.25 it reaches up to
// 10.6 and down to -11.1. The board's nine rows, 0 to 8.8, thus sit in the upper half and leave
// the lower half to the controls.
constexpr float kCameraSize = 10.85f;
constexpr Engine::Color kBackdrop{0.10f, 0.12f, 0.18f, 1.0f};
constexpr Engine::Color kInk{0.16f, 0.12f, 0.08f, 1.0f};
constexpr Engine::Color kChosen{1.0f, 0.82f, 0.2f, 1.0f};

// Canvas: the controls fill the lower part of the screen, measured up from its foot.
constexpr float kRowHeight = 58.0f;
constexpr float kFontSize = 22;
constexpr int32_t kSlotFontSize = 14;
constexpr Vector2 kSlotSize{100.0f, 112.0f};

const char* const kFrame = "popup_item_frame";
const char* const kButtonFace = "popup_button_yes";
const char* const kCheck = "hud_check";

// A UI object anchored at the bottom centre of its parent, its centre at the offset.
Engine::RectTransform* Box(Engine::Transform* parent, const std::string& name, Vector2 offset, Vector2 size) {
  Engine::RectTransform* rect = Engine::CreateUiObject(name, parent);
  // Both anchors in one point make the size absolute, so the box does not stretch with its parent,
  // and y counts up from the parent's bottom edge.
  rect->SetAnchorMin({0.5f, 0.0f});
  rect->SetAnchorMax({0.5f, 0.0f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(offset);
  return rect;
}

// Adds an inked label in the middle of its parent. Callers pass a size a little smaller than the
// parent's to leave a margin: a Readout 200 wide holds text 184 wide.
Engine::Text* Caption(Engine::Transform* parent, const std::string& text, int32_t fontSize, Vector2 size,
                      Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter) {
  Engine::Text* label = UISystem::BuildLabel(parent, "Label", {0.0f, 0.0f}, size, fontSize, text, alignment);
  label->color = kInk;
  return label;
}

// The toggle's mark is shown exactly while it is on.
void MarkFollows(Engine::Toggle* toggle) {
  // The mark is taken from the toggle here, once, so graphic must be set before this call; a
  // graphic assigned later would not be followed.
  const Engine::Ref<Engine::Graphic> mark = toggle->graphic;
  toggle->onValueChanged.AddListener([mark](bool on) {
    if (Engine::Graphic* shown = mark.get()) shown->gameObject()->SetActive(on);
  });
  // The listener hears changes only, so the starting state is applied by hand.
  if (Engine::Graphic* shown = mark.get()) shown->gameObject()->SetActive(toggle->isOn());
}

// A switch: a frame with a check box on its left and the caption beside it.
Engine::Toggle* Switch(Engine::Transform* parent, const std::string& name, const std::string& text, Vector2 offset, Vector2 size,
                       bool on) {
  Engine::RectTransform* rect = Box(parent, name, offset, size);
  Engine::Image* face = UISystem::Sliced(rect->gameObject(), kFrame);
  auto* toggle = rect->gameObject()->AddComponent<Engine::Toggle>();
  toggle->targetGraphic = face;
  // The box's centre is 24 in from the left edge. In a switch 204 wide that is -102 + 24 = -78.
  Engine::Image* box = UISystem::BuildPicture(rect, "Box", kFrame, {-size.x / 2 + 24.0f, 0.0f}, {34.0f, 34.0f});
  box->type = Engine::Image::Type::Sliced;
  box->color = {0.85f, 0.85f, 0.85f, 1.0f};
  toggle->graphic = UISystem::BuildPicture(rect, "Check", kCheck, {-size.x / 2 + 24.0f, 0.0f}, {30.0f, 30.0f});
  // In the same switch the caption runs from -56 to 96: past the box, which ends at -61, and 6
  // short of the right edge.
  Engine::Text* label = UISystem::BuildLabel(rect, "Label", {20.0f, 0.0f}, {size.x - 52.0f, size.y - 8.0f},
                                             static_cast<int32_t>(kFontSize), text, Engine::TextAnchor::MiddleLeft);
  label->color = kInk;
  // This comes before MarkFollows, which reads the state to show or hide the check. The other way
  // round, a silent change would leave the mark wrong.
  toggle->SetIsOnWithoutNotify(on);
  MarkFollows(toggle);
  return toggle;
}

Engine::Button* Press(Engine::Transform* parent, const std::string& name, const std::string& text, Vector2 offset, Vector2 size) {
  Engine::Text* label = nullptr;
  Engine::Button* button = UISystem::BuildButton(parent, name, kButtonFace, {0.0f, 0.0f}, size, text, &label);
  auto* rect = static_cast<Engine::RectTransform*>(button->transform());
  // The button is anchored anew after it is built, so that offset means the same as in Box: from
  // the parent's bottom centre to the button's centre.
  rect->SetAnchorMin({0.5f, 0.0f});
  rect->SetAnchorMax({0.5f, 0.0f});
  rect->SetAnchoredPosition(offset);
  if (label != nullptr) {
    label->fontSize = static_cast<int32_t>(kFontSize);
    // The upper limit for best-fit text is set together with the font size, so fitting cannot make
    // the caption larger than the others.
    label->resizeTextMaxSize = static_cast<int32_t>(kFontSize);
    // The tool's buttons stand eight to a row: two words take two lines there.
    label->horizontalOverflow = Engine::HorizontalWrapMode::Wrap;
  }
  return button;
}

// Builds a framed text field. The typed text and the hint share one place and size, as the
// InputField shows the hint just while nothing is typed.
Engine::InputField* Field(Engine::Transform* parent, const std::string& name, const std::string& hint, Vector2 offset,
                          Vector2 size, Engine::InputField::ContentType content) {
  Engine::RectTransform* rect = Box(parent, name, offset, size);
  UISystem::Sliced(rect->gameObject(), kFrame);
  auto* input = rect->gameObject()->AddComponent<Engine::InputField>();
  input->contentType = content;
  Engine::Text* typed = UISystem::BuildLabel(rect, "Text", {0.0f, 0.0f}, {size.x - 20.0f, size.y - 8.0f},
                                             static_cast<int32_t>(kFontSize), "", Engine::TextAnchor::MiddleLeft);
  typed->color = kInk;
  input->textComponent = typed;
  Engine::Text* placeholder = UISystem::BuildLabel(rect, "Placeholder", {0.0f, 0.0f}, {size.x - 20.0f, size.y - 8.0f},
                                                   static_cast<int32_t>(kFontSize), hint, Engine::TextAnchor::MiddleLeft);
  placeholder->color = {0.45f, 0.45f, 0.45f, 1.0f};
  input->placeholder = placeholder;
  return input;
}

// Returns the empty label rather than its frame, since the label is what the designer writes to.
// The frame ignores the pointer, so it does not catch clicks.
Engine::Text* Readout(Engine::Transform* parent, const std::string& name, Vector2 offset, Vector2 size) {
  Engine::RectTransform* rect = Box(parent, name, offset, size);
  Engine::Image* back = UISystem::Sliced(rect->gameObject(), kFrame);
  back->raycastTarget = false;
  return Caption(rect, "", static_cast<int32_t>(kFontSize), {size.x - 16.0f, size.y - 8.0f});
}

// ---- templates

Engine::SpriteRenderer* Layer(Engine::Transform* parent, const char* name, int32_t order, float depth) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  object->transform()->SetLocalPosition({0.0f, 0.0f, depth});
  auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
  // The sorting order decides which layer covers which; BuildCell puts its layers all at the same
  // depth.
  renderer->sortingOrder = order;
  return renderer;
}

// Builds an editable cell as a stack of sprite layers, from order 10 for the hidden one up to 19
// for the selection frame. The root is inactive while it is filled, so that the cell component
// finds its setting and layers in place when it first wakes.
Engine::GameObject* BuildCell(const std::shared_ptr<const Levels::PuzzleBlockSettings>& catalogue, bool toolMenu) {
  Engine::GameObject* root = Engine::GameObject::Create("Cell");
  root->SetActive(false);
  Engine::Transform* t = root->transform();
  auto* cell = root->AddComponent<EditablePuzzleBlock>();
  cell->setting = catalogue;
  cell->isToolMenu = toolMenu;
  cell->hiddenLayer = Layer(t, "Hidden", 10, 0.0f);
  cell->backLayer = Layer(t, "Back", 11, 0.0f);
  cell->underlay = Layer(t, "Underlay", 12, 0.0f);
  cell->midLayer = Layer(t, "Middle", 13, 0.0f);
  cell->childLayer = Layer(t, "Child", 14, 0.0f);
  cell->foreLayer = Layer(t, "Front", 15, 0.0f);
  cell->coverLayer = Layer(t, "Cover", 16, 0.0f);
  cell->tagImage = Layer(t, "Tag", 17, 0.0f);
  cell->fenceLayer = Layer(t, "Fence", 18, 0.0f);
  Engine::SpriteRenderer* selected = Layer(t, "Selected", 19, 0.0f);
  selected->sprite = Engine::SpriteCatalog::Find(kFrame);
  selected->drawMode = Engine::SpriteDrawMode::Sliced;
  // One cell pitch in each direction, so the frames of neighbouring selected cells meet without
  // overlapping.
  selected->size = {1.1f, 1.1f};
  selected->color = kChosen;
  selected->gameObject()->SetActive(false);
  cell->selectedLayer = selected;
  cell->textPanel = Engine::GameObject::Create("TextPanel", t);
  cell->textPanel->SetActive(false);
  cell->gridObject = Engine::GameObject::Create("Grid", t);
  root->SetActive(true);
  return root;
}

// Builds one library slot; the look is the same for each slot class and SlotType alone decides how
// the slot behaves. SlotType must be a component with the members toggle, icon, paint, tag,
// layerObject, label and number. The catalogue is accepted so that the registrations look alike,
// but it is not read.
template <typename SlotType>
Engine::GameObject* BuildSlot(const std::shared_ptr<const Levels::PuzzleBlockSettings>& catalogue) {
  (void)catalogue;
  Engine::RectTransform* rect = Engine::CreateUiObject("BlockSlot");
  rect->SetSizeDelta(kSlotSize);
  Engine::Image* face = UISystem::Sliced(rect->gameObject(), kFrame);
  auto* toggle = rect->gameObject()->AddComponent<Engine::Toggle>();
  toggle->targetGraphic = face;
  Engine::Image* chosen = UISystem::BuildPicture(rect, "Chosen", kFrame, {0.0f, 0.0f}, kSlotSize);
  chosen->type = Engine::Image::Type::Sliced;
  chosen->color = kChosen;
  // The yellow frame serves as the toggle's mark and has to be assigned before MarkFollows, which
  // also hides it while the toggle is off.
  toggle->graphic = chosen;
  MarkFollows(toggle);
  auto* slot = rect->gameObject()->AddComponent<SlotType>();
  slot->toggle = toggle;
  slot->icon = UISystem::BuildPicture(rect, "Icon", "", {0.0f, 16.0f}, {54.0f, 54.0f});
  slot->paint = UISystem::BuildPicture(rect, "Paint", "", {-38.0f, 44.0f}, {14.0f, 14.0f});
  // Alpha 0 keeps the paint mark unseen at first while its object stays active; the tag below is
  // switched off as an object instead.
  slot->paint->color = {0.0f, 0.0f, 0.0f, 0.0f};
  slot->tag = UISystem::BuildPicture(rect, "Tag", "", {28.0f, 24.0f}, {24.0f, 24.0f});
  slot->tag->gameObject()->SetActive(false);
  Engine::RectTransform* badge = UISystem::BuildBox(rect, "Layer", {0.0f, 47.0f}, {44.0f, 15.0f});
  Engine::Image* badgeBack = badge->gameObject()->AddComponent<Engine::Image>();
  badgeBack->raycastTarget = false;
  // The background alone is disabled. Deactivating the badge object would hide its label too,
  // since that is a child of it.
  badgeBack->SetEnabled(false);
  Engine::Text* badgeText = UISystem::BuildLabel(badge, "Label", {0.0f, 0.0f}, {44.0f, 15.0f}, 12);
  badgeText->color = kInk;
  slot->layerObject = badge->gameObject();
  slot->label = UISystem::BuildLabel(rect, "Label", {0.0f, -33.0f}, {96.0f, 44.0f}, kSlotFontSize);
  slot->label->color = kInk;
  slot->number = UISystem::BuildLabel(rect, "Number", {36.0f, 47.0f}, {26.0f, 15.0f}, 12);
  slot->number->color = kInk;
  return rect->gameObject();
}

// ---- the tree

// The edit cursor's layer displays stand on one another; each takes clicks on its own part of the
// cell: the middle in the centre, back and front on the left, child and cover on the right.
void ClickableLayers(EditablePuzzleBlock& cursor) {
  // The boxes are 0.34 wide, so the middle one spans -0.17 to 0.17 and a corner one 0.21 to 0.55.
  // That leaves a gap of 0.04 between them and ends at the edge of a cell 1.1 wide. A larger box
  // or a smaller offset would make two layers claim the same click.
  const std::pair<Engine::SpriteRenderer*, Vector2> parts[] = {
      {cursor.midLayer.get(), {0.0f, 0.0f}},         {cursor.backLayer.get(), {-0.38f, -0.38f}},
      {cursor.foreLayer.get(), {-0.38f, 0.38f}},     {cursor.childLayer.get(), {0.38f, 0.38f}},
      {cursor.coverLayer.get(), {0.38f, -0.38f}}};
  for (const auto& [display, at] : parts) {
    if (display == nullptr) continue;
    auto* collider = display->gameObject()->AddComponent<Engine::BoxCollider2D>();
    collider->size = {0.34f, 0.34f};
    collider->offset = at;
  }
}

// Instantiates the cell template, so CellTemplate must be registered by then. The position is
// local to the parent.
Engine::Ref<EditablePuzzleBlock> CursorCell(Engine::Transform* parent, const char* name, Engine::Vector3 at) {
  Engine::GameObject* object = Engine::Object::Instantiate(CellTemplate, parent);
  object->name = name;
  object->transform()->SetLocalPosition(at);
  return object->GetComponent<EditablePuzzleBlock>();
}

void BuildTools(Engine::Transform* panel, float y) {
  Engine::RectTransform* window = Box(panel, "ToolWindow", {0.0f, y}, {1060.0f, kRowHeight});
  auto* tools = window->gameObject()->AddComponent<ToolWindow>();
  tools->toggleGroup = window->gameObject()->AddComponent<Engine::ToggleGroup>();
  tools->container = window;
  // The order here is the order on screen from left to right; the tool that a button stands for is
  // kept in its slot.
  const std::pair<EToolType, const char*> kinds[] = {
      {EToolType::Select, "Select"}, {EToolType::Put, "Put"},   {EToolType::Hole, "Hole"},
      {EToolType::Copy, "Copy"},     {EToolType::Wall, "Wall"}, {EToolType::Spawner, "Spawn"},
      {EToolType::Gap, "Gap"},       {EToolType::Exit, "Exit"}, {EToolType::Empty, "Empty"},
      {EToolType::Pattern, "Pattern"}};
  // Ten buttons at a pitch of 106 have their centres from -477 to 477, as 9 * 106 / 2 = 477. At
  // 100 wide they fill 1054 of the window's 1060. Another button needs a new start and pitch.
  float x = -477.0f;
  for (const auto& [type, text] : kinds) {
    Engine::RectTransform* rect = Engine::CreateUiObject(std::string("Tool_") + text, window);
    rect->SetSizeDelta({100.0f, kRowHeight - 6.0f});
    rect->SetAnchoredPosition({x, 0.0f});
    x += 106.0f;
    Engine::Image* face = UISystem::Sliced(rect->gameObject(), kFrame);
    auto* toggle = rect->gameObject()->AddComponent<Engine::Toggle>();
    toggle->targetGraphic = face;
    Engine::Image* chosen = UISystem::BuildPicture(rect, "Chosen", kFrame, {0.0f, 0.0f}, {100.0f, kRowHeight - 6.0f});
    chosen->type = Engine::Image::Type::Sliced;
    chosen->color = kChosen;
    toggle->graphic = chosen;
    MarkFollows(toggle);
    auto* slot = rect->gameObject()->AddComponent<ToolSlot>();
    slot->toggle = toggle;
    slot->toolType = type;
    slot->label = Caption(rect, text, static_cast<int32_t>(kFontSize), {92.0f, kRowHeight - 12.0f});
  }
}

}  // namespace

// Registers the builders by name for Instantiate. Those that take the catalogue capture the shared
// pointer by value, which keeps it alive for as long as the builders are registered. The slot
// names are a common prefix plus the name of a block family.
void RegisterEditorTemplates(const std::shared_ptr<const Levels::PuzzleBlockSettings>& catalogue) {
  Engine::Templates::Register(CellTemplate, [catalogue] { return BuildCell(catalogue, false); });
  Engine::Templates::Register(std::string(BlockLibraryWindow::SlotTemplatePrefix) + "Common",
                              [catalogue] { return BuildSlot<BlockSlot>(catalogue); });
  // The path families are drawn by dragging.
  Engine::Templates::Register(std::string(BlockLibraryWindow::SlotTemplatePrefix) + "WaterPipes",
                              [catalogue] { return BuildSlot<PathTool>(catalogue); });
  Engine::Templates::Register(std::string(BlockLibraryWindow::SlotTemplatePrefix) + "FireHydrant",
                              [catalogue] { return BuildSlot<FireHydrantTool>(catalogue); });
  Engine::Templates::Register(BarTemplate, [] {
    Engine::GameObject* bar = Engine::GameObject::Create("Bar");
    auto* renderer = bar->AddComponent<Engine::SpriteRenderer>();
    renderer->sprite = Engine::SpriteCatalog::Find(kFrame);
    renderer->drawMode = Engine::SpriteDrawMode::Sliced;
    renderer->color = {0.3f, 0.8f, 1.0f, 0.55f};
    // Order 50 lies above the cell layers, which end at 19, and the alpha of 0.55 lets them show
    // through.
    renderer->sortingOrder = 50;
    return bar;
  });
}

// Wires the whole editor and returns its designer. The order matters: templates before cursor
// cells, cursor cells before the library window that refers to one, and activation after
// everything else.
LevelDesigner* BuildLevelEditor(const std::shared_ptr<const BoardPieceSetting>& well,
                                const std::shared_ptr<const Levels::PuzzleBlockSettings>& catalogue) {
  RegisterEditorTemplates(catalogue);
  Engine::GameObject* root = Engine::GameObject::Create("LevelDesigner");
  // Components added below an inactive root do not wake yet, so the designer, the GUI and the host
  // panel can be given their references first.
  root->SetActive(false);
  Engine::Transform* t = root->transform();
  auto* editor = root->AddComponent<LevelDesigner>();
  editor->boardSetting = well;
  editor->setting = catalogue;
  editor->levelDesignerData = &Levels::LevelDesignerSetting::Instance();
  editor->PuzzleBlockPrefab = CellTemplate;
  editor->OverlayBlockPrefab = BarTemplate;
  editor->EmptyPiece = MatchThree::PuzzlePiece();
  root->AddComponent<LevelDesignerGUI>();
  root->AddComponent<EditorHostWindow>();

  editor->BoardObject = Engine::GameObject::Create("Board", t);
  // The frame builder lays its cells one unit apart from the grid's start (-1, -1).
  Engine::GameObject* wellParent = Engine::GameObject::Create("PuzzleWellParent", editor->BoardObject->transform());
  // A local point p lands at 1.1 * p + 1.1, so local -1 falls on 0 and local 0 on 1.1: one unit of
  // the frame becomes one cell pitch.
  wellParent->transform()->SetLocalPosition({kCellPitch, kCellPitch, 11.0f});
  wellParent->transform()->SetLocalScale({kCellPitch, kCellPitch, 1.0f});
  editor->puzzleWellParent = wellParent;
  editor->tilePoolParent = Engine::GameObject::Create("TilePool", t);
  editor->tilemap = Engine::GameObject::Create("Tilemap", editor->BoardObject->transform())->AddComponent<MatchThree::TilemapController>();

  Engine::Transform* cursors = Engine::GameObject::Create("Cursors", t)->transform();
  // The four cursor cells stand 1.7 apart, from 8.8, level with the board's ninth row, down to
  // 3.7.
  editor->EditCursorObject = CursorCell(cursors, "EditCursor", {kCursorX, 8.8f, 10.0f});
  // Just this cursor gets colliders; the other three are left without them, so their layers take
  // no clicks.
  ClickableLayers(*editor->EditCursorObject);
  editor->LeftCursorObject = CursorCell(cursors, "LeftCursor", {kCursorX, 7.1f, 10.0f});
  editor->RightCursorObject = CursorCell(cursors, "RightCursor", {kCursorX, 5.4f, 10.0f});
  editor->DisplayCursorObject = CursorCell(cursors, "DisplayCursor", {kCursorX, 3.7f, 10.0f});
  editor->DisplayCursorObject->gameObject()->SetActive(false);

  Engine::RectTransform* canvasRect = Engine::CreateUiObject("EditorCanvas", t);
  canvasRect->gameObject()->AddComponent<Engine::Canvas>();
  // Expand enlarges the canvas beyond its reference size and never shrinks it below that, so a row
  // that fits the reference size is not cut off on another aspect ratio.
  canvasRect->gameObject()->AddComponent<Engine::CanvasScaler>()->screenMatchMode =
      Engine::CanvasScaler::ScreenMatchMode::Expand;
  Engine::Transform* panel = canvasRect;

  // Rows, from the top of the controls down.
  float y = 900.0f;
  // The four boxes of this row keep gaps of 10: -520 to -220, -210 to -10, 0 to 320 and 330 to
  // 510.
  editor->inpLEvelName = Field(panel, "LevelName", "Level name", {-370.0f, y}, {300.0f, kRowHeight - 6.0f},
                               Engine::InputField::ContentType::Standard);
  editor->levelDifficulty = Readout(panel, "Difficulty", {-110.0f, y}, {200.0f, kRowHeight - 6.0f});
  editor->totalCells = Readout(panel, "TotalCells", {160.0f, y}, {320.0f, kRowHeight - 6.0f});
  editor->inpNumber = Field(panel, "Number", "Number", {420.0f, y}, {180.0f, kRowHeight - 6.0f},
                            Engine::InputField::ContentType::IntegerNumber);
  // y is the centre of a row and drops by 64 for the next: 900 for the fields, 836 for the tools,
  // 772 and 708 for the switches and 644 for the buttons.
  y -= kRowHeight + 6.0f;
  BuildTools(panel, y);
  y -= kRowHeight + 6.0f;
  // Spreads its switches evenly over 1060, stores each in the designer's field it was given, and
  // moves y down itself, so the calls must follow the order on screen. Six switches get about
  // 176.7 each and five get 212, less a gap of 8. The list must not be empty, as its size is the
  // divisor.
  const auto row = [&](std::vector<std::pair<Engine::Ref<Engine::Toggle>*, const char*>> toggles, bool on) {
    const float width = 1060.0f / static_cast<float>(toggles.size());
    float x = -530.0f + width / 2;
    for (auto& [target, text] : toggles) {
      *target = Switch(panel, std::string("Toggle_") + text, text, {x, y}, {width - 8.0f, kRowHeight - 6.0f}, on);
      x += width;
    }
    y -= kRowHeight + 6.0f;
  };
  row({{&editor->toggleLayerFore, "Front"}, {&editor->toggleLayerMid, "Middle"}, {&editor->toggleLayerBack, "Back"},
       {&editor->toggleLayerHidden, "Hidden"}, {&editor->toggleLayerGrid, "Grid"}, {&editor->toggleLayerCover, "Cover"}},
      true);
  row({{&editor->toggleLayerChild, "Child"}, {&editor->toggleLayerGroup, "Groups"}, {&editor->toggleLayerPattern, "Patterns"},
       {&editor->toggleDebugMenu, "Labels"}, {&editor->togglePowerUps, "Power tiles"}},
      false);
  // Patterns starts on although its row starts off. The notifying setter is used because the
  // listener from MarkFollows is attached by now and must show the check.
  editor->toggleLayerPattern->SetIsOn(true);
  const std::pair<Engine::Ref<Engine::Button>*, const char*> buttons[] = {
      {&editor->BtnRest, "Clear"},          {&editor->BtnRun, "Run"},
      {&editor->BtnSave, "Save"},           {&editor->BtnLoadBackup, "Load backup"},
      {&editor->BtnSaveBackup, "Save backup"}, {&editor->BtnLoadPattern, "Load pattern"},
      {&editor->BtnSavePattern, "Save pattern"}, {&editor->BtnPutRandomPos, "Random"}};
  // Eight buttons at a pitch of 132.5: the first centre is half a pitch in from -530, at -463.75.
  float x = -530.0f + 1060.0f / 16;
  for (const auto& [target, text] : buttons) {
    *target = Press(panel, std::string("Button_") + text, text, {x, y}, {1060.0f / 8 - 8.0f, kRowHeight - 6.0f});
    x += 1060.0f / 8;
  }
  // From the buttons' centre at 644 this goes down half a row and a gap of 10, to 605, the top of
  // the library. With its foot at 10 the library is 595 high and centred at 307.5.
  y -= kRowHeight / 2 + 10.0f;

  // The library below: the random-colour slots in a column on the left, the others in a grid.
  const float libraryHeight = y - 10.0f;
  Engine::RectTransform* library = Box(panel, "BlockLibrary", {0.0f, 10.0f + libraryHeight / 2}, {1060.0f, libraryHeight});
  UISystem::Sliced(library->gameObject(), kFrame)->raycastTarget = false;
  auto* window = library->gameObject()->AddComponent<BlockLibraryWindow>();
  window->toggleGroup = library->gameObject()->AddComponent<Engine::ToggleGroup>();
  window->setting = editor->levelDesignerData;
  // The library works on the same edit cursor as the designer, so that cell must exist by now.
  window->editablePuzzleBlock = editor->EditCursorObject;
  Engine::RectTransform* defaults = UISystem::BuildBox(library, "DefaultBlocks", {-470.0f, 0.0f}, {kSlotSize.x, libraryHeight - 12.0f});
  auto* defaultGrid = defaults->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  defaultGrid->cellSize = kSlotSize;
  defaultGrid->spacing = {4.0f, 4.0f};
  window->defaultBlocks = defaults;
  // The content runs from -410 to 522, 10 clear of the column on the left. Its width of 932 fits
  // nine slots exactly, 9 * 100 + 8 * 4, and its height of 583 takes five rows, so a change of
  // slot size or spacing changes the number of columns.
  Engine::RectTransform* content = UISystem::BuildBox(library, "Content", {56.0f, 0.0f}, {932.0f, libraryHeight - 12.0f});
  auto* grid = content->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->cellSize = kSlotSize;
  grid->spacing = {4.0f, 4.0f};
  window->content = content;

  // The components wake here, which is why every reference above has to be set before this.
  root->SetActive(true);
  return editor;
}

Engine::Camera* BuildEditorCamera() {
  Engine::GameObject* object = Engine::GameObject::Create("EditorCamera");
  // The main camera is found by this tag.
  object->tag = "MainCamera";
  // The view looks along positive z from -10, so the board, the cursor cells at 10 and the well at
  // 11 all stand in front of it.
  object->transform()->SetPosition({kCameraX, kCameraY, -10.0f});
  auto* camera = object->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = kCameraSize;
  camera->clearFlags = Engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = kBackdrop;
  return camera;
}

}  // namespace Harrowind::TQV::LevelEditor
