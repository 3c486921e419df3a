/*
 * Builds one pool of tile views per block type that has a setting and makes views on demand. A
 * request goes through TilePoolObject to the type's pool, which calls back into the manager to
 * instantiate a template; on release the manager takes the view back under itself and cleans it.
 * Create must come before Preload, because Preload looks its settings up in the prefabs Create
 * stores. mapPrefab joins loading to building: Preload enters a null per requested template, the
 * finished load replaces it, and TileTemplate reads it.
 */
#include "matchthree/board/views/TilePoolManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "foundation/assets/AddressableGroupLoader.h"
#include "matchthree/board/catalogue/BlockSetting.h"
#include "matchthree/board/catalogue/CatalogueLevelTuning.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/views/MatchThreeTile.h"
#include "matchthree/board/views/TileController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {
namespace {

constexpr int32_t kUnlimited = std::numeric_limits<int32_t>::max();

// The view every block type shares unless its setting names a template of its own: a sprite the
// view picks from the catalogue, driven by the tile animator.
Engine::GameObject* BuildSharedView() {
  auto* go = Engine::GameObject::Create(MatchThreeTile::ViewTemplate);
  auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
  auto* animator = go->AddComponent<Engine::Animator>();
  animator->SetController(MatchThreeTile::ViewAnimator);
  auto* view = go->AddComponent<TileController>();
  view->tile = renderer;
  view->animator = animator;
  return go;
}

const Engine::Template& SharedViewTemplate() {
  // The check keeps the name from being registered again on later calls.
  if (!Engine::Templates::Has(MatchThreeTile::ViewTemplate))
    Engine::Templates::Register(MatchThreeTile::ViewTemplate, BuildSharedView);
  return *Engine::Templates::Get(MatchThreeTile::ViewTemplate);
}

// Only addressable settings that name a template have one of their own to load.
bool HasOwnTemplate(const Levels::BlockSetting& setting) { return setting.isUseAddressable && !setting.assetRef.empty(); }

}  // namespace

// ---- TilePoolObject

void TilePoolObject::Create(const Settings& settings, std::function<Engine::Ref<TileController>(EBlockType)> create,
                            std::function<void(Engine::Ref<TileController>&)> cleanup) {
  prefabs = settings;
  pools.assign(settings.size(), nullptr);
  for (const auto& setting : settings) {
    if (!setting) continue;
    const auto index = static_cast<size_t>(setting->blockType);
    // A negative type wraps to a huge size_t, so this one test covers both ends: with 5 settings,
    // types 0 to 4 pass while 5 and -1 are skipped.
    if (index >= pools.size()) continue;
    const EBlockType type = setting->blockType;
    pools[index] = std::make_shared<TileViewPool>([create, type] { return create(type); }, cleanup, 0, kUnlimited);
  }
  IsInitialized = true;
}

TileController* TilePoolObject::Request(EBlockType type) {
  TileViewPool* pool = GetObjectPool(type);
  if (pool == nullptr) return nullptr;
  const TileViewPool::Node node = pool->RequestNode();
  TileController* view = node->get();
  if (view == nullptr) return nullptr;
  // Set on every request, not just the first, because Release clears both when the view goes back.
  view->objectPool = pools[static_cast<size_t>(type)];
  view->poolNode = node;
  return view;
}

bool TilePoolObject::Release(TileController* view) {
  if (view == nullptr) return false;
  const Engine::Ref<TileController> held(view);
  for (const auto& pool : pools) {
    if (pool && pool->Exist(held)) {
      // Cleared before the view goes back, so a free view does not keep a node that named its
      // place among the active ones.
      view->objectPool.reset();
      view->poolNode.reset();
      pool->Release(held);
      return true;
    }
  }
  return false;
}

TileViewPool* TilePoolObject::GetObjectPool(EBlockType type) const {
  const auto index = static_cast<int64_t>(type);
  // Compared as signed values, so a negative type is refused too. Before Create the list is empty
  // and every type gives null.
  if (index < 0 || index >= static_cast<int64_t>(pools.size())) return nullptr;
  return pools[static_cast<size_t>(index)].get();
}

std::shared_ptr<Levels::BlockSetting> TilePoolObject::SettingOf(EBlockType type) const {
  for (const auto& setting : prefabs)
    if (setting && setting->blockType == type) return setting;
  return nullptr;
}

// ---- TilePoolManager

void TilePoolManager::Create(const std::shared_ptr<const Levels::PuzzleBlockSettings>& settings) {
  gameObject()->name = "TilePoolManager";
  catalogue_ = settings;
  // The callbacks test this Ref at each call: once it is false, creation yields an empty view and
  // cleanup is skipped.
  const Engine::Ref<TilePoolManager> self(this);
  tilePool.Create(
      settings ? settings->BlockSettings : TilePoolObject::Settings{},
      [self](EBlockType type) { return self ? self->ReqCreateInstance(type) : Engine::Ref<TileController>(); },
      [self](Engine::Ref<TileController>& view) {
        if (self) self->ReqReleaseInstance(view);
      });
}

Engine::Ref<TileController> TilePoolManager::ReqCreateInstance(EBlockType type) {
  // The template is chosen when the instance is made, so a view built before its type's own
  // template loaded stays a copy of the shared one, even when it is reused later.
  Engine::GameObject* copy = Engine::Object::Instantiate(TileTemplate(type), transform());
  auto* view = copy != nullptr ? copy->GetComponent<TileController>() : nullptr;
  if (view != nullptr) view->catalogue = catalogue_;
  return Engine::Ref<TileController>(view);
}

void TilePoolManager::ReqReleaseInstance(Engine::Ref<TileController>& view) {
  TileController* released = view.get();
  if (released == nullptr) return;
  // Moved first, so the release listeners that Cleanup runs find the view already under the
  // manager.
  released->transform()->SetParent(transform(), false);
  released->Cleanup();
}

void TilePoolManager::Preload(const LevelData& level, std::function<void()> callback) {
  // The destroy listener set below doubles as the mark that Preload has run.
  if (OnDestroyListener) return;
  const Engine::Ref<TilePoolManager> self(this);
  OnDestroyListener = [self] {
    if (self) self->CleanResources();
  };
  std::vector<EBlockType> types = level.FetchBlocksUse(Levels::CatalogueLevelTuning());
  // Power-up types are added whether or not the level uses them; the search keeps one already
  // listed from appearing twice.
  for (const EBlockType power : Levels::PuzzleBlockSettings::Config().powerupTypes)
    if (std::find(types.begin(), types.end(), power) == types.end()) types.push_back(power);

  std::vector<EBlockType> requested;
  AddressableGroupLoader<Engine::Template>::ReferenceList references;
  for (const EBlockType type : types) {
    if (tilePool.mapPrefab.contains(type)) continue;
    const auto setting = tilePool.SettingOf(type);
    if (!setting || !HasOwnTemplate(*setting)) continue;
    // The null marks the template as requested. While it stays, IsLoadedAsyncBlocks is false and
    // TileTemplate falls back to the shared view.
    tilePool.mapPrefab[type] = nullptr;
    auto reference = std::make_shared<Engine::AssetReference>(setting->assetRef);
    // The loader gets this same reference; keeping it here lets CleanResources release the asset
    // long after the loader is gone.
    references_[type] = reference;
    requested.push_back(type);
    references.push_back(std::move(reference));
  }
  loader = std::make_shared<AddressableGroupLoader<Engine::Template>>(
      references,
      [self, requested, callback](bool success) {
        // Templates are stored before the callback runs, so the callback can already build views
        // from them. It is called after a failed load as well.
        if (self) self->OnTemplatesLoaded(success, requested);
        if (callback) callback();
      },
      0);
  loader->Execute(Debugger::ErrorHandler::Response::ReturnToMainMenu);
}

void TilePoolManager::OnTemplatesLoaded(bool success, const std::vector<EBlockType>& requested) {
  Engine::Debug::Log(System::Format("DownloadAsset completed ({0})", success));
  // The success flag is only logged. Each reference is examined by itself, so after a partial
  // failure the templates that did load are used and the others stay null.
  for (const EBlockType type : requested) {
    const auto found = references_.find(type);
    // CleanResources empties references_, so a type may be gone by the time its load reports.
    if (found == references_.end()) continue;
    if (auto loaded = found->second->Asset().As<Engine::Template>()) tilePool.mapPrefab[type] = std::move(loaded);
  }
  loader.reset();
}

// Null means either that the type never requested a template or that its template has not loaded.
TilePoolObject::TemplatePtr TilePoolManager::GetTilePrefab(EBlockType type) const {
  const auto found = tilePool.mapPrefab.find(type);
  return found == tilePool.mapPrefab.end() ? nullptr : found->second;
}

const Engine::Template& TilePoolManager::TileTemplate(EBlockType type) const {
  const TilePoolObject::TemplatePtr own = GetTilePrefab(type);
  return own ? *own : SharedViewTemplate();
}

bool TilePoolManager::IsLoadedAsyncBlocks() const {
  // An empty map counts as loaded, so this also holds before Preload and when no type has a
  // template of its own.
  return std::all_of(tilePool.mapPrefab.begin(), tilePool.mapPrefab.end(),
                     [](const auto& entry) { return entry.second != nullptr; });
}

void TilePoolManager::CleanResources() {
  for (auto& [type, reference] : references_)
    if (reference && reference->IsValid()) reference->ReleaseAsset();
  references_.clear();
  if (loader) loader->Dispose();
  loader.reset();
}

}  // namespace Harrowind::TQV::MatchThree
