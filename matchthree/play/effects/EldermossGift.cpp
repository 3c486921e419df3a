/*
 * Runs the gift as a chain in which each stage starts the next: DeployPowerups prepares the reward
 * slots and tweens the gift in, its completion starts Throw, and Throw ends in Leave. Each reward
 * then flies on its own routine and changes its block on landing. The gift and every launched
 * reward each add one click block to the game and remove it when they are done, so input returns
 * only when the last of them has finished. The board and the power-ups must be stored before the
 * rewards are prepared.
 */
#include "matchthree/play/effects/EldermossGift.h"

#include <algorithm>
#include <utility>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/system/Format.h"
#include "platform/tween/Shortcuts.h"
#include "session/hub/GameManager.h"
#include "session/hub/TQVEventInterfaces.h"

namespace Harrowind::TQV::MatchThree {

namespace {

void AddBlocker() {
  if (MatchThreeGame* game = MatchThreeGame::Instance()) game->AddClickBlockCount();
}
void RemoveBlocker() {
  if (MatchThreeGame* game = MatchThreeGame::Instance()) game->RemoveClickBlockCount();
}

// Without a running streak event the gift counts as step 1.
int32_t StreakEventCount() {
  const auto streak = EventSystem::TQVEventLookup::Get(EventSystem::TQVEventType::Streak).timeBased;
  return streak ? streak->currStep() : 1;
}

}  // namespace

// ---- the gift

void EldermossGift::DeployPowerups(const std::vector<EBlockType>& powerups, const std::vector<TileCoordinate>& candidates,
                                   MatchThreeBoard* target) {
  AddBlocker();
  board = target;
  powerups_ = powerups;
  candidates_ = candidates;
  // Must come before the tween below: it works out centerPoint, which the tween takes as its goal,
  // and moves the gift to its start at x -10.
  PrepareRewards();
  // The tween may complete after the gift is destroyed, so the callback holds a reference that
  // then reads null, not a bare this.
  const Engine::Ref<EldermossGift> self(this);
  Tweening::DOLocalMove(transform(), {centerPoint.x, centerPoint.y, 0.0f}, 0.7f)
      .SetEase(Tweening::Ease::OutBack)
      .SetTarget(gameObject())
      .OnComplete([self] {
        EldermossGift* gift = self.get();
        if (gift == nullptr) return;
        if (Engine::ParticleSystem* particles = gift->effect.get()) particles->Stop();
        gift->ShowSprite(gift->eldermossGiftSpritesOpen);
        gift->StartRoutine(gift->Throw());
      });
}

void EldermossGift::PrepareRewards() {
  // The goal is half the screen's width and a quarter of its height: a 1080 by 1920 camera gives
  // pixel (540, 480). Without a camera centerPoint keeps the value it had.
  if (const Engine::Camera* camera = Engine::Camera::main()) {
    const Engine::Vector3 screen{static_cast<float>(camera->pixelWidth() / 2), static_cast<float>(camera->pixelHeight() / 4),
                                 0.0f};
    centerPoint = camera->ScreenToWorldPoint(screen);
  }
  transform()->SetLocalPosition({-10.0f, centerPoint.y, 0.0f});
  const MatchThreeBoard* owner = board.get();
  // Power-up i rides in slot i. Its sprite stays hidden until Throw reaches it.
  for (size_t i = 0; i < powerups_.size() && i < gifts.size(); ++i) {
    EldermossGiftReward* reward = gifts[i].get();
    if (reward == nullptr) continue;
    reward->blockType = powerups_[i];
    reward->board = board;
    if (Engine::SpriteRenderer* sprite = reward->spr.get()) {
      if (owner && owner->BlockSetting)
        sprite->sprite = owner->BlockSetting->GetSprite(powerups_[i], {1, 1}, EColorType::None, ETagType::None, 0, true);
      sprite->SetEnabled(false);
    }
  }
}

void EldermossGift::ShowSprite(const std::vector<std::string>& sprites) {
  Engine::SpriteRenderer* sprite = renderer.get();
  // An empty list must leave here, because the clamp below would get an upper bound of 0 under its
  // lower bound of 1.
  if (sprite == nullptr || sprites.empty()) return;
  // A count of 0 has no picture of its own: it shows the first.
  const int32_t index = std::clamp(streakCount, 1, static_cast<int32_t>(sprites.size())) - 1;
  sprite->SetSprite(sprites[static_cast<size_t>(index)]);
}

void EldermossGift::Update() {
  // The streak is read once, on the first update, and the closed picture is chosen from it; later
  // updates do nothing.
  if (!firstUpdate_) return;
  firstUpdate_ = false;
  if (!board)
    if (MatchThreeGame* game = MatchThreeGame::Instance()) board = game->board;
  const int32_t count = StreakEventCount();
  // Keeps the count within 1 to 5: 0 becomes 1, 4 stays 4 and 7 becomes 5.
  streakCount = count > 4 ? 5 : std::max(1, count);
  ShowSprite(eldermossGiftSpritesClose);
}

Engine::Routine EldermossGift::Throw() {
  // The shorter list sets the number of throws: three power-ups for two cells make two.
  const size_t count = std::min(powerups_.size(), candidates_.size());
  // A power-up without a reward slot on the gift has nothing to fly on.
  if (count > gifts.size())
    Engine::Debug::LogWarning(System::Format("[ EldermossGift ] {0} power-ups for {1} reward slots: the rest are not dropped",
                                             static_cast<int32_t>(count), static_cast<int32_t>(gifts.size())));
  for (size_t i = 0; i < count && i < gifts.size(); ++i) {
    EldermossGiftReward* reward = gifts[i].get();
    if (reward == nullptr) continue;
    TileCoordinate cell = candidates_[i];
    // A reserved cell takes the place of candidate i, which is then dropped and not moved to the
    // next throw. With (4, 3) reserved, candidates (0, 0) and (1, 1) give (4, 3) and (1, 1).
    std::pair<int32_t, int32_t> reserved;
    if (MatchThreeBoard* owner = board.get(); owner && owner->TryGetReservedPos(reserved))
      cell = TileCoordinate(reserved.first, reserved.second);
    reward->x = cell.x();
    reward->y = cell.y();
    thrown_.push_back(cell);
    if (Engine::SpriteRenderer* sprite = reward->spr.get()) sprite->SetEnabled(true);
    reward->ActivateEldermossGift();
    // The wait also follows the last throw, so the gift starts to leave one interval after it.
    co_await Engine::Wait::Seconds(ThrowInterval);
  }
  Leave();
}

void EldermossGift::Leave() {
  if (Engine::ParticleSystem* particles = effect.get()) particles->Play();
  const Engine::Ref<EldermossGift> self(this);
  Tweening::DOLocalMoveX(transform(), 10.0f, 1.0f)
      .SetDelay(0.2f)
      .SetEase(Tweening::Ease::InBack)
      .SetTarget(gameObject())
      .OnComplete([self] {
        EldermossGift* gift = self.get();
        if (gift == nullptr) return;
        RemoveBlocker();
        Engine::Object::Destroy(gift->gameObject(), 0.1f);
      });
}

// ---- one reward

void EldermossGiftReward::ActivateEldermossGift() {
  AddBlocker();
  // Detached from the gift before the flight, so that the reward neither moves with the leaving
  // gift nor goes away with it.
  transform()->SetParent(nullptr, true);
  if (const MatchThreeBoard* owner = board.get())
    if (const MatchThreeBlock* block = owner->GetBlock(x, y)) targetPosition = block->transform()->localPosition();
  StartRoutine(Fly());
}

Engine::Routine EldermossGiftReward::Fly() {
  co_await Engine::Wait::Seconds(0.0f);
  const Engine::Vector3 start = transform()->localPosition();
  const Engine::Vector3 scale = transform()->localScale();
  // Over t from 0 to 1 the reward first rises by 0.5 with x held until 0.3, then heads for the
  // cell; its scale swells by 1 at the midpoint and settles at 1.
  const Engine::AnimationCurve curveX({{0.0f, start.x}, {0.3f, start.x}, {1.0f, targetPosition.x}});
  const Engine::AnimationCurve curveY({{0.0f, start.y}, {0.3f, start.y + 0.5f}, {1.0f, targetPosition.y}});
  const Engine::AnimationCurve scaleX({{0.0f, scale.x}, {0.5f, scale.x + 1.0f}, {1.0f, 1.0f}});
  const Engine::AnimationCurve scaleY({{0.0f, scale.y}, {0.5f, scale.y + 1.0f}, {1.0f, 1.0f}});
  co_await Engine::Wait::Seconds(0.0f);
  float t = 0.0f;
  // t grows by 1.8 a second, so the flight takes about 0.56 s. With 0.1 s frames it steps 0.18,
  // 0.36 and so on to 1.08, six passes.
  while (t <= 1.0f) {
    t += Engine::Time::deltaTime() * 1.8f;
    transform()->SetLocalPosition({curveX.Evaluate(t), curveY.Evaluate(t), 0.0f});
    transform()->SetLocalScale({scaleX.Evaluate(t), scaleY.Evaluate(t), 0.0f});
    co_await Engine::Wait::NextFrame();
  }
  landed_ = true;
  // The block is looked up again here, so the one changed is whatever stands in the cell at
  // landing, not at launch.
  if (MatchThreeBoard* owner = board.get())
    if (MatchThreeBlock* block = owner->GetBlock(x, y)) block->AlterBlock(blockType, EColorType::None, 0.1f);
  if (Engine::SpriteRenderer* sprite = spr.get()) sprite->SetEnabled(false);
  if (const GameManager* app = GameManager::Instance(); app && app->boosterEffect) {
    if (Engine::GameObject* burst = Engine::Object::Instantiate(app->boosterEffect.get())) {
      burst->transform()->SetPosition(transform()->position());
      Engine::Object::Destroy(burst, 1.0f);
    }
  }
  // Released only after the block has been altered; the hidden object itself stays for another 2
  // s.
  RemoveBlocker();
  Engine::Object::Destroy(gameObject(), 2.0f);
}

}  // namespace Harrowind::TQV::MatchThree
