/*
 * Looks for layout faults in a list of drawn graphics and picks telling lines out of a log,
 * reporting each find as a line of text. LayoutFaults works out every graphic's screen box, leaves
 * out what is covered or too faint, and tests the remaining texts against their boxes, masks and
 * the screen, then against each other and the buttons. The objects it found visible go on to
 * SwitchFaults, which compares each switch's state with the face it shows. An empty result means
 * that no check found anything.
 */
#include "tools/gallery/GalleryChecks.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unordered_set>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace Dwimbles::Gallery {

namespace {

// A button over this share of the screen is a veil that closes a popup on a tap beside it.
constexpr float kVeilShare = 0.4f;

// `ink` is the text's inked area in screen coordinates, and `order` its index in the drawn list:
// the higher one lies on top.
struct DrawnText {
  const Engine::Text* text = nullptr;
  Engine::Rect ink;
  size_t order = 0;
};

struct DrawnButton {
  const Engine::GameObject* go = nullptr;
  Engine::Rect rect;
  size_t order = 0;
};

bool Blank(const std::string& text) {
  // True for an empty string as well, since all_of holds on an empty range.
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t'; });
}

bool Inside(const Engine::GameObject* go, const Engine::GameObject* ancestor) {
  // The walk starts at the object itself, so an object counts as inside itself.
  for (const Engine::Transform* t = go->transform(); t != nullptr; t = t->parent()) {
    if (t->gameObject() == ancestor) return true;
  }
  return false;
}

// The local rectangle `inner` of a rectangle whose local box `box` lies on the screen at `screen`.
Engine::Rect OnScreen(const Engine::Rect& inner, const Engine::Rect& box, const Engine::Rect& screen) {
  // Maps by scale and offset: a box from 0 to 100 shown at 50 to 250 has scale 2, so an inner span
  // of 10 to 30 lands at 70 to 110. A box without width or height takes scale 1, which avoids a
  // division by zero.
  const float sx = box.width != 0.0f ? screen.width / box.width : 1.0f;
  const float sy = box.height != 0.0f ? screen.height / box.height : 1.0f;
  return Engine::Rect::MinMaxRect(screen.xMin() + (inner.xMin() - box.xMin()) * sx,
                                  screen.yMin() + (inner.yMin() - box.yMin()) * sy,
                                  screen.xMin() + (inner.xMax() - box.xMin()) * sx,
                                  screen.yMin() + (inner.yMax() - box.yMin()) * sy);
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
  const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
  // Rectangles that are apart give a negative width or height, and those that only touch give
  // zero; both directions must exceed the tolerance.
  return w > kTolerance && h > kTolerance;
}

// Lenient the other way from Overlap: the inner rectangle may stick out by the tolerance on each
// side.
bool Within(const Engine::Rect& inner, const Engine::Rect& outer) {
  return inner.xMin() >= outer.xMin() - kTolerance && inner.xMax() <= outer.xMax() + kTolerance &&
         inner.yMin() >= outer.yMin() - kTolerance && inner.yMax() <= outer.yMax() + kTolerance;
}

std::string Quote(const Engine::Text* text) {
  // Keeps at most 40 bytes and turns line breaks into spaces, so a fault stays on one line.
  std::string shown = text->text.substr(0, 40);
  std::replace(shown.begin(), shown.end(), '\n', ' ');
  return PathOf(text->gameObject()) + " \"" + shown + "\"";
}

// Handles two kinds of switch: a Toggle, whose mark must be visible exactly when it is on, and an
// Animator with a "ToggleEnabled" parameter, whose children "On" and "Off" must be active one at a
// time to match it. Switches that were not drawn are skipped.
void SwitchFaults(const std::unordered_set<const Engine::GameObject*>& drawnObjects, std::vector<std::string>& faults) {
  for (const Engine::Toggle* toggle : Engine::Object::FindObjectsOfType<Engine::Toggle>()) {
    if (!toggle->isActiveAndEnabled() || !drawnObjects.contains(toggle->gameObject())) continue;
    const Engine::Graphic* mark = toggle->graphic.get();
    const bool markShown = mark != nullptr && drawnObjects.contains(mark->gameObject());
    // A toggle without a mark is reported in either state, as it has nothing to show the state
    // with.
    if (mark == nullptr || markShown != toggle->isOn())
      faults.push_back("switch " + PathOf(toggle->gameObject()) + " does not show that it is " + (toggle->isOn() ? "on" : "off"));
  }
  for (const Engine::Animator* animator : Engine::Object::FindObjectsOfType<Engine::Animator>()) {
    if (!animator->isActiveAndEnabled() || !animator->HasParameter("ToggleEnabled") ||
        !drawnObjects.contains(animator->gameObject()))
      continue;
    const bool on = animator->GetBool("ToggleEnabled");
    // Searches direct children only. An absent face gives nullopt, kept apart from an inactive
    // one, and is itself a fault below.
    const auto face = [&](const char* name) -> std::optional<bool> {
      for (const Engine::Transform* child : animator->transform()->children()) {
        if (child->gameObject()->name == name) return child->gameObject()->activeInHierarchy();
      }
      return std::nullopt;
    };
    const std::optional<bool> onFace = face("On"), offFace = face("Off");
    if (!onFace || !offFace || *onFace != on || *offFace == on)
      faults.push_back("switch " + PathOf(animator->gameObject()) + " does not show that it is " + (on ? "on" : "off"));
  }
}

}  // namespace

// Builds the path from the object up to its root, putting each parent's name in front, as in
// "Canvas/Popup/Title". `go` must not be null.
std::string PathOf(const Engine::GameObject* go) {
  std::string path;
  for (const Engine::Transform* t = go->transform(); t != nullptr; t = t->parent())
    path = path.empty() ? t->gameObject()->name : t->gameObject()->name + "/" + path;
  return path;
}

// `drawn` must be in drawing order, back to front. Boxes and covers are worked out for the whole
// list before any check, because hidden() looks ahead at later graphics.
std::vector<std::string> LayoutFaults(const std::vector<Engine::DrawnGraphic>& drawn) {
  std::vector<std::string> faults;
  std::vector<DrawnText> texts;
  std::vector<DrawnButton> buttons;
  std::unordered_set<const Engine::GameObject*> drawnObjects;
  const Engine::Rect screen{0.0f, 0.0f, static_cast<float>(Engine::Screen::width()),
                            static_cast<float>(Engine::Screen::height())};
  // What a veil or a screen over everything covers is not seen: the checks start above the last one.
  std::vector<Engine::Rect> boxes(drawn.size());
  std::vector<bool> covers(drawn.size(), false);
  size_t first = 0;
  for (size_t i = 0; i < drawn.size(); ++i) {
    const Engine::DrawnGraphic& d = drawn[i];
    const Engine::RectTransform* rt = d.graphic->rectTransform();
    // Its box stays empty and its cover flag false, so it can hide nothing.
    if (rt == nullptr) continue;
    boxes[i] = Engine::RectTransformUtility::ScreenRect(rt, d.camera);
    const float alpha = d.alpha * d.graphic->color.a;
    covers[i] = dynamic_cast<const Engine::Image*>(d.graphic) != nullptr && alpha >= kOpaque;
    // Later matches overwrite `first`, so the last picture over the whole screen decides: with one
    // at index 5, checking starts at 6.
    if (dynamic_cast<const Engine::Image*>(d.graphic) != nullptr && alpha >= kVeil && Within(screen, boxes[i])) first = i + 1;
  }
  // A graphic under a later opaque picture that holds it whole is hidden by it.
  const auto hidden = [&](size_t i) {
    for (size_t j = i + 1; j < drawn.size(); ++j) {
      // A picture inside the graphic's own object does not hide it, so a button stays visible
      // under an opaque picture of its own.
      if (covers[j] && !Inside(drawn[j].graphic->gameObject(), drawn[i].graphic->gameObject()) && Within(boxes[i], boxes[j]))
        return true;
    }
    return false;
  };
  for (size_t i = first; i < drawn.size(); ++i) {
    const Engine::DrawnGraphic& d = drawn[i];
    const Engine::GameObject* go = d.graphic->gameObject();
    const Engine::RectTransform* rt = d.graphic->rectTransform();
    if (rt == nullptr || d.alpha * d.graphic->color.a < kVisible || hidden(i)) continue;
    // A switch's object counts as drawn through any of its graphics.
    for (const Engine::Transform* t = go->transform(); t != nullptr; t = t->parent()) drawnObjects.insert(t->gameObject());
    const Engine::Rect& box = boxes[i];
    if (const auto* text = dynamic_cast<const Engine::Text*>(d.graphic)) {
      if (Blank(text->text)) continue;
      const Engine::Rect ink = OnScreen(text->inkRect(), rt->rect(), box);
      // Wholly off the screen (a part slid away) it is not seen at all.
      if (!Overlap(ink, screen)) continue;
      // Recorded before its own tests, so a text that is cut still takes part in the overlap
      // checks. The chain below reports at most one of these faults for each text.
      texts.push_back({text, ink, i});
      if (!text->fitsRect()) {
        faults.push_back("text " + Quote(text) + " is cut by its box");
      } else if (!Within(ink, box) && text->horizontalOverflow == Engine::HorizontalWrapMode::Overflow) {
        faults.push_back("text " + Quote(text) + " runs out of its box");
      } else if (d.clip && !Within(ink, *d.clip)) {
        faults.push_back("text " + Quote(text) + " is cut by a mask");
      } else if (!Within(ink, screen)) {
        faults.push_back("text " + Quote(text) + " runs off the screen");
      }
      continue;
    }
    // Counted only through its target graphic, so a button with several graphics is listed once.
    // On a 1000 by 2000 screen its box must be under 800,000 square pixels.
    const auto* button = go->GetComponent<Engine::Button>();
    if (button != nullptr && button->isActiveAndEnabled() && button->targetGraphic.get() == d.graphic &&
        box.width * box.height < kVeilShare * screen.width * screen.height)
      buttons.push_back({go, box, i});
  }
  // An opaque panel drawn between two things, under the later one's ink, keeps them apart: a
  // docked panel over the screen hides what lies under its part.
  const auto separated = [&](size_t under, size_t over, const Engine::Rect& ink) {
    // Takes the two indices in either order and looks strictly between them: for 3 and 7 it tries
    // 4, 5 and 6.
    for (size_t j = std::min(under, over) + 1; j < std::max(under, over); ++j) {
      if (covers[j] && Within(ink, boxes[j])) return true;
    }
    return false;
  };
  for (size_t a = 0; a < texts.size(); ++a) {
    // Starting at a + 1 reports each pair once and never sets a text against itself.
    for (size_t b = a + 1; b < texts.size(); ++b) {
      const DrawnText& later = texts[a].order > texts[b].order ? texts[a] : texts[b];
      if (Overlap(texts[a].ink, texts[b].ink) && !separated(texts[a].order, texts[b].order, later.ink))
        faults.push_back("text " + Quote(texts[a].text) + " overlaps text " + Quote(texts[b].text));
    }
    for (const DrawnButton& button : buttons) {
      // A button's own label is exempt. A panel between the two excuses only a text drawn after
      // the button; a text drawn before it is reported whenever they overlap.
      if (!Inside(texts[a].text->gameObject(), button.go) && Overlap(texts[a].ink, button.rect) &&
          !(texts[a].order > button.order && separated(button.order, texts[a].order, texts[a].ink)))
        faults.push_back("text " + Quote(texts[a].text) + " overlaps button " + PathOf(button.go));
    }
  }
  // Has to follow the loop that fills `drawnObjects`, so switches behind a full-screen veil are
  // left out too.
  SwitchFaults(drawnObjects, faults);
  return faults;
}

std::vector<std::string> LogFaults(const std::vector<std::string>& lines) {
  std::vector<std::string> faults;
  for (const std::string& line : lines) {
    // A line is taken once even if it holds several of the phrases, and the faults keep the order
    // of the log.
    if (line.find("Loc Text Missing") != std::string::npos || line.find("drawing a stand-in") != std::string::npos ||
        line.find("UIManager dynamically") != std::string::npos)
      faults.push_back("log: " + line);
  }
  return faults;
}

}  // namespace Dwimbles::Gallery
