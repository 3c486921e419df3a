/*
 * Turns habitat scene texts into UI object trees and builds the map display. RegisterTemplates
 * parses each text into a SceneFile and registers a closure that calls BuildScene on its own copy
 * of the data. BuildScene creates the pictures first, keeps them by name, resolves the names used
 * in the actions to object pointers and hands the result to a HabitatPropController. BuildDisplay
 * stands apart from this: it wires container, loading screen, controller, zoom and camera to each
 * other and returns the controller.
 */
#include "habitats/scenes/HabitatScenes.h"

#include <map>
#include <string>
#include <vector>

#include "habitats/display/HabitatCamera.h"
#include "habitats/display/HabitatMapController.h"
#include "habitats/display/HabitatPropController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningResources.h"
#include "ui/framework/presentation/AnimationComponents.h"

namespace Harrowind::TQV::HabitatScenes {

namespace {

constexpr const char* kSceneFolder = "Habitats/Scenes";
constexpr const char* kDwimbleAnimator = "Dwimble";
constexpr const char* kLoadingSprite = "menu_map";
constexpr float kHabitatCameraSize = 9.6f;
// Under every other camera: the habitat is the menu's backdrop.
constexpr float kHabitatCameraDepth = -10.0f;

// The scene file: positions are offsets from the screen's centre (y up), sizes in canvas units.
struct SceneObject {
  // The key by which actions and enable lists refer to the object. When a name repeats, both
  // pictures are created but the lookup keeps the later one.
  std::string name;
  std::string sprite;
  // Read through Pair: with fewer than two numbers the object sits at offset zero, and numbers
  // past the second are ignored.
  std::vector<float> pos;
  std::vector<float> size;
  static constexpr auto Schema = System::Record<SceneObject>(
      System::Field("name", &SceneObject::name), System::Field("sprite", &SceneObject::sprite),
      System::Field("pos", &SceneObject::pos), System::Field("size", &SceneObject::size));
};
struct SceneCharacter {
  std::string id;
  std::string sprite;
  std::vector<float> size;
  static constexpr auto Schema = System::Record<SceneCharacter>(
      System::Field("id", &SceneCharacter::id), System::Field("sprite", &SceneCharacter::sprite),
      System::Field("size", &SceneCharacter::size));
};
struct SceneLocation {
  std::string id;
  std::string place;  // empty: the character leaves
  static constexpr auto Schema =
      System::Record<SceneLocation>(System::Field("id", &SceneLocation::id), System::Field("place", &SceneLocation::place));
};
struct SceneAction {
  std::string actionId;
  std::string localizeKey;
  std::string storyKey;
  std::vector<float> icon;
  // Names looked up among the scene's objects. The background and the places are not in that
  // lookup, so they cannot be switched from here.
  std::vector<std::string> enable;
  std::vector<std::string> disable;
  std::vector<SceneLocation> dwimbles;
  static constexpr auto Schema = System::Record<SceneAction>(
      System::Field("actionId", &SceneAction::actionId), System::Field("localizeKey", &SceneAction::localizeKey),
      System::Field("storyKey", &SceneAction::storyKey), System::Field("icon", &SceneAction::icon),
      System::Field("enable", &SceneAction::enable), System::Field("disable", &SceneAction::disable),
      System::Field("dwimbles", &SceneAction::dwimbles));
};
struct SceneFile {
  SceneObject background;
  std::vector<SceneObject> objects;
  // Handed to the controller as the scene's own list, separate from the per-action lists.
  std::vector<std::string> enable;
  std::vector<SceneObject> places;
  std::vector<SceneCharacter> characters;
  std::vector<SceneAction> actions;
  static constexpr auto Schema = System::Record<SceneFile>(
      System::Field("background", &SceneFile::background), System::Field("objects", &SceneFile::objects),
      System::Field("enable", &SceneFile::enable), System::Field("places", &SceneFile::places),
      System::Field("characters", &SceneFile::characters), System::Field("actions", &SceneFile::actions));
};

// Takes the first two numbers: {3, 4, 5} gives (3, 4), while {7} or an empty list gives the
// fallback.
Engine::Vector2 Pair(const std::vector<float>& v, Engine::Vector2 fallback = {}) {
  return v.size() >= 2 ? Engine::Vector2{v[0], v[1]} : fallback;
}

// Creates the rect in any case but adds an Image only when a sprite is named, so a place without a
// sprite is an invisible marker. A missing size becomes 100 by 100.
Engine::RectTransform* Picture(const SceneObject& object, Engine::Transform* parent) {
  Engine::RectTransform* rect = Engine::CreateUiObject(object.name, parent);
  rect->SetSizeDelta(Pair(object.size, {100.0f, 100.0f}));
  rect->SetAnchoredPosition(Pair(object.pos));
  if (!object.sprite.empty()) {
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->sprite = Engine::SpriteCatalog::Find(object.sprite);
    // Pictures stay out of raycasts, so they do not take presses meant for other UI.
    image->raycastTarget = false;
  }
  return rect;
}

Engine::GameObject* BuildScene(const std::string& id, const SceneFile& file) {
  Engine::RectTransform* root = Engine::CreateUiObject("Habitat_" + id);
  root->Stretch();
  // Raw pointers used only while the scene is being built, to turn names from the file into
  // objects.
  std::map<std::string, Engine::GameObject*> named;
  // Creation order sets the layering: background first, then the props in file order, then the
  // character container in front.
  Engine::RectTransform* background = Picture(file.background, root);
  for (const SceneObject& object : file.objects) named[object.name] = Picture(object, root)->gameObject();

  Engine::RectTransform* characters = Engine::CreateUiObject("Characters", root);
  characters->Stretch();
  std::map<std::string, Engine::Transform*> places;
  // Places and characters share this container as parent, so positions of both are measured in the
  // same space.
  for (const SceneObject& place : file.places) places[place.name] = Picture(place, characters);

  // Fields are set before the controller wakes: it is added last, inside the template's build.
  std::vector<HabitatPropController::DwimbleData> dwimbles;
  for (const SceneCharacter& character : file.characters) {
    // The position is left empty, so each character starts at the container's centre. Where it
    // stands comes from the locations in the actions, resolved further down.
    SceneObject look{"Dwimble_" + character.id, character.sprite, {}, character.size};
    Engine::RectTransform* rect = Picture(look, characters);
    // Standing on its place: the picture's foot is the place's centre.
    rect->SetPivot({0.5f, 0.0f});
    rect->gameObject()->AddComponent<Engine::Animator>()->SetController(kDwimbleAnimator);
    dwimbles.push_back({character.id, rect->gameObject()});
  }
  // What a task builds punches into place when it is built on the map.
  for (const SceneAction& action : file.actions)
    for (const std::string& name : action.enable)
      if (const auto it = named.find(name); it != named.end() && it->second->GetComponent<CustomAnimations>() == nullptr)
        it->second->AddComponent<CustomAnimations>()->currentAnimation = CustomAnimations::AnimationType::Upgrade;
  // Chunks keep the order of the actions in the file.
  std::vector<HabitatPropController::Chunk> chunks;
  for (const SceneAction& action : file.actions) {
    HabitatPropController::Chunk chunk;
    chunk.actionId = action.actionId;
    chunk.localizeKey = action.localizeKey;
    chunk.storyKey = action.storyKey;
    chunk.iconPosition = Pair(action.icon);
    // A missing name is logged and yields null. The loops below append that null too, so the lists
    // hold one entry for each name in the file.
    const auto find = [&](const std::string& name) -> Engine::GameObject* {
      const auto it = named.find(name);
      if (it == named.end()) Engine::Debug::LogWarning("Habitat " + id + ": no object " + name);
      return it == named.end() ? nullptr : it->second;
    };
    for (const std::string& name : action.enable) chunk.enable.emplace_back(find(name));
    for (const std::string& name : action.disable) chunk.disable.emplace_back(find(name));
    for (const SceneLocation& location : action.dwimbles) {
      // An unknown place gives the same null as an empty one, and no warning is logged for it.
      const auto place = places.find(location.place);
      chunk.dwimbles.push_back({location.id, place == places.end() ? nullptr : place->second});
    }
    chunks.push_back(std::move(chunk));
  }
  // By now the tree is complete and the names are resolved; the fields below only receive finished
  // pointers and lists.
  auto* controller = root->gameObject()->AddComponent<HabitatPropController>();
  controller->background = background->gameObject();
  controller->characterContainer = characters->gameObject();
  // Unlike the names in actions, one that is not found here is skipped without a log line or a
  // null entry.
  for (const std::string& name : file.enable)
    if (const auto it = named.find(name); it != named.end()) controller->enable.emplace_back(it->second);
  controller->dwimbleData = std::move(dwimbles);
  controller->actions = std::move(chunks);
  return root->gameObject();
}

}  // namespace

void RegisterTemplates() {
  for (const auto& [id, text] : TuningResources::LoadAllTexts(kSceneFolder)) {
    // A fresh SceneFile for each text, so fields absent from one file cannot keep values from the
    // file before it.
    SceneFile file;
    try {
      // Both the JSON parse and the conversion to SceneFile sit inside the try, so a failure in
      // either skips this scene and the loop goes on with the next.
      System::FromJson(System::FromJsonText<System::Json>(text), file);
    } catch (const std::exception& e) {
      Engine::Debug::LogError("Habitat scene " + id + " not read: " + e.what());
      continue;
    }
    // The closure outlives this loop turn, so it copies the id and the parsed file; capturing them
    // by reference would leave it dangling.
    Engine::Templates::Register("Habitat_" + id, [id = id, file] { return BuildScene(id, file); });
  }
}

// The parent may be null or carry no canvas. The camera is created all the same, but the canvas
// settings and the zoom's camera are then left untouched.
HabitatMapController* BuildDisplay(Engine::Transform* parent) {
  Engine::RectTransform* root = Engine::CreateUiObject("HabitatMap", parent);
  root->Stretch();
  Engine::RectTransform* container = Engine::CreateUiObject("PropContainer", root);
  container->Stretch();
  // The loading picture is a child of the prop container, so it shares the container's transform.
  Engine::RectTransform* loading = Engine::CreateUiObject("LoadingScreen", container);
  loading->Stretch();
  auto* backdrop = loading->gameObject()->AddComponent<Engine::Image>();
  backdrop->sprite = Engine::SpriteCatalog::Find(kLoadingSprite);
  backdrop->raycastTarget = false;
  // View, controller and zoom sit on the same root object and find each other through the pointers
  // set here.
  auto* display = root->gameObject()->AddComponent<DisplayHabitatView>();
  display->propContainer = container->gameObject();
  display->loadingScreen = loading->gameObject();
  auto* controller = root->gameObject()->AddComponent<HabitatMapController>();
  controller->displayView = display;
  // A pinch zooms the habitat about the pressed point.
  auto* zoom = root->gameObject()->AddComponent<PanZoom>();
  zoom->habitatView = display;
  // The habitat's own camera, sized once, draws the habitat's canvas: the canvas fills the screen
  // whatever the camera's size, and presses and pinches are read through the same camera. It stands
  // outside the canvas, which the camera places, and draws no world objects.
  Engine::GameObject* eye = Engine::GameObject::Create("HabitatCamera");
  auto* camera = eye->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  camera->renderType = Engine::CameraRenderType::Base;
  camera->depth = kHabitatCameraDepth;
  camera->cullingMask = 0;
  camera->clearFlags = Engine::CameraClearFlags::Depth;
  auto* fit = eye->AddComponent<HabitatAutoFit>();
  fit->habitatCamera = camera;
  fit->requiredCameraSize = kHabitatCameraSize;
  // Looks for a canvas on the parent itself. The zoom gets the camera only together with the
  // canvas, so both read the screen through the same one.
  if (auto* canvas = parent != nullptr ? parent->GetComponent<Engine::Canvas>() : nullptr) {
    canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    zoom->ZoomCamera = camera;
  }
  return controller;
}

}  // namespace Harrowind::TQV::HabitatScenes
