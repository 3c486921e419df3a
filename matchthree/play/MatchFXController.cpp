/*
 * Turns effect requests into pooled effect objects placed on the board grid, and also serves
 * sounds, music, sprite effects, floating scores and flyers. A request is a record from pool_ that
 * an AddParticleEffect overload fills and queues in powerMoveEffectPending. LateUpdate dispatches
 * that queue, and a delayed request waits in a timed task that Update advances. Dispatch settles
 * the request's final type and data, then an object from the type's pool in mapPools shows it and
 * holds the record until it is released. Awake has to run first, since it loads Res and builds the
 * sound, sprite and score pools, and Preload has to fill mapPools before a queued effect can
 * appear.
 */
#include "matchthree/play/MatchFXController.h"

#include <algorithm>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/PowerMoveEffect.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/TimedTaskController.h"
#include "matchthree/mechanics/bees/Bees.h"
#include "matchthree/mechanics/homing/HomingBomb.h"
#include "matchthree/play/effects/FxObject.h"
#include "matchthree/play/effects/FxTemplates.h"
#include "matchthree/play/effects/FxTileMove.h"
#include "matchthree/play/effects/ScoreText.h"
#include "matchthree/play/effects/SpriteEffect.h"
#include "matchthree/play/effects/StingerAudioClip.h"
#include "matchthree/play/resources/MatchThreeGameResources.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/scene2d/SortingLayer.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/Time.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"
#include "session/hub/AudioData.h"
#include "tuning/sheets/DataTable.h"

namespace Harrowind::TQV::MatchThree {

using PE = ParticleEffectType;

// records_ owns the records through unique_ptr while pool_ hands out raw pointers, so a pointer
// stays valid when records_ grows. The factory writes to records_ while pool_ may still be under
// construction, so records_ has to be declared ahead of pool_ in the class.
MatchFXController::MatchFXController()
    : pool_(
          [this] {
            // With room for the start listener a charged effect takes: a record taken for the first
            // time in a chain would otherwise grow its list then. Cleanup keeps the room.
            auto record = std::make_unique<PowerMoveEffect>();
            record->AddStartListener([](PowerMoveEffect&) {});
            record->Cleanup();
            return records_.emplace_back(std::move(record)).get();
          },
          [](PowerMoveEffect*& record) { record->Cleanup(); }, RecordsUpFront, 1 << 30) {}

// Clears the global effects entry if it still points here, so that a controller installed later is
// not removed by the end of an older one. After OnDestroy has run, installed_ is false and this
// does nothing.
MatchFXController::~MatchFXController() {
  if (installed_ && IBlockEffects::Current() == this) IBlockEffects::SetCurrent(nullptr);
}

// Sets up the singleton instance; a second controller returns after the base call, without pools
// and without installing itself. The order matters: Res is loaded and initialized before its
// template names are read, and the templates are registered before they are looked up.
void MatchFXController::Awake() {
  SingletonMono::Awake();
  if (Instance() != this) return;
  Engine::GameObject* timedParent = Engine::GameObject::Create("TimedAudio", transform());
  timedAudioClipParent_ = timedParent;
  sounds_ = std::make_unique<AudioPool>(AudioPool::TimedClipTemplate(), SoundPoolSize, SoundPoolSize, timedParent);
  // The member has the same name as its type, so the type is written with a leading :: here. A
  // component already on the object is kept, and one is added when there is none.
  MusicContainer = gameObject()->GetComponent<::MusicContainer>();
  if (MusicContainer.get() == nullptr) MusicContainer = gameObject()->AddComponent<::MusicContainer>();
  timedTaskController = gameObject()->GetComponent<TimedTaskController>();
  if (timedTaskController.get() == nullptr) timedTaskController = gameObject()->AddComponent<TimedTaskController>();
  if (!Res) Res = MatchThreeGameResources::Load();
  Res->Initialize();
  RegisterFxTemplates();
  Engine::SortingLayer::Add(ForeEffectLayer);
  Engine::GameObject* particles = Engine::GameObject::Create("Particles", transform());
  particles->transform()->SetLocalPosition({0.0f, 0.0f, 4.0f});
  particleParent = particles;
  // A template that isn't registered leaves its pool null. The creating methods test for that and
  // return null, so a missing template costs the picture and nothing else.
  if (const Engine::Template* front = Engine::Templates::Get(Res->particleSpriteEffect))
    particleSpriteEffectPool = std::make_unique<ObjectPool>(*front, 1, particles);
  if (const Engine::Template* back = Engine::Templates::Get(Res->particleBackSpriteEffect))
    particleBackSpriteEffectPool = std::make_unique<ObjectPool>(*back, 1, particles);
  Engine::GameObject* scores = Engine::GameObject::Create("ScoreParticles", transform());
  scoreParent = scores;
  if (const Engine::Template* score = Engine::Templates::Get(Res->particleScoreDisplay))
    particleScoreDisplayPool = std::make_unique<ObjectPool>(*score, ScoresUpFront, scores);
  // Installed last, when the pools exist, so that block code reaching the controller through
  // IBlockEffects finds it ready.
  IBlockEffects::SetCurrent(this);
  installed_ = true;
}

void MatchFXController::Start() {
  if (Engine::AudioSource* music = levelMusic.get()) CreateMusic(music);
}

// The effect pools go first, while the controller is still installed and the singleton still set.
// Clearing installed_ keeps the destructor from repeating the removal.
void MatchFXController::OnDestroy() {
  CleanResources();
  if (installed_ && IBlockEffects::Current() == this) IBlockEffects::SetCurrent(nullptr);
  installed_ = false;
  SingletonMono::OnDestroy();
}

// Parent of the pooled effect objects, made on first use and made again if the old one has been
// destroyed.
Engine::GameObject* MatchFXController::Context() {
  if (context.get() == nullptr) context = Engine::GameObject::Create("Effects", transform());
  return context.get();
}

// ---- queueing

PowerMoveEffect* MatchFXController::TakeRecord() { return pool_.RequestObject(); }

void MatchFXController::GiveBack(PowerMoveEffect* record) {
  if (record != nullptr) pool_.Release(record);
}

// The other overloads end here. Without a row it logs a warning and returns null, so callers test
// the result before writing to it. The record stays the controller's property; a caller may still
// adjust it until the queue is dispatched.
PowerMoveEffect* MatchFXController::AddParticleEffect(const Row& row, const std::optional<TileCoordinate>& cell,
                                                      float delay, const std::optional<TileCoordinate>& source,
                                                      float travel, std::optional<Vector2> point) {
  if (!row) {
    Engine::Debug::LogWarning("[ MatchFxController ] AddPowerMoveEffect failed");
    return nullptr;
  }
  PowerMoveEffect* record = TakeRecord();
  record->tilePos = cell;
  record->type = row->id;
  record->colorType = EColorType::None;
  const float advanced = row->setting ? row->setting->advancedTime : 0.0f;
  // The row's advancedTime starts the effect early. A delay of 0.5 with an advance of 0.2 waits
  // 0.3; a delay of 0 gives -0.2, which DispatchParticleEffects treats as due at once.
  record->delayTime = delay - advanced;
  record->paramPos = source;
  record->travel = travel;
  const Vector2 at = point.value_or(Vector2{0.0f, 0.0f});
  record->SetFxPos(at.x, at.y);
  record->data = row;
  powerMoveEffectPending.push_back(record);
  return record;
}

PowerMoveEffect* MatchFXController::AddParticleEffect(const Row& row, const TileCoordinate& cell, EBlockType blockType,
                                                      EColorType colour, float delay,
                                                      const std::optional<TileCoordinate>& source, float travel) {
  PowerMoveEffect* record = AddParticleEffect(row, cell, delay, source, travel);
  if (record == nullptr) return nullptr;
  record->blockType = blockType;
  record->colorType = colour;
  // With None here, CreateFxEffectParticle leaves the given colour alone instead of replacing it
  // with the colour of the block on the cell.
  record->eColor = PowerMoveEffect::EArgs::None;
  return record;
}

PowerMoveEffect* MatchFXController::AddParticleEffect(ParticleEffectType id, MatchBaseBlock* block, float delay) {
  const Row row = DataTable::Get<ParticleEffects::Data>(id);
  std::optional<TileCoordinate> cell;
  // The cell is copied, so the record doesn't depend on the block's own position object. A null
  // block, or one without a position, gives a request with no cell: it is shown without a block
  // lookup or an overlap limit.
  if (block != nullptr && block->tilePos() != nullptr) cell = TileCoordinate(*block->tilePos());
  PowerMoveEffect* record = AddParticleEffect(row, cell, delay, std::nullopt, 0.0f);
  if (record != nullptr && block != nullptr) record->UpdateBlockType(*block);
  return record;
}

PowerMoveEffect* MatchFXController::AddParticleEffect(ParticleEffectType id, const TileCoordinate& cell, float delay) {
  return AddParticleEffect(DataTable::Get<ParticleEffects::Data>(id), cell, delay, std::nullopt, 0.0f);
}

PowerMoveEffect* MatchFXController::AddParticleEffect(ParticleEffectType id, const TileCoordinate& source,
                                                      const TileCoordinate& cell, float delay, float travel) {
  PowerMoveEffect* record = AddParticleEffect(DataTable::Get<ParticleEffects::Data>(id), cell, delay, source, travel);
  if (record != nullptr) {
    // These mark the start as the source cell and the end as the target cell. Dispatch replaces
    // either one when the row names its own value other than None.
    record->eStartPos = PowerMoveEffect::EArgs::ValueWithSource;
    record->eEndPos = PowerMoveEffect::EArgs::ValueWithTile;
  }
  return record;
}

EBlockType MatchFXController::EffectBlockType(const PowerMoveEffect& effect) const { return effect.blockType; }

// Counts the queue alone. A delayed request leaves this count once it is dispatched to its timer,
// although its effect has not been shown yet.
int32_t MatchFXController::PendingCount() const { return static_cast<int32_t>(powerMoveEffectPending.size()); }

// ---- life and dispatch

void MatchFXController::Preload(std::function<void()> callback) {
  // Builds the pools once; later calls return here. The callback is run before the first call
  // returns, as nothing in the loading waits.
  if (preloaded_) return;
  preloaded_ = true;
  RegisterFxTemplates();
  int32_t loaded = 0;
  for (const auto& row : DataTable::FetchAll<ParticleEffects::Data>().value_or(std::vector<Row>{})) {
    if (!row || !row->setting || row->setting->fxPrefab.empty()) continue;
    const std::string templateName = row->setting->fxPrefab;
    if (!Engine::Templates::Has(templateName)) {
      Engine::Debug::LogWarning(System::Format("'{0}' not found", templateName));
      continue;
    }
    const ParticleEffectType type = row->id;
    // The lambdas below outlive this call and may run after the controller is gone, so they hold a
    // Ref and test it instead of capturing this.
    Engine::Ref<MatchFXController> self(this);
    auto make = [self, templateName, type]() -> Engine::Ref<FxObject> {
      MatchFXController* owner = self.get();
      if (owner == nullptr) return {};
      Engine::GameObject* object = Engine::Object::Instantiate(templateName, owner->Context()->transform());
      FxObject* fx = object != nullptr ? object->GetComponent<FxObject>() : nullptr;
      if (fx == nullptr) {
        Engine::Debug::LogError(System::Format("fxObject is null : {0}", type));
        return {};
      }
      // The type is stored on the object as its group, and Release finds the pool by it. Changing
      // group while the object is in use would send it to another pool or to none.
      fx->group = static_cast<int32_t>(type);
      object->SetActive(false);
      // An object that finishes by itself comes back through this. It returns false when the
      // controller or the pool is gone, which tells the object that nothing took it back.
      fx->objectPool = [self](FxObject& done) {
        MatchFXController* from = self.get();
        return from != nullptr && from->Release(&done);
      };
      fx->Cleanup();
      return Engine::Ref<FxObject>(fx);
    };
    auto clean = [self](Engine::Ref<FxObject>& object) {
      FxObject* fx = object.get();
      MatchFXController* owner = self.get();
      if (fx == nullptr || owner == nullptr) return;
      // The record is read from the object and returned before the object's own Cleanup. This is
      // where the record of a shown effect goes back to pool_, so releasing the object is enough
      // and the record must not be given back separately.
      owner->GiveBack(fx->param());
      fx->transform()->SetParent(owner->Context()->transform(), false);
      fx->Cleanup();
      fx->gameObject()->SetActive(false);
    };
    // Nothing is made up front: the first request of a type instantiates its object, and the upper
    // limit of 1 << 30 is in practice no limit.
    mapPools[type] = std::make_unique<FxPool>(make, clean, 0, 1 << 30);
    ++loaded;
  }
  Engine::Debug::Log(System::Format("DownloadAsset completed ({0})", loaded));
  if (callback) callback();
}

// Once the pools are gone, Request logs a warning and returns null, and Release returns false.
void MatchFXController::CleanResources() {
  mapPools.clear();
}

// Returns null with a log entry when the type has no pool or its factory could not make an object.
// Dispatch then takes the request's record back.
FxObject* MatchFXController::Request(ParticleEffectType type) {
  const auto found = mapPools.find(type);
  if (found == mapPools.end()) {
    Engine::Debug::LogWarning(System::Format("'{0}' not found in the pool", type));
    return nullptr;
  }
  FxObject* fx = found->second->RequestObject().get();
  if (fx == nullptr) {
    Engine::Debug::LogError(System::Format("fxObject is null : {0}", type));
    return nullptr;
  }
  // The object's last use may have attached it to a block, so it is put back under the shared
  // parent before it is placed.
  fx->transform()->SetParent(Context()->transform(), false);
  return fx;
}

bool MatchFXController::Release(FxObject* object) {
  if (object == nullptr) return false;
  const auto found = mapPools.find(static_cast<ParticleEffectType>(object->group));
  if (found == mapPools.end()) return false;
  return found->second->Release(Engine::Ref<FxObject>(object));
}

// Adds up the effect pools and the homing bombs with the leans they keep: a bomb keeping 3 leans
// counts as 4. Bees, sprite effects and score texts are not included.
int32_t MatchFXController::PooledObjects() const {
  int32_t count = 0;
  for (const auto& [type, pool] : mapPools) count += pool->ObjectCount();
  for (const auto& ref : bombs_)
    if (const HomingBomb* bomb = ref.get()) count += 1 + static_cast<int32_t>(bomb->KeptLeans());
  return count;
}

// Returns a separate list, so a caller can release objects while walking it. A type without a pool
// gives an empty list.
std::vector<FxObject*> MatchFXController::LiveObjects(ParticleEffectType type) const {
  std::vector<FxObject*> live;
  const auto found = mapPools.find(type);
  if (found == mapPools.end()) return live;
  for (const auto& ref : found->second->ActiveObjects())
    if (FxObject* fx = ref.get()) live.push_back(fx);
  return live;
}

void MatchFXController::DispatchParticleEffects() {
  // Leaves early on an empty queue, so the storage exchange below is skipped on frames without
  // requests.
  if (powerMoveEffectPending.empty()) return;
  // The batch runs from a local list, since a dispatch may dispatch again; the queue and the spare
  // trade storage, so that a warm level allocates nothing here.
  std::vector<PowerMoveEffect*> execute = std::move(powerMoveEffectExecute);
  powerMoveEffectExecute.clear();
  execute.swap(powerMoveEffectPending);
  const Engine::Ref<MatchFXController> alive(this);
  for (PowerMoveEffect* request : execute) {
    // A positive delay hands the record to a timed task, which keeps the pointer until it fires.
    // If there is no task controller, the request is shown at once despite its delay.
    if (request->delayTime > 0.0f && timedTaskController.get() != nullptr) {
      Engine::Ref<MatchFXController> self(this);
      timedTaskController->AddTimedTask(TaskInfo::Create(request->delayTime, [self, request](TaskInfo&) {
        if (MatchFXController* fx = self.get()) {
          // The wait is over, so the delay is cleared before dispatch; a chained effect copies
          // this value and must not inherit time already spent.
          request->delayTime = 0.0f;
          fx->Dispatch(*request);
        }
      }));
    } else {
      Dispatch(*request);
    }
  }
  // clear keeps the capacity, and the larger list becomes the spare. If a nested dispatch has
  // already left a spare with room for 8 and this batch has room for 64, the one with 64 is kept.
  // The Ref is tested first because a dispatch may have destroyed the controller, and then its
  // members can't be touched.
  execute.clear();
  if (alive.get() != nullptr && powerMoveEffectExecute.capacity() < execute.capacity())
    powerMoveEffectExecute.swap(execute);
}

// Makes room on the request's cell before a new effect of the same type is created there. A limit
// of zero or less means no limit, and a request without a cell is not limited.
void MatchFXController::LimitOverlap(const PowerMoveEffect& request) {
  const int32_t limit = request.data->Overlapping;
  if (limit <= 0 || !request.tilePos) return;
  // Matches are gathered first and released afterwards, so that the walk over the active objects
  // is finished before the pool changes.
  listOptimize.clear();
  const auto found = mapPools.find(request.type);
  if (found == mapPools.end()) return;
  for (const auto& ref : found->second->ActiveObjects()) {
    FxObject* live = ref.get();
    const PowerMoveEffect* on = live != nullptr ? live->param() : nullptr;
    if (on != nullptr && on->tilePos && *on->tilePos == *request.tilePos) listOptimize.push_back(live);
  }
  const int32_t count = static_cast<int32_t>(listOptimize.size());
  if (count < limit) return;
  // Releases enough for the new effect to fit within the limit. With a limit of 2 and 3 live
  // effects on the cell, 3 - 2 + 1 = 2 are released, leaving 1, and the new one brings it back to
  // 2.
  for (int32_t i = 0; i < count - limit + 1; ++i) Release(listOptimize[static_cast<size_t>(i)]);
  listOptimize.clear();
}

// Settles what the request shows and creates it. The record ends up either held by the created
// object or back in pool_, so the caller must not use it afterwards.
void MatchFXController::Dispatch(PowerMoveEffect& request) {
  const Row row = request.data;
  if (!row) {
    GiveBack(&request);
    return;
  }
  // The row's start and end rules win over those set when the request was queued; None in the row
  // leaves the request's own.
  if (row->eStartPos != PowerMoveEffect::EArgs::None) request.eStartPos = row->eStartPos;
  if (row->eEndPos != PowerMoveEffect::EArgs::None) request.eEndPos = row->eEndPos;
  // A row can ask for the destroyed effect as well. It gets a record of its own, because each
  // shown object returns its record on release and two objects can't share one. It is made here
  // directly, without going through the queue, and takes its block type from the block on the cell
  // if there is one.
  if (row->ChainEffect == PE::ParticleEffect_Destroyed && request.tilePos) {
    PowerMoveEffect* chained = TakeRecord();
    chained->type = PE::ParticleEffect_Destroyed;
    chained->data = DataTable::Get<ParticleEffects::Data>(PE::ParticleEffect_Destroyed);
    chained->blockType = request.blockType;
    chained->tilePos = request.tilePos;
    chained->eBlock = PowerMoveEffect::EArgs::ValueFromBlock;
    chained->delayTime = request.delayTime;
    if (chained->data) {
      CreateFxEffectParticle(*chained, FxCreateOption::IsAttachEffect);
    } else {
      GiveBack(chained);
    }
  }
  LimitOverlap(request);
  // A homing bomb request is shown with the destroyed effect's object, so its type and, where the
  // row exists, its data are switched before the group below is read.
  if (request.type == PE::ParticleEffect_HomingBomb) {
    request.type = PE::ParticleEffect_Destroyed;
    if (auto shown = DataTable::Get<ParticleEffects::Data>(PE::ParticleEffect_Destroyed)) request.data = shown;
  }
  switch (request.type) {
    case PE::ParticleEffect_BossAttack:
    case PE::ParticleEffect_FlyingIce:
    case PE::ParticleEffect_FlyingStatue:
    case PE::ParticleEffect_FlyingCoins:
      // These effects keep the colour stored in the request; the block now on the cell may have a
      // different one.
      request.eColor = PowerMoveEffect::EArgs::None;
      break;
    default:
      break;
  }
  FxObject* created = nullptr;
  switch (request.data->group) {
    case ParticleEffectGroup::None:
    case ParticleEffectGroup::Default:
      created = CreateFxEffectParticle(request, FxCreateOption::None);
      break;
    case ParticleEffectGroup::AttachEffect:
      created = CreateFxEffectParticle(request, FxCreateOption::IsAttachEffect);
      break;
  }
  // No object took the record, so it is returned here. Otherwise the pool's clean function returns
  // it when the object is released.
  if (created == nullptr) GiveBack(&request);
}

// Joins the request with the block on its cell. The request's block type and colour are filled in
// before fx->Create reads the request, so that call has to stay last.
FxObject* MatchFXController::CreateFxEffectParticle(PowerMoveEffect& request, FxCreateOption option) {
  FxObject* fx = Request(request.type);
  if (fx == nullptr) return nullptr;
  MatchBaseBlock* block = nullptr;
  if (MatchThreeBoard* on = board.get(); on != nullptr && request.tilePos) {
    // A child block on the cell is preferred to the block itself. With no board, no cell or no
    // block, the effect is still created, using the values already in the request.
    block = on->GetChildBlock(*request.tilePos);
    if (block == nullptr) block = on->GetBlock(*request.tilePos);
  }
  if (block != nullptr) {
    // The block is told of an attached effect, whether the attachment comes from the row's group
    // or from the request's own flag.
    if (option == FxCreateOption::IsAttachEffect || request.isAttachEffect) block->SetDestroyingEffect(fx);
    if (request.eBlock == PowerMoveEffect::EArgs::ValueFromBlock) request.blockType = block->blockTypeHierachy();
    if (request.eColor == PowerMoveEffect::EArgs::ValueFromBlock) request.colorType = block->colorTypeHierachy();
    if (request.attach == PowerMoveEffect::TargetType::Block) fx->AttachOn(block->transform());
  }
  // The grid's origin comes from this controller's Setting, else from the board's, else it is
  // zero. The sprite effects and the tile flight use the same fallback, so they line up with these
  // effects.
  const Vector3 offset = Setting ? Setting->gridStartPoint : (board.get() && board->Setting ? board->Setting->gridStartPoint : Vector3{});
  fx->Create(request, {offset.x, offset.y, 0.0f}, Engine::Color::white());
  return fx;
}

// ---- per frame

void MatchFXController::Update() {
  // Queued sounds go out first, then the timers advance. Delayed effects are dispatched from
  // UpdateTime, and requests queued by those tasks are still shown in this frame's LateUpdate.
  if (sounds_) sounds_->flushQueue();
  if (TimedTaskController* tasks = timedTaskController.get()) tasks->UpdateTime();
}

// Requests made during the frame are shown at its end at the latest.
void MatchFXController::LateUpdate() { DispatchParticleEffects(); }

// ---- sound

void MatchFXController::PlayAudio(const Clip& clip, float delay, float volume) {
  // Goes through the singleton, so a sound asked for before Awake has made the pool, without a
  // clip, or with sound effects turned off is dropped silently.
  MatchFXController* fx = Instance();
  if (fx == nullptr || !fx->sounds_ || !clip || !AudioData::SoundEffectsOn()) return;
  fx->sounds_->Play(clip, delay, volume);
}

void MatchFXController::PlayAudio(const std::string& clipId, float delay, float volume) {
  if (!Res || clipId.empty()) return;
  PlayAudio(Res->GetAudioClip(clipId), delay, volume);
}

// Picks the sound by block type and plays it at full volume whatever volume is passed. Types not
// listed are silent.
void MatchFXController::PlayAudio(EBlockType blockType, float delay, float /*volume*/) {
  if (!Res) return;
  Clip clip;
  switch (blockType) {
    case EBlockType::PuzzleItem: clip = Res->collectItem; break;
    case EBlockType::HourGlass: clip = Res->clearHourglass; break;
    case EBlockType::Basket: clip = Res->clearFlowerSound; break;
    case EBlockType::Flood: clip = Res->clearFloodSound; break;
    case EBlockType::Ants: clip = Res->clearAntsSound; break;
    case EBlockType::Firework: clip = Res->bloomGrow; break;
    default: return;
  }
  PlayAudio(clip, delay, 1.0f);
}

// Makes a new holder object for each stinger. The clip and the music container are set before
// PlayStinger, which starts it.
void MatchFXController::CreateStinger(const Clip& clip) {
  if (!clip || !AudioData::SoundEffectsOn()) return;
  Engine::GameObject* parent = timedAudioClipParent_.get();
  Engine::GameObject* holder = Engine::GameObject::Create("Stinger", parent != nullptr ? parent->transform() : transform());
  auto* stinger = holder->AddComponent<StingerAudioClip>();
  stinger->stinger = clip;
  stinger->musicContainer = MusicContainer;
  stinger->PlayStinger();
}

// ---- sprite effects

SpriteEffect* MatchFXController::CreateSpriteEffectParticle(EFxEffectType type, float x, float y, float rotZAngle,
                                                            float delay, Engine::Color colour, bool inFront,
                                                            bool /*attachToBlock*/, float scaleX, float scaleY,
                                                            float travelTime, float targetX, float targetY, bool fade,
                                                            bool noOffset) {
  ObjectPool* from = spriteEffectPool(inFront);
  Engine::GameObject* object = from != nullptr ? from->New() : nullptr;
  SpriteEffect* sprite = object != nullptr ? object->GetComponent<SpriteEffect>() : nullptr;
  if (sprite == nullptr) return nullptr;
  // Positions come in cells and are moved by the grid's origin: with an origin of x = -4, a sprite
  // at x = 3 stands at -1.
  const Vector3 grid = Setting ? Setting->gridStartPoint : (board.get() && board->Setting ? board->Setting->gridStartPoint : Vector3{});
  Engine::Transform* at = object->transform();
  at->SetPosition({grid.x + x, grid.y + y, inFront ? 0.0f : 5.05f});
  at->SetRotation(rotZAngle);
  const Engine::Vector3 scale = at->localScale();
  at->SetLocalScale({scale.x * scaleX, scale.y * scaleY, scale.z});
  sprite->SetLayer(gameObject()->layer);
  object->SetActive(true);
  sprite->pool = from;
  if (inFront)
    for (const auto& part : {sprite->noncolored, sprite->overlay, sprite->underlay})
      if (Engine::SpriteRenderer* shown = part.get()) shown->SetSortingLayerName(ForeEffectLayer);
  // A negative travelTime means that the sprite stays where it is. Zero or more sends it to the
  // target, which is in cells unless noOffset says that it is already a position: with an origin
  // of -4, a targetX of 3 becomes -1, or stays 3 with noOffset.
  if (travelTime < 0.0f) {
    sprite->SetSpriteEffectType(type);
  } else {
    const float endX = noOffset ? targetX : grid.x + targetX;
    const float endY = noOffset ? targetY : grid.y + targetY;
    sprite->SetSpriteEffectType(type, endX, endY, travelTime, fade);
  }
  sprite->Create(type, colour, delay);
  return sprite;
}

// ---- floating scores

ScoreText* MatchFXController::CreateScoreDisplay(Vector3 position, Engine::Color colour, int32_t number,
                                                 bool /*timeValue*/) {
  ObjectPool* scores = particleScoreDisplayPool.get();
  if (scores == nullptr) return nullptr;
  Engine::GameObject* object = scores->New();
  ScoreText* text = object != nullptr ? object->GetComponent<ScoreText>() : nullptr;
  if (text == nullptr) return nullptr;
  object->transform()->SetPosition({position.x, position.y, 0.0f});
  object->layer = gameObject()->layer;
  // The camera is filled in when the canvas has none, so a reused text keeps the one it has.
  if (auto* canvas = object->GetComponent<Engine::Canvas>(); canvas != nullptr && canvas->worldCamera.get() == nullptr)
    canvas->worldCamera = Engine::Camera::main();
  // The number and colour are set while preparing the object, ahead of SetActive, so that a reused
  // text doesn't come up with its previous score.
  text->SetScoreValue(number, colour);
  object->SetActive(true);
  text->pool = scores;
  return text;
}

// The source is handed to the container even with music turned off, so ResetMusic and the stingers
// work on the same container either way. A track that is already playing is not started again.
void MatchFXController::CreateMusic(Engine::AudioSource* source) {
  if (source == nullptr) return;
  source->SetEnabled(AudioData::MusicOn());
  if (::MusicContainer* music = MusicContainer.get()) music->source = source;
  if (source->enabled() && !source->isPlaying()) source->Play();
}

void MatchFXController::ResetMusic() {
  if (::MusicContainer* music = MusicContainer.get()) music->Reset();
}

// ---- flyers

HomingBomb* MatchFXController::SpawnHomingBomb(const MatchThreeBlock& from, float delay, EBlockType attached) {
  // Launches a bomb from the block's cell, taking the first released flyer before making another.
  // Returns null without a board or without a position to start from.
  MatchThreeBoard* target = board.get();
  if (target == nullptr || from.tilePos() == nullptr) return nullptr;
  HomingBomb* bomb = nullptr;
  for (const auto& ref : bombs_)
    if (HomingBomb* free = ref.get(); free != nullptr && free->released()) {
      bomb = free;
      break;
    }
  if (bomb == nullptr) {
    auto* object = Engine::GameObject::Create("HomingBomb");
    if (Engine::GameObject* parent = gameObject()) object->transform()->SetParent(parent->transform(), false);
    bomb = object->AddComponent<HomingBomb>();
    // The flyer shows the homing bomb's own picture, over the tiles.
    auto* look = object->AddComponent<Engine::SpriteRenderer>();
    look->SetSprite("Block_PowerTileHomingBomb");
    look->sortingOrder = FxSortingOrder;
    // A finished bomb is hidden and not destroyed, and stays in bombs_ for reuse. The list
    // therefore grows to the largest number in flight together: with 3 flying, a fourth call makes
    // a fourth object, and later calls reuse whichever is free.
    bomb->onReleased = [](HomingBomb& done) { done.gameObject()->SetActive(false); };
    bombs_.emplace_back(bomb);
  }
  bomb->Initial(*target, *from.tilePos(), delay, attached);
  return bomb;
}

Bees* MatchFXController::SpawnBees(const TileCoordinate& owner, MatchThreeBlock& target) {
  // Works like the homing bombs: a released object is reused, otherwise a new one joins bees_. The
  // hop starts without delay.
  MatchThreeBoard* on = board.get();
  if (on == nullptr || target.tilePos() == nullptr) return nullptr;
  Bees* hop = nullptr;
  for (const auto& ref : bees_)
    if (Bees* free = ref.get(); free != nullptr && free->released()) {
      hop = free;
      break;
    }
  if (hop == nullptr) {
    auto* object = Engine::GameObject::Create("Bees");
    if (Engine::GameObject* parent = gameObject()) object->transform()->SetParent(parent->transform(), false);
    hop = object->AddComponent<Bees>();
    hop->onReleased = [](Bees& done) { done.gameObject()->SetActive(false); };
    bees_.emplace_back(hop);
  }
  hop->Initial(*on, owner, target, 0.0f);
  return hop;
}

// Queues the effect record and starts the flying tile as two separate steps. The result can be
// null for a missing row while the flight still goes ahead and arrived is still called, so null
// doesn't mean that the landing won't come.
PowerMoveEffect* MatchFXController::SpawnRegularTileMove(const MatchThreeBlock& block, const MatchThreeBlock& target,
                                                         float delay, std::function<void()> arrived) {
  if (block.tilePos() == nullptr || target.tilePos() == nullptr) return nullptr;
  const TileCoordinate from(block.tilePos()->x(), block.tilePos()->y());
  const TileCoordinate to(target.tilePos()->x(), target.tilePos()->y());
  const Row row = DataTable::Get<ParticleEffects::Data>(PE::ParticleEffect_RegularTileMove);
  // Falls back to 0.3 when the row, its setting or a positive duration is missing, so that the
  // flight has a usable length.
  const float travel = row && row->setting && row->setting->duringTime > 0.0f ? row->setting->duringTime : 0.3f;
  PowerMoveEffect* record =
      AddParticleEffect(row, to, EBlockType::RegularTile, block.ColorType(), delay, from, travel);
  if (record != nullptr) {
    record->endScale = Vector2{0.5f, 0.5f};
    record->eStartPos = PowerMoveEffect::EArgs::ValueWithSource;
    record->eEndPos = PowerMoveEffect::EArgs::ValueWithTile;
  }
  // The flying tile: the tile's picture at half size, calling back when it reaches the car.
  if (Engine::Templates::Has(TileMoveTemplate)) {
    Engine::GameObject* object = Engine::Object::Instantiate(std::string(TileMoveTemplate), Context()->transform());
    if (auto* move = object != nullptr ? object->GetComponent<FxTileMove>() : nullptr) {
      const Vector3 grid = Setting ? Setting->gridStartPoint : (board.get() && board->Setting ? board->Setting->gridStartPoint : Vector3{});
      object->transform()->SetLocalPosition({grid.x + static_cast<float>(from.x()), grid.y + static_cast<float>(from.y()), 0.0f});
      object->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
      move->SetTileSprite(block.ColorType());
      move->destination = {grid.x + static_cast<float>(to.x()), grid.y + static_cast<float>(to.y()), 0.0f};
      // The callback is moved into the tile, which now reports the landing. The return below keeps
      // this path away from the timed landing at the end.
      move->callback = std::move(arrived);
      // The tile may be destroyed while the delay runs, so the delayed start holds a Ref and does
      // nothing if the tile is gone.
      const Engine::Ref<FxTileMove> flying(move);
      if (delay > 0.0f)
        Invoke([flying] { if (flying) flying->MoveTile(); }, delay);
      else
        move->MoveTile();
      return record;
    }
    // An instance without the move component can't fly and would stay on the board, so it is
    // removed and the timed landing takes over with arrived still intact.
    if (object != nullptr) Engine::Object::Destroy(object);
  }
  // The landing keeps to the flight's time whether or not an effect object shows it.
  if (arrived) Invoke(std::move(arrived), delay + travel);
  return record;
}

// Counts the bombs still in flight; released ones waiting in bombs_ and refs whose object is gone
// are left out.
int32_t MatchFXController::ActiveHomingBombs() const {
  return static_cast<int32_t>(std::count_if(bombs_.begin(), bombs_.end(), [](const Engine::Ref<HomingBomb>& ref) {
    return ref.get() != nullptr && !ref->released();
  }));
}

}  // namespace Harrowind::TQV::MatchThree
