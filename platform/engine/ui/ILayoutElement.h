#pragma once
// What a component tells the layout about the size it wants: minimum, preferred and flexible
// (share of the leftover room) sizes per axis; a negative value means "no opinion". Among several
// elements on one object the highest layoutPriority with an opinion wins.
namespace Engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return 0.0f; }
  virtual float preferredWidth() const { return 0.0f; }
  virtual float flexibleWidth() const { return -1.0f; }
  virtual float minHeight() const { return 0.0f; }
  virtual float preferredHeight() const { return 0.0f; }
  virtual float flexibleHeight() const { return -1.0f; }
  virtual int layoutPriority() const { return 0; }
  // Whether what the sizes are worked out from (a text, a sprite) differs from the last time this
  // was asked; the layout pass asks before it runs, so a change marks the element's branch.
  virtual bool LayoutInputsChanged() { return false; }
};

// Something that sets the sizes or places of rectangles during the layout pass: layout groups
// place their children, size fitters size their own object.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // As ILayoutElement's: the controller's own settings changed since last asked.
  virtual bool LayoutInputsChanged() { return false; }
};

// Keeps the last values seen of a layout component's inputs: Changed stores the new ones and
// tells whether they differ.
template <typename Values>
class LayoutInputs {
 public:
  bool Changed(const Values& now) {
    if (known_ && now == last_) return false;
    last_ = now;
    known_ = true;
    return true;
  }

 private:
  Values last_{};
  bool known_ = false;
};

// A controller that sizes its own object; it runs before the object's other controllers.
class ILayoutSelfController : public ILayoutController {};

}  // namespace Engine
