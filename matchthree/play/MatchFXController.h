#pragma once
// The level's one entry point for board effects and sounds. Callers queue a request naming an
// effect type and a cell; the controller dispatches the queue at the board's next state change or
// at the end of the frame (a request with a delay shows that long after the dispatch) and turns
// each request into a pooled effect object. It keeps the level's sound path (a once-per-frame
// one-shot queue, delayed players, the music) and the flyers of homing bombs and bees. While it
// lives it is the blocks' current effects.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/assets/MusicContainer.h"
#include "foundation/core/CoreObjectPool.h"
#include "foundation/core/SingletonMono.h"
#include "matchthree/board/blocks/IBlockEffects.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "foundation/core/ObjectPool.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/audio/AudioSource.h"
#include "session/hub/AudioPool.h"
#include "tuning/sheets/ParticleEffects.h"

namespace Harrowind::TQV::MatchThree {

class Bees;
class FxObject;
class ScoreText;
class SpriteEffect;
enum class EFxEffectType : int32_t;
class HomingBomb;
class MatchThreeBlock;
class MatchThreeBoard;
class MatchThreeGameResources;
class MatchThreeGameSetting;
class PowerMoveEffect;
class TimedTaskController;

enum class FxCreateOption : int32_t { None = 0, IsAttachEffect = 1 };

class MatchFXController : public Utilities::SingletonMono<MatchFXController>, public IBlockEffects {
 public:
  using Row = std::shared_ptr<const ParticleEffects::Data>;
  using Clip = AudioPool::Clip;
  // Queue capacity and pre-made delayed players of the level's sound pool.
  static constexpr int32_t SoundPoolSize = 20;
  static constexpr int32_t RecordsUpFront = 200;
  // Score texts made when the controller is created; more are built as a cascade needs them.
  static constexpr int32_t ScoresUpFront = 16;

  MatchFXController();
  ~MatchFXController() override;

  // ---- set in the scene
  std::shared_ptr<MatchThreeGameResources> Res;
  std::shared_ptr<MatchThreeGameSetting> Setting;
  // The parent of every effect object; a child "Effects" is made when none is set.
  Engine::Ref<Engine::GameObject> context;
  Engine::Ref<MatchThreeBoard> board;
  // The level's music, handed to the music container when the controller starts.
  Engine::Ref<Engine::AudioSource> levelMusic;

  // ---- queueing (the request record, or null when the row is missing)
  PowerMoveEffect* AddParticleEffect(const Row& row, const std::optional<TileCoordinate>& cell, float delay,
                                     const std::optional<TileCoordinate>& source, float travel,
                                     std::optional<Vector2> point = std::nullopt);
  PowerMoveEffect* AddParticleEffect(const Row& row, const TileCoordinate& cell, EBlockType blockType,
                                     EColorType colour, float delay, const std::optional<TileCoordinate>& source,
                                     float travel);
  PowerMoveEffect* AddParticleEffect(ParticleEffectType id, MatchBaseBlock* block, float delay) override;
  PowerMoveEffect* AddParticleEffect(ParticleEffectType id, const TileCoordinate& cell, float delay) override;
  PowerMoveEffect* AddParticleEffect(ParticleEffectType id, const TileCoordinate& source, const TileCoordinate& cell,
                                     float delay, float travel) override;
  EBlockType EffectBlockType(const PowerMoveEffect& effect) const override;

  // ---- life and dispatch
  // Builds the effect pools once per controller, then calls back; a second call does nothing.
  void Preload(std::function<void()> callback);
  bool Preloaded() const { return preloaded_; }
  void DispatchParticleEffects();
  FxObject* Request(ParticleEffectType type);
  bool Release(FxObject* object);
  int32_t PendingCount() const;
  FxObject* CreateFxEffectParticle(PowerMoveEffect& request, FxCreateOption option);
  // The effect objects of the type now on the board, oldest first.
  std::vector<FxObject*> LiveObjects(ParticleEffectType type) const;
  int32_t FreeRecords() const { return pool_.ObjectCount() - static_cast<int32_t>(pool_.ActiveObjects().size()); }
  // Effect objects the pools hold, on the board or free, with the flyers and the tweens they keep.
  int32_t PooledObjects() const;

  // ---- sound (the static forms do nothing without a controller)
  static void PlayAudio(const Clip& clip, float delay, float volume);
  void PlayAudio(const std::string& clipId, float delay, float volume) override;
  // The clearing sound of the block type at full volume.
  void PlayAudio(EBlockType blockType, float delay, float volume) override;
  // The stinger's own player: it dips the music, plays the clip and brings the music back.
  void CreateStinger(const Clip& clip);
  void CreateMusic(Engine::AudioSource* source);
  void ResetMusic();
  AudioPool* sounds() const { return sounds_.get(); }
  Engine::GameObject* timedAudioClipParent() const { return timedAudioClipParent_.get(); }
  Engine::Ref<::MusicContainer> MusicContainer;

  // ---- sprite effects
  // A pooled sprite effect at the grid start point + (x, y), turned rotZAngle degrees and scaled,
  // over the tiles (inFront) or under them; with a travel time of 0 or more it travels to
  // (targetX, targetY), from the grid start point unless noOffset. It starts after the delay.
  SpriteEffect* CreateSpriteEffectParticle(EFxEffectType type, float x, float y, float rotZAngle, float delay,
                                           Engine::Color colour, bool inFront, bool attachToBlock = false,
                                           float scaleX = 1.0f, float scaleY = 1.0f, float travelTime = -1.0f,
                                           float targetX = 0.0f, float targetY = 0.0f, bool fade = false,
                                           bool noOffset = false);
  ObjectPool* spriteEffectPool(bool inFront) const {
    return inFront ? particleSpriteEffectPool.get() : particleBackSpriteEffectPool.get();
  }

  // ---- floating scores
  // A pooled score text at the world position (depth 0), showing the number in the colour; none
  // without a score template.
  ScoreText* CreateScoreDisplay(Vector3 position, Engine::Color colour, int32_t number, bool timeValue = false);
  ObjectPool* scoreDisplayPool() const { return particleScoreDisplayPool.get(); }

  // ---- flyers
  // A bomb that leaves the block's cell after the delay, carrying the attached kind (None for none).
  HomingBomb* SpawnHomingBomb(const MatchThreeBlock& from, float delay, EBlockType attached);
  int32_t ActiveHomingBombs() const;
  // One bees hop from the owner cell to the target tile.
  Bees* SpawnBees(const TileCoordinate& owner, MatchThreeBlock& target);
  // A cleared tile flies at half scale to the log car after the delay; arrived runs when it lands.
  PowerMoveEffect* SpawnRegularTileMove(const MatchThreeBlock& block, const MatchThreeBlock& target, float delay,
                                        std::function<void()> arrived);

  std::unique_ptr<Engine::Component> Clone() const override { return nullptr; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  using FxPool = Core::ObjectPool<Engine::Ref<FxObject>>;

  void Dispatch(PowerMoveEffect& request);
  void LimitOverlap(const PowerMoveEffect& request);
  PowerMoveEffect* TakeRecord();
  void GiveBack(PowerMoveEffect* record);
  Engine::GameObject* Context();
  void CleanResources();

  std::unique_ptr<AudioPool> sounds_;
  Engine::Ref<Engine::GameObject> timedAudioClipParent_;
  Engine::Ref<Engine::GameObject> scoreParent;
  Engine::Ref<Engine::GameObject> particleParent;
  std::unique_ptr<ObjectPool> particleSpriteEffectPool;
  std::unique_ptr<ObjectPool> particleBackSpriteEffectPool;
  std::unique_ptr<ObjectPool> particleScoreDisplayPool;
  Engine::Ref<TimedTaskController> timedTaskController;
  std::map<ParticleEffectType, std::unique_ptr<FxPool>> mapPools;
  std::vector<PowerMoveEffect*> powerMoveEffectPending;
  std::vector<PowerMoveEffect*> powerMoveEffectExecute;
  std::vector<FxObject*> listOptimize;
  // The records live in `records_`; the pool hands out and takes back their addresses.
  std::vector<std::unique_ptr<PowerMoveEffect>> records_;
  Core::ObjectPool<PowerMoveEffect*> pool_;
  bool preloaded_ = false;
  bool installed_ = false;

  std::vector<Engine::Ref<HomingBomb>> bombs_;
  std::vector<Engine::Ref<Bees>> bees_;
};

}  // namespace Harrowind::TQV::MatchThree
