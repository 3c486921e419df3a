#pragma once
// The overlay rect registry: screens publish the rects of the elements a tutorial step may point
// at under text keys, and the overlay frames the rect of the step's key. A coordinator publishes
// the entries of its handler's list before its first frame; an info on a UI element publishes that
// element under its own key. Entries live for the run; a destroyed element keeps its last rect.
// It sits with the UI framework so that every screen can publish its elements.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine {
class Canvas;
class CanvasScaler;
}  // namespace Engine

namespace Harrowind::TQV {

class OverlayTransformHandler : public Engine::Cloneable<OverlayTransformHandler, Engine::MonoBehaviour> {
 public:
  enum class TYPE : int32_t { RECT = 0, POINT = 1 };
  struct Chunk {
    std::string m_uid;
    Engine::Ref<Engine::RectTransform> m_Reference;
    TYPE m_Type = TYPE::RECT;
    std::string m_references;  // further keys, one a line

    const std::string& Uid() const { return m_uid; }
    Engine::RectTransform* RectTransform() const { return m_Reference.get(); }
    TYPE Type() const { return m_Type; }
    std::vector<std::string> all() const;
    bool Contains(const std::string& key) const;
  };

  std::vector<Chunk> m_List;

  std::vector<Chunk>& List() { return m_List; }
  // Lists every child of the own element no entry references yet under its name, then drops the
  // entries whose element is gone.
  void AutoBind();

};

class TutorialCoordiator : public Engine::Cloneable<TutorialCoordiator, Engine::MonoBehaviour> {
 public:
  struct Chunk {
    Engine::Ref<Engine::RectTransform> transform;
    Engine::Rect rect;
  };

  static inline std::map<std::string, Chunk> keyCoordinate;

  Engine::Ref<Engine::Canvas> uiCanvas;
  Engine::Ref<Engine::Transform> rootTransform;
  Engine::Vector2 m_Pivot{0.5f, -0.5f};

  static void UpdateKeyCoordinateRect(const std::string& key, Engine::RectTransform* element);
  static void RemoveKeyCoordinateRect(const std::string& key);
  // The key's rect, measured anew while its element lives; false and (0, 0, 0, 0) for an unknown key.
  static std::pair<bool, Engine::Rect> TryGetCoordinate(const std::string& key);

  OverlayTransformHandler* handler();
  void ExecuteUpdate();
  void SetRootTransform(Engine::Transform* transform) { rootTransform = transform; }
  Engine::Canvas* canvas();
  Engine::Rect canvasRect();
  Engine::CanvasScaler* scaler();
  Engine::Vector2 CanvasOffset();


 protected:
  void Awake() override;
  void Start() override { ExecuteUpdate(); }

 private:
  Engine::Ref<OverlayTransformHandler> handler_;
};

class TutorialOverlayTransformInfo : public Engine::Cloneable<TutorialOverlayTransformInfo, Engine::MonoBehaviour> {
 public:
  enum class TYPE : int32_t { RECT = 0, POINT = 1 };

  Engine::Ref<Engine::GameObject> key;
  std::string uid;
  TYPE type = TYPE::RECT;
  Engine::Vector2 offset;

  std::string KeyId() const;
  Engine::RectTransform* rectTransform() const;
  void NotifyUpdate();
  // Re-keys the element under the object's name: the old key goes, the element's object is renamed.
  void UpdateKeyObject(Engine::GameObject* object);
  void UpdateKeyId(const std::string& text) { uid = text; }


 protected:
  void Start() override { NotifyUpdate(); }
};

}  // namespace Harrowind::TQV
