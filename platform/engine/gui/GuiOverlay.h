#pragma once
// The top-most overlay canvas that immediate-mode windows draw on: once a frame, after every
// Update, it feeds the pointer to its GUI context, runs one pass over the registered drawers and
// shows what the pass laid out as canvas pictures and texts (only the rows a scroll view shows
// are made). Its pictures catch the pointer, so the game under a window does not. It is kept
// across scenes and made when the first drawer registers.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/gui/GUI.h"

namespace Engine {

class Image;
class RectTransform;
class Text;

class GuiOverlay : public MonoBehaviour {
 public:
  static constexpr int32_t sortingOrder = 32000;

  // The overlay, made when there is none.
  static GuiOverlay* Instance();
  // The overlay, or null.
  static GuiOverlay* current();
  // The drawer takes part in every pass while its owner lives.
  static void Register(const Component* owner, std::function<void()> onGui);
  static void Unregister(const Component* owner);

  GuiContext& context() { return context_; }
  const GuiContext& context() const { return context_; }

  std::unique_ptr<Component> Clone() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  struct Drawer {
    Ref<Component> owner;
    std::shared_ptr<const std::function<void()>> onGui;  // shared: each frame's pass takes a copy
  };
  struct Pool {
    Ref<RectTransform> images;
    Ref<RectTransform> texts;
    std::vector<Ref<Image>> imageSlots;
    std::vector<Ref<Text>> textSlots;
    size_t usedImages = 0;
    size_t usedTexts = 0;
  };
  struct View {
    Ref<RectTransform> viewport;
    Pool pool;
  };

  void ReadPointer();
  void Show();
  void ShowControl(const GuiControl& control, Pool& pool, Vector2 origin);
  Image* Fill(Pool& pool, const Rect& screen, Vector2 origin, Color color);
  void Frame(Pool& pool, const Rect& screen, Vector2 origin, Color edge, Color fill);
  Text* Write(Pool& pool, const Rect& screen, Vector2 origin, const GuiControl& control, TextAnchor alignment, bool wrap);
  Pool MakePool(RectTransform* parent);
  static void Finish(Pool& pool);

  GuiContext context_;
  std::vector<Drawer> drawers_;
  std::vector<Drawer> pass_;  // kept storage for the frame's copy of drawers_
  Pool root_;
  Ref<RectTransform> viewsParent_;
  std::vector<View> views_;
  bool wasPressed_ = false;
};

}  // namespace Engine
