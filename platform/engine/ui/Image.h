#pragma once
// A UI picture: a sprite (looked up by name in the sprite catalogues) drawn over the rectangle,
// simple, nine-sliced or partly filled. Without a sprite it fills the rectangle with its colour;
// a sprite without a picture draws as its stand-in shape. Held down under a button, it shows the
// sprite's pressed picture when the catalogue names one.
#include <memory>
#include <string_view>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/ILayoutElement.h"
#include "platform/engine/ui/Sprite.h"

namespace Engine {

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // fillOrigin values, by fill method.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  std::shared_ptr<const Sprite> sprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

  // By catalogue name; an empty name clears the sprite.
  void SetSprite(std::string_view name);
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float value);
  bool hasBorder() const { return sprite != nullptr && !sprite->border.IsZero(); }
  // Sizes the rectangle to the sprite's size in canvas units.
  void SetNativeSize() override;
  void SetPressedLook(bool pressed) override { pressedLook_ = pressed; }

  float preferredWidth() const override;
  float preferredHeight() const override;
  bool LayoutInputsChanged() override {
    return seen_.Changed({sprite.get(), type, sprite ? sprite->pixelsPerUnit : 0.0f});
  }

 protected:
  void DrawGraphic(const UiDrawContext& context, Vector2 offset, const Color* shadow) const override;

 private:
  void DrawFilled(const UiDrawContext& context, const ScreenQuad& quad, Color tint) const;
  void DrawRadial(const UiDrawContext& context, const ScreenQuad& quad, Color tint) const;
  float PixelsPerUnit() const;

  float fillAmount_ = 1.0f;
  bool pressedLook_ = false;
  struct SizeInputs {
    const Sprite* sprite = nullptr;
    Type type = Type::Simple;
    float pixelsPerUnit = 0.0f;
    bool operator==(const SizeInputs&) const = default;
  };
  LayoutInputs<SizeInputs> seen_;
};

}  // namespace Engine
