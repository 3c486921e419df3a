#pragma once
// A frame of nine sprites (four corners, four edges, a centre) laid edge to edge by their measured
// world bounds when the object starts, optionally stretched to the screen's width less a padding.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/Sprite.h"

namespace Engine {
class Camera;
class SpriteRenderer;
}  // namespace Engine

class NineBox : public Engine::MonoBehaviour {
 public:
  enum class EBox : int32_t { TopLeft = 0, Top, TopRight, BottomLeft, Bottom, BottomRight, Left, Right, Center, Count };
  using SpriteRef = std::shared_ptr<const Engine::Sprite>;

  SpriteRef TopLeft;
  Engine::Vector3 TopLeft_Scale{1, 1, 1}, TopLeft_Rot{};
  SpriteRef Top;
  Engine::Vector3 Top_Scale{1, 1, 1}, Top_Rot{};
  SpriteRef TopRight;
  Engine::Vector3 TopRight_Scale{1, 1, 1}, TopRight_Rot{};
  SpriteRef BottomLeft;
  Engine::Vector3 BottomLeft_Scale{1, 1, 1}, BottomLeft_Rot{};
  SpriteRef Bottom;
  Engine::Vector3 Bottom_Scale{1, 1, 1}, Bottom_Rot{};
  SpriteRef BottomRight;
  Engine::Vector3 BottomRight_Scale{1, 1, 1}, BottomRight_Rot{};
  SpriteRef Left;
  Engine::Vector3 Left_Scale{1, 1, 1}, Left_Rot{};
  SpriteRef Right;
  Engine::Vector3 Right_Scale{1, 1, 1}, Right_Rot{};
  SpriteRef Center;
  bool ExtendToScreenWidth = false;
  float Padding = 0.0f;
  Engine::Camera* MainCam = nullptr;

  std::array<Engine::SpriteRenderer*, 9> pieces{};

  // World-space box of a piece as drawn (rotation and scale included).
  struct Bounds {
    Engine::Vector3 min, max;
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
  };
  static Bounds Measure(const Engine::SpriteRenderer* piece);
  static const char* Name(EBox kind);

 protected:
  void Start() override;

 private:
  Engine::SpriteRenderer* Piece(EBox kind) const { return pieces[static_cast<size_t>(kind)]; }
  bool Has(EBox kind) const;
  // Sets the piece's local position so its min corner lands on (x, y) and its min z on 0.
  void Place(EBox kind, float x, float y);
};

// Moves the home background's logo up or down by the screen's aspect ratio.
class HomeBGLogoPlacement : public Engine::MonoBehaviour {
 public:
  static float LogoY(int32_t screenWidth, int32_t screenHeight);

 protected:
  void Awake() override;
};

// One card of the older message list; its operations have no effect.
class MessageCardItemRenderer {
 public:
  static constexpr float portraitWidth = 100.0f;
  static constexpr float portraitHeight = 100.0f;

  void SetEntryDetails(const std::string&, const std::string&, int32_t, const std::string&, bool) {}
  void OnPlayerPortraitLoaded() {}
  void HandleStateToggle() {}
  void HandleListMouseRelease() {}

 bool _removeEntry = false;
};
