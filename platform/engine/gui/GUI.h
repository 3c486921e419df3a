#pragma once
// An immediate-mode layout for debug windows: a drawing pass calls GUILayout in order (groups,
// buttons, toggles, labels, spaces, scroll views) and reads back at once what the player did with
// each control; after the pass the context lays the controls out and keeps the result, which the
// overlay draws (GuiOverlay) and tests read. Units are GUI units with the origin at the top-left
// of the screen and y downwards; one unit is pixelsPerUnit logical pixels.
//
//   context.Run([&] {
//     GUILayout::BeginArea({10, 400, 700, 150});
//     if (GUILayout::Button("Clear", 50)) Clear();
//     collapse = GUILayout::Toggle(collapse, " Collapse", false);
//     GUILayout::EndArea();
//   });
//
// A press and release without a drag between is a click: the next pass answers it for the
// control that was under the press in the last pass. A drag that starts in a scroll view moves it.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/TextAnchor.h"

namespace Engine {

struct GUIStyle {
  enum class Kind { None, Label, Box, Button, Toggle };
  Kind kind = Kind::None;
  // 0: the skin's size.
  int32_t fontSize = 0;
  TextAnchor alignment = TextAnchor::MiddleLeft;

  static GUIStyle none() { return {}; }
  static GUIStyle label() { return {Kind::Label, 0, TextAnchor::UpperLeft}; }
  static GUIStyle box() { return {Kind::Box, 0, TextAnchor::UpperLeft}; }
  static GUIStyle button() { return {Kind::Button, 0, TextAnchor::MiddleCenter}; }
  static GUIStyle toggle() { return {Kind::Toggle, 0, TextAnchor::MiddleLeft}; }
};

// The skin's measures, in GUI units.
namespace GuiSkin {
inline constexpr float fontSize = 13.0f;
inline constexpr float padding = 3.0f;   // inside boxes and buttons
inline constexpr float spacing = 2.0f;   // between the children of a group
inline constexpr float toggleBox = 13.0f;
inline constexpr float toggleGap = 4.0f;
inline constexpr float scrollbarWidth = 4.0f;
inline constexpr float dragThreshold = 6.0f;
inline constexpr Color boxFill{0.09f, 0.09f, 0.1f, 0.94f};
inline constexpr Color boxEdge{0.36f, 0.36f, 0.4f, 1.0f};
inline constexpr Color buttonFill{0.3f, 0.3f, 0.33f, 1.0f};
inline constexpr Color buttonEdge{0.6f, 0.6f, 0.64f, 1.0f};
inline constexpr Color toggleFill{0.16f, 0.16f, 0.18f, 1.0f};
inline constexpr Color scrollbar{0.6f, 0.6f, 0.64f, 0.8f};
inline constexpr Color selected{1.0f, 0.85f, 0.2f, 1.0f};
}  // namespace GuiSkin

enum class GuiControlType { Box, Area, Vertical, Horizontal, ScrollView, Button, Toggle, Label, Space, FlexibleSpace };

// One control as the last pass laid it out.
struct GuiControl {
  GuiControlType type = GuiControlType::Vertical;
  std::string text;
  GUIStyle style;
  Color color = Color::white();
  bool enabled = true;
  bool on = false;  // a toggle's value as drawn
  Rect rect;        // GUI units, top-left origin, y down
  // The scroll view (its index among the controls) that clips this control; -1 for none.
  int32_t clip = -1;
  // A scroll view's offset (clamped to its content) and content size.
  Vector2 scroll;
  Vector2 contentSize;
  // What the layout needs beyond the result.
  float fixedWidth = 0.0f;
  float space = 0.0f;
  bool expandWidth = true;
  float fixedHeight = 0.0f;  // a scroll view's height; 0: two lines
  bool window = false;       // an area the player drags by its whole face, grown to its content
  int32_t parent = -1;
  int32_t firstChild = -1;
  int32_t lastChild = -1;
  int32_t next = -1;
};

class GUI {
 public:
  // Tints the controls made after it (their text and marks).
  static Color color;
  // Controls made while false are drawn dimmed and take no input.
  static bool enabled;
  // Set when the player changed a control (or moved a scroll view) during the pass.
  static bool changed;
  // A box's back at a fixed rectangle of the screen, outside any layout.
  static void Box(Rect screenRect);
};

class GUILayout {
 public:
  // A fixed rectangle of the screen, laid out as a vertical group; a box style draws its back.
  static void BeginArea(Rect screenRect, const GUIStyle& style = GUIStyle::none());
  static void EndArea();
  static void BeginVertical(const GUIStyle& style = GUIStyle::none());
  static void EndVertical();
  static void BeginHorizontal(const GUIStyle& style = GUIStyle::none());
  static void EndHorizontal();
  // True in the pass after the button was clicked. A width of 0 fits the text.
  static bool Button(std::string_view text, float width = 0.0f);
  // The value, turned over in the pass after the toggle was clicked. A toggle that does not
  // expand keeps the width of its text.
  static bool Toggle(bool value, std::string_view text, bool expandWidth = true);
  static void Label(std::string_view text, const GUIStyle& style = GUIStyle::label());
  // A label of a fixed width in a row.
  static void Label(std::string_view text, float width, const GUIStyle& style = GUIStyle::label());
  // A row of buttons of which one is selected (drawn in the selection colour); the index chosen in
  // the pass after a click, else the one given.
  static int32_t Toolbar(int32_t selected, const std::vector<std::string>& names);
  // A movable window at the rectangle (its height grows to the content), with its title on top;
  // dragging its face moves it. Returns the rectangle moved by the drag since the last pass, for
  // the caller to keep.
  static Rect BeginWindow(Rect screenRect, std::string_view title);
  static void EndWindow();
  // Along the group's direction.
  static void Space(float units);
  static void FlexibleSpace();
  // The view's offset, moved by the player's drag since the last pass; the layout keeps it
  // within the content. Its children are laid out vertically.
  static Vector2 BeginScrollView(Vector2 scrollPosition, const GUIStyle& style = GUIStyle::none(), float height = 0.0f);
  static void EndScrollView();
};

class GuiContext {
 public:
  GuiContext();
  ~GuiContext();
  GuiContext(const GuiContext&) = delete;
  GuiContext& operator=(const GuiContext&) = delete;

  // The screen in logical pixels; GUI units are a 720th of its width.
  void SetScreen(Vector2 logicalSize);
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vector2 screenUnits() const { return screenUnits_; }

  // One drawing pass; the controls it made are laid out when it returns.
  void Run(const std::function<void()>& draw);
  const std::vector<GuiControl>& controls() const { return controls_; }
  // The first control of the type with the text, or null.
  const GuiControl* Find(GuiControlType type, std::string_view text) const;
  // Whether the control is seen: not scrolled out of the view that clips it.
  bool Visible(const GuiControl& control) const;

  // Pointer input in GUI units, for the next pass.
  void PointerDown(Vector2 point);
  void PointerMove(Vector2 point);
  void PointerUp(Vector2 point);
  // Between logical screen points (bottom-left origin) and GUI units.
  Vector2 FromScreen(Vector2 logical) const;
  Rect ToScreen(const Rect& units) const;
  // The whole-pixel text size a font size in units is drawn at.
  float PixelFontSize(float units) const { return std::round(units * pixelsPerUnit_); }

  // The one running pass (GUILayout's calls go to it), or null.
  static GuiContext* current();

 private:
  friend class GUI;
  friend class GUILayout;
  int32_t Add(GuiControlType type, std::string_view text, const GUIStyle& style);
  int32_t Open(GuiControlType type, const GUIStyle& style);
  void Close(GuiControlType type);
  void ResolveClick();
  Vector2 TextSize(const std::string& text, float fontSize, float wrapWidth);
  float LineHeight(float fontSize);
  float FontOf(const GuiControl& c) const { return c.style.fontSize > 0 ? static_cast<float>(c.style.fontSize) : GuiSkin::fontSize; }
  float PreferredWidth(int32_t index);
  float Height(int32_t index, float width, bool vertical);
  std::vector<float> RowWidths(int32_t index, float width);
  void Place(int32_t index, Rect rect, int32_t clip);
  void PlaceVertical(int32_t index, Rect inner, int32_t clip);
  void PlaceHorizontal(int32_t index, Rect inner, int32_t clip);
  bool Stretches(int32_t index) const;

  std::vector<GuiControl> controls_;
  std::vector<GuiControl> building_;
  size_t built_ = 0;
  std::vector<int32_t> open_;
  int32_t clicked_ = -1;
  bool pendingClick_ = false;
  Vector2 clickAt_;
  bool pressed_ = false;
  bool dragging_ = false;
  Vector2 pressAt_;
  Vector2 lastAt_;
  int32_t dragView_ = -1;
  Vector2 dragDelta_;
  int32_t dragWindow_ = -1;
  Vector2 windowDelta_;
  Vector2 screenUnits_{720.0f, 1280.0f};
  float pixelsPerUnit_ = 1.5f;
  struct Measured {
    float fontSize, wrapWidth, pixelsPerUnit;
    Vector2 size;
  };
  std::unordered_map<std::string, std::vector<Measured>> textSizes_;
  float lineHeightFor_ = -1.0f;
  float lineHeight_ = 0.0f;
  const void* measuredOn_ = nullptr;
};

}  // namespace Engine
