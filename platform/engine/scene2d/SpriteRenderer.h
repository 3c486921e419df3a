#pragma once
// Draws a sprite in the world at its object's place (about the sprite's pivot), tinted by
// `color`, flipped on request, in the band of its sorting layer and at its sorting order. A
// sprite without a picture is drawn as its stand-in shape with its name, so the board reads
// without art. Simple drawing uses the sprite's own world size; sliced and tiled drawing use
// `size` (world units).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/render/Drawable.h"
#include "platform/engine/ui/Sprite.h"

namespace Engine {

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

class SpriteRenderer : public Component, public WorldDrawable {
 public:
  SpriteRenderer() = default;
  SpriteRenderer(const SpriteRenderer& other);
  ~SpriteRenderer() override;
  std::unique_ptr<Component> Clone() const override;

  // Null draws nothing.
  std::shared_ptr<const Sprite> sprite;
  // By catalogue name; an empty name clears the sprite.
  void SetSprite(std::string_view name);
  // The sprite's name, or empty.
  std::string spriteName() const { return sprite != nullptr ? sprite->name : std::string(); }

  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vector2 size{1.0f, 1.0f};
  int32_t sortingOrder = 0;

  int32_t sortingLayerID() const { return sortingLayerID_; }
  void SetSortingLayerID(int32_t id) { sortingLayerID_ = id; }
  std::string sortingLayerName() const;
  // An unknown name selects the default layer.
  void SetSortingLayerName(const std::string& name);

  // The world size it covers, scaled by its object's world scale.
  Vector2 WorldSize() const;

  // WorldDrawable
  int32_t SortingLayerValue() const override;
  int32_t SortingOrder() const override { return sortingOrder; }
  int32_t ObjectLayer() const override;
  void DrawWorld(GraphicsDevice& device, const CameraView& camera) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int32_t sortingLayerID_ = 0;
  bool registered_ = false;
};

}  // namespace Engine
