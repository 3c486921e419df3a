/*
 * Spawns, caches and destroys the panels of the legacy screens behind one manager that survives
 * scene changes. The getters return the live panel or try to make one, so they can return null
 * when the template is missing. UIObjects maps a screen to the objects recorded for it:
 * _AddUIObject fills or replaces an entry, _Exist drops an entry with nothing alive, and
 * DestroySFUI clears it together with the cached pointer. The references read as empty once their
 * object is destroyed, so they are tested before use.
 */
#include "ui/legacy/UIManager.h"

#include <algorithm>

#include "foundation/core/PrefabManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/legacy/LevelWindowSF.h"
#include "ui/legacy/LoadingSF.h"
#include "ui/legacy/PopUpLayouts.h"
#include "ui/legacy/PopUpsSF.h"
#include "ui/legacy/ScaleformCall.h"

using Harrowind::Utilities::PrefabManager;
using Screen = IScaleformUI::UIScreen;

// Defined here, where PopUpsSF.h is included: destroying the unique_ptr to PopUpsSF needs the
// complete type.
UIManager::UIManager() = default;
UIManager::~UIManager() = default;

// The first manager to wake becomes the instance. A later one destroys its whole game object, and
// returns before it could replace the instance or be kept across scenes.
void UIManager::Awake() {
  Engine::Application::targetFrameRate = 60;
  if (instance && instance.get() != this) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  Engine::Object::DontDestroyOnLoad(gameObject());
}

UIManager* UIManager::PlaceInScene() {
  if (instance) return instance;
  Engine::GameObject* made = Engine::Templates::Has("Prefabs/UIManager") ? Engine::Object::Instantiate("Prefabs/UIManager")
                                                                          : Engine::GameObject::Create("UIManager");
  // A template may come without the component, so it is added when absent.
  if (made->GetComponent<UIManager>() == nullptr) made->AddComponent<UIManager>();
  // Awake may have set the instance already; this covers the case where it has not, without
  // overwriting a manager that got there first.
  if (!instance) instance = made->GetComponent<UIManager>();
  return instance;
}

// Looks for a source in a fixed order: the prefab manager's template, an object named UIManager in
// the scene, the registered template, and last a bare object. Only the bare object gets the
// component added, so the result is null when one of the other sources lacks it.
UIManager* UIManager::getInstance() {
  if (instance) return instance;
  Engine::GameObject* made = nullptr;
  const PrefabManager* prefabs = PrefabManager::Instance();
  if (const Engine::Template* fromPrefabs = prefabs ? prefabs->FindGameObject("UIManager") : nullptr) {
    made = Engine::Object::Instantiate(*fromPrefabs);
  } else if (Engine::GameObject* placed = Engine::GameObject::Find("UIManager")) {
    made = placed;
  } else if (Engine::Templates::Has("Prefabs/UIManager")) {
    made = Engine::Object::Instantiate("Prefabs/UIManager");
  } else {
    made = Engine::GameObject::Create("UIManager");
    made->AddComponent<UIManager>();
  }
  if (made && !instance) instance = made->GetComponent<UIManager>();
  Engine::Debug::LogWarning("Creating UIManager dynamically, consider adding one to the scene");
  return instance;
}

Engine::GameObject* UIManager::BuildUILockPanel() {
  Engine::RectTransform* root = Engine::CreateUiObject("_UILockPanel");
  root->gameObject()->AddComponent<Engine::Canvas>();
  Engine::RectTransform* blocker = Engine::CreateUiObject("Blocker", root);
  // Stretched over its parent and fully transparent, yet a raycast target: the image catches input
  // over that area without being seen.
  blocker->Stretch();
  auto* image = blocker->gameObject()->AddComponent<Engine::Image>();
  image->color = Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
  image->raycastTarget = true;
  root->gameObject()->AddComponent<Harrowind::TQV::UILockHandler>();
  return root->gameObject();
}

// Returns the cached lock panel while it lives. With force a new panel is made and cached, and the
// earlier one is not destroyed here.
Harrowind::TQV::UILockHandler* UIManager::SpawnUILockPanel(bool force) {
  UIManager* manager = getInstance();
  if (manager == nullptr) return nullptr;
  if (!manager->lockHolder || force) {
    // The builder is registered on first need; a template already registered under this name is
    // left in place.
    if (!Engine::Templates::Has("_UILockPanel")) Engine::Templates::Register("_UILockPanel", BuildUILockPanel);
    Engine::GameObject* panel = Engine::Object::Instantiate("_UILockPanel");
    Engine::Object::DontDestroyOnLoad(panel);
    manager->lockHolder = panel->GetComponent<Harrowind::TQV::UILockHandler>();
  }
  return manager->lockHolder.get();
}

// The entry in UIObjects decides whether to spawn, but the result comes from MapHUDSF. That
// reference must be set by the time Spawn returns, or the caller gets null despite a new object.
IScaleformPanel* UIManager::GetMapHUDSF() {
  if (!_Exist(Screen::MapHUD)) {
    const PrefabManager* prefabs = PrefabManager::Instance();
    Engine::GameObject* spawned = prefabs ? prefabs->Spawn("MapHud", nullptr, Harrowind::Utilities::SpawnOption::None) : nullptr;
    // Without the template the entry has no live object and the next call tries again.
    _AddUIObject(Screen::MapHUD, {spawned}, true);
  }
  return MapHUDSF.get();
}

// PopUpsSF is a plain object over two layouts, owned by this manager. It is reused while it still
// has its layouts and otherwise rebuilt around what can be found or spawned.
PopUpsSF* UIManager::GetPopUpsSF() {
  if (popUpsSF && popUpsSF->HasLayouts()) return popUpsSF.get();
  const PrefabManager* prefabs = PrefabManager::Instance();
  auto layout = [&](const char* name) -> Engine::GameObject* {
    return prefabs ? prefabs->Spawn(name, nullptr, Harrowind::Utilities::SpawnOption::None) : nullptr;
  };
  // The true includes inactive objects, so a hidden layout is reused instead of being spawned a
  // second time.
  auto* blue = Engine::Object::FindObjectOfType<BlueBGPopUps>(true);
  if (!blue) {
    if (Engine::GameObject* made = layout("BlueBGPopUps")) blue = made->GetComponent<BlueBGPopUps>();
  }
  auto* pink = Engine::Object::FindObjectOfType<PinkBGPopUps>(true);
  if (!pink) {
    if (Engine::GameObject* made = layout("PinkBGPopUps")) pink = made->GetComponent<PinkBGPopUps>();
  }
  // One layout is enough to go on; the other is then passed as null.
  if (!blue && !pink) return nullptr;
  popUpsSF = std::make_unique<PopUpsSF>(blue, pink);
  return popUpsSF.get();
}

// The new object is not returned directly: the panel must have set TutorialSF while being
// instantiated, otherwise this call returns null.
IScaleformPanel* UIManager::GetTutorialSF() {
  if (TutorialSF.get() == nullptr && Engine::Templates::Has("TutorialCanvas")) {
    Engine::Object::Instantiate("TutorialCanvas");
  }
  return TutorialSF.get();
}

LevelWindowSF* UIManager::GetLevelWindowSF() {
  if (!levelWindowSF && Engine::Templates::Has("LevelWindow")) {
    Engine::GameObject* made = Engine::Object::Instantiate("LevelWindow");
    levelWindowSF = made->GetComponent<LevelWindowSF>();
    // Recorded with force, so objects left from an earlier level window are destroyed and the
    // entry holds the new one.
    _AddUIObject(Screen::LevelWindows, {made}, true);
  }
  return levelWindowSF.get();
}

LoadingSF* UIManager::GetLoadingSF() {
  if (!loadingSF) {
    const PrefabManager* prefabs = PrefabManager::Instance();
    LoadingSF* spawned =
        prefabs ? prefabs->Spawn<LoadingSF>("LoadingScreen", nullptr, Harrowind::Utilities::SpawnOption::None) : nullptr;
    // A failed spawn stores null, so the next call tries again.
    loadingSF = spawned;
    if (spawned) _AddUIObject(Screen::Loading, {spawned->gameObject()}, true);
  }
  return loadingSF;
}

void UIManager::DestroySFUI(Screen uiScreen) {
  switch (uiScreen) {
    case Screen::GameHUD: case Screen::MapHUD: case Screen::GameQuickNav:
      _DestroyUIObject(uiScreen);
      break;
    // The cached pointer is cleared along with the entry, so the next GetLoadingSF spawns a new
    // panel instead of handing out the one being destroyed.
    case Screen::Loading:
      _DestroyUIObject(Screen::Loading);
      loadingSF = nullptr;
      break;
    case Screen::LevelWindows:
      _DestroyUIObject(Screen::LevelWindows);
      levelWindowSF = nullptr;
      break;
    case Screen::PopUps: case Screen::Tutorial:
      break;  // the tutorial overlay goes with its scene; the others are not spawned yet
    default:
      Engine::Debug::Log("[DestroySFUI] Unknown UI type: " + System::Enum::ToString(uiScreen));
  }
}

namespace {
// A fresh panel of the template's class, or none without the template.
template <typename T>
T* SpawnPanel(const char* templateName) {
  if (!Engine::Templates::Has(templateName)) return nullptr;
  Engine::GameObject* copy = Engine::Object::Instantiate(templateName, nullptr);
  return copy != nullptr ? copy->GetComponent<T>() : nullptr;
}
}  // namespace

// Null when there is no layer, or when the layer carries no IRewardFlyIn.
IRewardFlyIn* UIManager::SpawnCoinHolder(bool force) {
  Engine::GameObject* layer = SpawnCoinHolderObject(force);
  return layer != nullptr ? layer->GetComponent<IRewardFlyIn>() : nullptr;
}

Engine::GameObject* UIManager::SpawnCoinHolderObject(bool force) {
  UIManager* manager = getInstance();
  if (manager == nullptr) return nullptr;
  // Past this point a missing template gives null even if an earlier layer is alive; that layer
  // then stays cached for unforced calls.
  if (manager->coinHolder && !force) return manager->coinHolder.get();
  // With force the earlier layer stays; only the cache moves to the new one.
  if (!Engine::Templates::Has("_CoinsHolder")) return nullptr;
  Engine::GameObject* layer = Engine::Object::Instantiate("_CoinsHolder", nullptr);
  manager->coinHolder = layer;
  return layer;
}

Engine::GameObject* UIManager::SpawnFxCanvasHolder(bool force) {
  UIManager* manager = getInstance();
  if (manager == nullptr) return nullptr;
  if (manager->fxCanvasHolder && !force) return manager->fxCanvasHolder.get();
  if (!Engine::Templates::Has("_FxCanvasHolder")) return nullptr;
  manager->fxCanvasHolder = Engine::Object::Instantiate("_FxCanvasHolder", nullptr);
  return manager->fxCanvasHolder.get();
}

// The flag is ignored in this and the next two methods: each call makes a fresh panel and nothing
// is cached.
Harrowind::TQV::UI::UIRewardPanelHandler* UIManager::SpawnEventRewardPanel(bool) {
  return SpawnPanel<Harrowind::TQV::UI::UIRewardPanelHandler>("_TQVEventRewardPanel");
}

Harrowind::TQV::UI::UIStickerRewardPanelHandler* UIManager::SpawnStickerReward(bool) {
  return SpawnPanel<Harrowind::TQV::UI::UIStickerRewardPanelHandler>(Harrowind::TQV::RewardPanelTemplates::StickerPanel);
}

Harrowind::TQV::UI::UIGridRewardPanelHandler* UIManager::SpawnGridRewardPanel(bool) {
  return SpawnPanel<Harrowind::TQV::UI::UIGridRewardPanelHandler>(Harrowind::TQV::RewardPanelTemplates::GridPanel);
}

// Switches off the direct children, which hides what lies below them too; the parent itself stays
// as it was.
void UIManager::HideAllChildren(Engine::GameObject* parentGOTransform) {
  if (!parentGOTransform) return;
  Engine::Transform* parent = parentGOTransform->transform();
  for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(false);
}

// Not a pure query: one live object is enough for true, but an entry whose objects are all gone is
// erased on the way. A later _AddUIObject for that screen then succeeds without force.
bool UIManager::_Exist(Screen ui) {
  auto it = UIObjects.find(ui);
  if (it == UIObjects.end()) return false;
  for (const auto& object : it->second) {
    if (object) return true;
  }
  _DestroyUIObject(ui);
  return false;
}

// Records the objects of a screen. An empty list is refused even with force, and an existing entry
// is replaced only with force, even when its objects are dead.
bool UIManager::_AddUIObject(Screen ui, std::vector<Engine::GameObject*> go, bool force) {
  if (go.empty()) return false;
  std::vector<Engine::Ref<Engine::GameObject>> refs(go.begin(), go.end());
  auto it = UIObjects.find(ui);
  if (it == UIObjects.end()) {
    UIObjects.emplace(ui, std::move(refs));
    return true;
  }
  if (!force) {
    Engine::Debug::LogError(" [ UIManager ] " + System::Enum::ToString(ui) + " already exists!!");
    return false;
  }
  // Objects that appear in both lists survive. Replacing {A, B} by {B, C} destroys A, keeps B and
  // records C.
  for (const auto& object : it->second) {
    if (object && !std::count(go.begin(), go.end(), object.get())) Engine::Object::Destroy(object.get());
  }
  it->second = std::move(refs);
  return true;
}

// False means there was no entry. The entry goes at once, so the screen counts as absent from here
// on, whenever the engine finishes destroying its objects.
bool UIManager::_DestroyUIObject(Screen ui) {
  auto it = UIObjects.find(ui);
  if (it == UIObjects.end()) return false;
  for (const auto& object : it->second) {
    if (object) Engine::Object::Destroy(object.get());
  }
  UIObjects.erase(it);
  return true;
}
