/*
 * Runs water along a chain of path pieces as they open up. The childrens list keeps the path in
 * the order it was added, while refers holds the pieces still in the way, so a pipe found only in
 * childrens counts as open. A CheckConnections event starts a routine that waters the open pipes
 * one after another. A hit terminates the whole path, but only once the owner's ReferCount is down
 * to 0.
 */
#include "matchthree/mechanics/obstacles/FireHydrantObject.h"

#include <algorithm>

#include "matchthree/board/blocks/MatchBaseBlock.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/board/views/TileController.h"
#include "matchthree/mechanics/obstacles/PathBlockObject.h"
#include "platform/engine/Debug.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {

EBlockType FireHydrantObject::CompanionType() const {
  // A kind without tile data has no companion and gives None.
  const auto property = WrapPuzzlePiece::FindProperty(blockType());
  return property ? property->company : EBlockType::None;
}

bool FireHydrantObject::Add(const std::shared_ptr<BlockObject>& obj) {
  if (auto group = std::dynamic_pointer_cast<GroupBlockObject>(obj)) childrens.push_back(group);
  if (!GroupBlockObject::Add(obj)) return false;
  const EBlockType companion = CompanionType();
  for (const auto& weak : childrens) {
    const auto child = weak.lock();
    // Children of the companion kind stay in refers; the others are taken out of it but remain in
    // childrens, so they are still part of the path without holding it up.
    if (!child || child->blockType() == companion || !refers) continue;
    std::erase_if(*refers, [&](const std::weak_ptr<BlockObject>& w) {
      const auto member = w.lock();
      return member && *member == *child;
    });
  }
  return true;
}

void FireHydrantObject::OnCustomEvent(const std::string& eventName, BlockObject* param,
                                      std::function<void(bool)> callback, float delayTime) {
  if (eventName != "CheckConnections") return;
  Engine::Debug::Log("FireHydrantObject: CheckConnections");
  MatchBaseBlock* block = MatchBlock.get();
  if (delayTime <= 0.0f || block == nullptr) {
    StartWater(param, std::move(callback));
    return;
  }
  // The waiting call keeps neither object alive. If the hydrant is gone by then, nothing starts; a
  // lost pipe arrives as null, which StartWater accepts.
  std::weak_ptr<BlockObject> self = shared_from_this();
  std::weak_ptr<BlockObject> pipe = param ? param->shared_from_this() : nullptr;
  block->Invoke(
      [self, pipe, callback = std::move(callback)] {
        if (auto hydrant = std::dynamic_pointer_cast<FireHydrantObject>(self.lock()))
          hydrant->StartWater(pipe.lock().get(), callback);
      },
      delayTime);
}

void FireHydrantObject::StartWater(BlockObject* param, std::function<void(bool)> callback) {
  // The piece that raised the event gets its trigger even when the water is already running.
  if (auto* linked = dynamic_cast<BlockObjectLinked*>(param))
    if (MatchBaseBlock* block = linked->MatchBlock.get(); block && block->blockController)
      if (TileController* view = block->blockController->Owner()) view->SetTrigger("Damage");
  MatchBaseBlock* block = MatchBlock.get();
  // One routine at a time: a second one would water the same pipes in parallel.
  if (running_ || block == nullptr) return;
  pipeWaterAni = block->StartRoutine(FillWaterInPipe(std::move(callback), 0.3f));
}

Engine::Routine FireHydrantObject::FillWaterInPipe(std::function<void(bool)> callback, float waitTime) {
  running_ = true;
  // Held for the routine's life: the board may drop the group while the water runs.
  const auto keep = shared_from_this();
  const auto isMember = [this](const BlockObject* obj) {
    return refers && std::any_of(refers->begin(), refers->end(), [&](const auto& w) { return w.lock().get() == obj; });
  };
  // The third path piece is the first pipe; with fewer pieces there is none to wait for.
  const bool firstPipeOpen = childrens.size() > 2 && isMember(childrens[2].lock().get());
  if (Owner() && !firstPipeOpen) {
    // Walks a copy, because the list may change while the routine is suspended between pipes.
    for (const auto& weak : std::vector(childrens)) {
      const auto child = weak.lock();
      auto* pipe = dynamic_cast<PathBlockObject*>(child.get());
      if (pipe == nullptr || pipe->isWatered) continue;
      // Water stops at the first dry pipe that is still in refers. With three dry pipes and the
      // third one blocked, the first two fill after about 0.3 and 0.6 seconds.
      if (isMember(pipe)) break;
      co_await Engine::Wait::Seconds(waitTime);
      pipe->SetWater();
    }
  }
  running_ = false;
  pipeWaterAni = {};
  // Reports true even when there was no pipe to fill.
  if (callback) callback(true);
}

bool FireHydrantObject::TakeDamage(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                                   EBlockType) {
  const std::shared_ptr<BlockObject> head = Owner();
  if (!head || head->ReferCount() > 0) return false;
  // Other members of the group accept the hit without doing anything; the owner alone terminates
  // the path, so it happens from one place.
  if (!IsOwner()) return true;
  Engine::Debug::Log(System::Format("FireHydrantObject: <color=red>Terminate {0},{1}</color>", type,
                                    key ? key->id : -1));
  for (const auto& weak : std::vector(childrens))
    if (const auto child = weak.lock()) child->TerminateBlock(delayTime);
  return true;
}

}  // namespace Harrowind::TQV::MatchThree
