#pragma once
// The level's tile views, pooled: one pool of views per block type and the template of each type
// the level uses. Pools start empty and grow to the most views of a type alive at once; a released
// view goes back under the manager, cleaned, until a block asks for one again. The level
// controller builds the pools and preloads the level's templates before the board is built; the
// block views ask through MatchThreeTile, the effect chains here directly.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/core/CoreObjectPool.h"
#include "foundation/core/SingletonMono.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"

namespace Harrowind::TQV::Levels {
class BlockSetting;
class PuzzleBlockSettings;
}  // namespace Harrowind::TQV::Levels

namespace Engine {
class AssetReference;
}
namespace Harrowind::TQV {
template <typename TObject>
class AddressableGroupLoader;
}

namespace Harrowind::TQV::MatchThree {

class LevelData;
class TileController;

using TileViewPool = Core::ObjectPool<Engine::Ref<TileController>>;

class TilePoolObject {
 public:
  using Settings = std::vector<std::shared_ptr<Levels::BlockSetting>>;
  // A template of its own for the block type; none while requested and not loaded.
  using TemplatePtr = std::shared_ptr<const Engine::Template>;

  bool IsInitialized = false;
  Settings prefabs;
  // By block type value; a type without a block setting has no pool.
  std::vector<std::shared_ptr<TileViewPool>> pools;
  std::map<EBlockType, TemplatePtr> mapPrefab;

  void Create(const Settings& settings, std::function<Engine::Ref<TileController>(EBlockType)> create,
              std::function<void(Engine::Ref<TileController>&)> cleanup);
  // A view from the type's pool; none for a type without a pool.
  TileController* Request(EBlockType type);
  // The first pool holding the view as active takes it back; false when none does.
  bool Release(TileController* view);
  TileViewPool* GetObjectPool(EBlockType type) const;
  // Views the pools hold, on the board or free.
  int32_t PooledViews() const {
    int32_t count = 0;
    for (const auto& pool : pools) count += pool != nullptr ? pool->ObjectCount() : 0;
    return count;
  }
  // The first setting of the type; none without one.
  std::shared_ptr<Levels::BlockSetting> SettingOf(EBlockType type) const;
};

class TilePoolManager : public Utilities::SingletonMono<TilePoolManager> {
 public:
  TilePoolObject tilePool;
  std::shared_ptr<AddressableGroupLoader<Engine::Template>> loader;

  // Names the manager's object and builds one pool per block setting of the catalogue.
  void Create(const std::shared_ptr<const Levels::PuzzleBlockSettings>& settings);
  // Once per manager: loads the templates the level uses, then calls back. A second call neither
  // loads nor calls back.
  void Preload(const LevelData& level, std::function<void()> callback);
  TileController* Request(EBlockType type) { return tilePool.Request(type); }
  bool Release(TileController* view) { return tilePool.Release(view); }
  TilePoolObject::TemplatePtr GetTilePrefab(EBlockType type) const;
  // The view a block type builds: its own template, else the one every type shares.
  const Engine::Template& TileTemplate(EBlockType type) const;
  TileViewPool* GetObjectPool(EBlockType type) const { return tilePool.GetObjectPool(type); }
  bool IsInitialized() const { return tilePool.IsInitialized; }
  // Every requested template has loaded.
  bool IsLoadedAsyncBlocks() const;
  // Releases the block settings' assets and drops the running load.
  void CleanResources();

 private:
  Engine::Ref<TileController> ReqCreateInstance(EBlockType type);
  void ReqReleaseInstance(Engine::Ref<TileController>& view);
  void OnTemplatesLoaded(bool success, const std::vector<EBlockType>& requested);

  std::weak_ptr<const Levels::PuzzleBlockSettings> catalogue_;
  // The template references loaded for the level, released with the manager.
  std::map<EBlockType, std::shared_ptr<Engine::AssetReference>> references_;
};

}  // namespace Harrowind::TQV::MatchThree
