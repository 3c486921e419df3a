/*
 * Makes board pieces and other objects stand out by drawing look-alike copies of them through
 * extra overlay cameras. A step's cell lists and objects are turned into highlight requests; each
 * request finds or makes a camera matching the one that renders the source, then builds a copy on
 * that camera's layer. Sources are paired with their copies in two shared lists, one for objects
 * and one for cameras, and the later position updates, pulses and cleanup work from those lists.
 * Cleanup destroys the copies, so a pointer to one must not be used after it.
 */
#include "tutorial/presentation/TutorialHighligher.h"

#include <algorithm>
#include <exception>

#include "foundation/view/CameraHandler.h"
#include "foundation/view/CameraManager.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/mechanics/well/SceneObjectHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/scene2d/Collider2D.h"
#include "platform/engine/scene2d/LayerMask.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/system/String.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Shortcuts.h"
#include "session/ports/LevelPlayPort.h"
#include "tutorial/data/TutorialData.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/data/TutorialStep.h"
#include "tutorial/presentation/FloatingSprite.h"
#include "tutorial/presentation/TutorialDialog.h"

namespace Harrowind::TQV {

namespace {

using module::camera::CameraHandler;
using module::camera::CameraManager;
using module::camera::CameraType;

bool InMask(int32_t mask, int32_t layer) {
  // The range check has to come first, because shifting a 32-bit value by a negative amount or by
  // 32 and more is undefined. Example: mask 5 with layer 2 gives 5 >> 2 = 1, so the layer is in
  // the mask; layer 1 gives 2, whose lowest bit is 0.
  return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u) != 0;
}

// The registry's tutorial overlay camera, switched with the clones.
void SwitchTutorialCamera(bool on) {
  CameraManager* registry = CameraManager::Instance();
  if (registry == nullptr) return;
  for (const auto& handler : registry->defaultCameras) {
    // Only the first tutorial camera found is switched; without a registry or such a camera
    // nothing happens.
    if (handler && handler->Type == CameraType::Tutorial) {
      handler->gameObject()->SetActive(on);
      return;
    }
  }
}

// A copy of what the object looks like: its tree of objects with their places, layers, pictures and
// animators, none of the board's behaviour.
Engine::GameObject* CopyLook(const Engine::GameObject& source, Engine::Transform* parent) {
  Engine::GameObject* copy = Engine::GameObject::Create(source.name, parent);
  copy->tag = source.tag;
  copy->layer = source.layer;
  const Engine::Transform* from = source.transform();
  Engine::Transform* to = copy->transform();
  // Local values keep the shape of the tree. For the root they are provisional, since CloneObject
  // creates it without a parent and then sets its world values.
  to->SetLocalPosition(from->localPosition());
  to->SetLocalRotation(from->localRotation());
  to->SetLocalScale(from->localScale());
  if (const auto* renderer = source.GetComponent<Engine::SpriteRenderer>()) copy->AddComponent<Engine::SpriteRenderer>(*renderer);
  if (const auto* animator = source.GetComponent<Engine::Animator>()) copy->AddComponent<Engine::Animator>(*animator);
  for (int32_t i = 0; i < from->childCount(); ++i) CopyLook(*from->GetChild(i)->gameObject(), to);
  // Each object takes over its own active flag, so parts hidden in the source stay hidden in the
  // copy.
  copy->SetActive(source.activeSelf());
  return copy;
}

void CopyAnimationState(Engine::GameObject& object, Engine::GameObject& clone) {
  const std::vector<Engine::Animator*> sources = object.GetComponentsInChildren<Engine::Animator>();
  const std::vector<Engine::Animator*> copies = clone.GetComponentsInChildren<Engine::Animator>();
  using Kind = Engine::AnimatorControllerParameterType;
  // Animators are paired by their position in the two lists, which works because CopyLook builds
  // the children in the source's order. The smaller size keeps the index valid if the lists
  // differ.
  for (size_t i = 0; i < std::min(sources.size(), copies.size()); ++i) {
    Engine::Animator& from = *sources[i];
    Engine::Animator& to = *copies[i];
    for (const Engine::AnimatorControllerParameter& p : to.parameters()) {
      switch (p.type) {
        case Kind::Float: to.SetFloat(p.name, from.GetFloat(p.name)); break;
        case Kind::Int: to.SetInteger(p.name, from.GetInteger(p.name)); break;
        case Kind::Bool: to.SetBool(p.name, from.GetBool(p.name)); break;
        // A trigger is cleared rather than copied, so the copy does not start a transition of its
        // own.
        case Kind::Trigger: to.ResetTrigger(p.name); break;
      }
    }
    const int32_t state = from.GetCurrentAnimatorStateInfo(0).fullPathHash;
    // Both play the same state from its beginning, so copy and source run in step. The source's
    // animation therefore jumps back to the start as well.
    to.Play(state, 0, 0.0f);
    from.Play(state, 0, 0.0f);
  }
}

// The sprite renderer has no materials: a fresh default look is the look it already has.
void ReassignMaterials(MatchThree::BlockAnimationController* /*controller*/) {}

// Pieces drawn with the board's depth-tested look come 0.05 nearer so that they are not hidden by
// their source; the renderer has no shaders, so the colours stay as they are.
void changeShader(Engine::GameObject& object, bool withChildren) {
  if (object.GetComponent<Engine::SpriteRenderer>() != nullptr) {
    Engine::Transform* t = object.transform();
    const Engine::Vector3 at = t->position();
    // The shift is in world space and a parent moves before its children, so it adds up with
    // depth: a sprite at z 2 goes to 1.95, and a sprite child that was also at 2 is carried to
    // 1.95 and then set to 1.90. Children thus stay in front of their parents.
    t->SetPosition({at.x, at.y, at.z - 0.05f});
  }
  if (!withChildren) return;
  Engine::Transform* t = object.transform();
  for (int32_t i = 0; i < t->childCount(); ++i) changeShader(*t->GetChild(i)->gameObject(), true);
}

}  // namespace

void TutorialHighligher::Create(TutorialDialog* executor) { dialog = executor; }

void TutorialHighligher::NameTutorialLayer() { Engine::LayerMask::SetLayerName(TutorialLayer, TutorialLayerName); }

FloatingSprite* TutorialHighligher::floatingSprite() const {
  // Null until Create has given the highlighter its dialog.
  return dialog ? dialog->floatingSprite.get() : nullptr;
}

// The result points into clonedGameObjects, so it is good only until a copy is added or the list
// is cleaned up.
const GameObjectClone* TutorialHighligher::FindClone(const Engine::GameObject* source) const {
  for (const auto& [from, record] : clonedGameObjects)
    if (from.get() == source) return &record;
  return nullptr;
}

void TutorialHighligher::HighlightCell(const std::string& entry, const std::function<void(int32_t, int32_t)>& highlight) {
  const std::vector<std::string> parts = System::String::Split(entry, ".");
  // An entry without exactly two parts is dropped silently, while two parts that do not read as
  // numbers are logged: "3" leaves no trace, "3.x" logs an error.
  if (parts.size() != 2) return;
  TutorialData::Cell cell;
  const auto fail = [&](const std::string& message) {
    Engine::Debug::LogError("Failed to highlight tile (" + parts[0] + "," + parts[1] + "): " + message);
  };
  if (!TutorialData::ParseCell(entry, cell, false)) return fail("Input string was not in a correct format.");
  // Catching here limits a failure to its own cell; the callers throw on purpose for a missing
  // board or block, and the remaining cells are still handled.
  try {
    highlight(cell.x, cell.y);
  } catch (const std::exception& e) {
    fail(e.what());
  }
}

void TutorialHighligher::CreateHighlightTiles(TutorialStep& step) {
  const TutorialData::Data* data = step.data;
  MatchThree::MatchThreeBoard* board = Ports::LevelPlay().Board();
  const auto mid = [board](int32_t x, int32_t y) -> MatchThree::MatchThreeBlock* {
    // Becomes one logged error per cell through HighlightCell. The cover and child loops do not
    // use this helper and are skipped quietly when there is no board.
    if (board == nullptr) throw std::runtime_error("Object reference not set to an instance of an object.");
    return board->GetBlock(x, y);
  };
  const auto depth = [](const Engine::Component* c) { return c->transform()->position().z; };
  // Smaller z is nearer. With a block at z 5, its hidden piece is copied to 6, behind it, and its
  // foreground piece to 4, in front.
  const auto z = Option::Clone | Option::ZOverride;
  if (data != nullptr && board != nullptr) {
    for (const std::string& entry : data->highlightCoverTiles)
      HighlightCell(entry, [&](int32_t x, int32_t y) {
        if (auto* cover = board->GetCoverBlock(x, y)) highlightGameObject(cover->gameObject(), z, depth(cover) - 1.0f);
      });
    for (const std::string& entry : data->highlightChildTiles)
      HighlightCell(entry, [&](int32_t x, int32_t y) {
        if (auto* child = board->GetChildBlock(x, y)) highlightGameObject(child->gameObject(), z, depth(child) - 1.0f);
      });
  }
  for (const std::string& entry : step.highLightsHidden)
    HighlightCell(entry, [&](int32_t x, int32_t y) {
      // Must stay ahead of the next line: its throw is what keeps a null board from being
      // dereferenced there.
      MatchThree::MatchThreeBlock* block = mid(x, y);
      MatchThree::BlockObjectLinked* hidden = board->GetHiddenBlock(x, y);
      if (hidden == nullptr || !hidden->MatchBlock || block == nullptr) return;
      highlightGameObject(hidden->MatchBlock->gameObject(), z, depth(block) + 1.0f);
    });
  if (data != nullptr) {
    for (const std::string& entry : data->highlightTiles)
      HighlightCell(entry, [&](int32_t x, int32_t y) {
        MatchThree::MatchThreeBlock* block = mid(x, y);
        if (block == nullptr) throw std::runtime_error("Object doesn't exist");
        // Done before the copy is made, so the copy picks up what the layer change does to the
        // block.
        block->SetLayer(MatchThree::ELayerZ::FrontParticle);
        // ReferredPos makes Update move the copy along with the block in each frame, which the
        // back-tile copies below do not get.
        highlightGameObject(block->gameObject(), Option::Clone | Option::ReferredPos, 0.0f);
      });
    for (const std::string& entry : data->highlightBackTiles)
      HighlightCell(entry, [&](int32_t x, int32_t y) {
        MatchThree::MatchThreeBlock* block = mid(x, y);
        if (block == nullptr) throw std::runtime_error("Object doesn't exist");
        // A cell without a back block still has its block highlighted. If the cell is in
        // highlightTiles too, the block already has a copy, so the second request is logged and
        // refused, while the back block still gets its own.
        if (auto* back = board->GetBackBlock(x, y)) highlightGameObject(back->gameObject(), z, depth(block) + 1.0f);
        block->SetLayer(MatchThree::ELayerZ::FrontParticle);
        highlightGameObject(block->gameObject(), Option::Clone, 0.0f);
      });
    for (const std::string& entry : data->highlightForegroundTiles)
      HighlightCell(entry, [&](int32_t x, int32_t y) {
        MatchThree::MatchThreeBlock* block = mid(x, y);
        if (block == nullptr) throw std::runtime_error("Object doesn't exist");
        if (MatchThree::BlockAnimationController* fore = block->topController.get())
          highlightGameObject(fore->gameObject(), z, depth(block) - 1.0f);
      });
    for (const std::string& name : data->highlightGameObjects) highlightGameObject(name, Option::Clone);
  }
  for (const auto& object : step.highLights) {
    if (!object) continue;
    highlightGameObject(object.get(), Option::Clone, 0.0f);
    // Looked up again instead of using the call's result, because that is null when the object was
    // copied earlier in this pass. The step's map then points to the existing copy.
    if (FindClone(object.get()) != nullptr) step.clonedGameObjects[object.get()] = FindClone(object.get())->clone;
  }
  CloningObjects();
}

Engine::GameObject* TutorialHighligher::highlightGameObject(Engine::GameObject* object, Option option, float z) {
  if (object == nullptr) {
    Engine::Debug::LogError("Failed to highlight : Object doesn't exist");
    return nullptr;
  }
  // One copy per source: a second one would overlap the first, and FindClone would only ever
  // return the older.
  if (Has(option, Option::Clone) && FindClone(object) != nullptr) {
    Engine::Debug::LogError("duplicated object to try to clone");
    return nullptr;
  }
  SwitchTutorialCamera(true);
  Engine::Camera* camera = FindClonedCamera(object);
  // An object whose layer no registered camera renders gets no copy, and nothing is logged about
  // it.
  if (camera == nullptr) return nullptr;
  const int32_t layer = getCameraLayer(camera);
  // Without Clone the object itself is moved to the overlay layer. The result is null here as
  // well, so null does not always mean failure.
  if (!Has(option, Option::Clone)) {
    MatchThree::SceneObjectHelper::RecursivelyChangeLayer(object, layer);
    return nullptr;
  }
  return CloneObject(object, option, z, layer);
}

Engine::GameObject* TutorialHighligher::CloneObject(Engine::GameObject* object, Option option, float z, int32_t layer) {
  Engine::GameObject* copy = CopyLook(*object, nullptr);
  // The copy has no parent, so it needs the source's world position, rotation and scale to appear
  // in the same place and size.
  copy->transform()->SetPosition(object->transform()->position());
  copy->transform()->SetRotation(object->transform()->rotation());
  copy->transform()->SetLocalScale(object->transform()->lossyScale());
  for (Engine::Collider2D* collider : copy->GetComponentsInChildren<Engine::Collider2D>(true)) collider->SetEnabled(false);
  MatchThree::SceneObjectHelper::RecursivelyChangeLayer(copy, layer);
  CopyAnimationState(*object, *copy);
  if (auto* block = object->GetComponent<MatchThree::MatchThreeBlock>()) {
    ReassignMaterials(block->blockController.get());
    if (block->topController) ReassignMaterials(block->topController.get());
  }
  changeShader(*copy, true);
  // Comes after changeShader so that the root ends at exactly z; its children keep their small
  // shifts relative to it.
  if (Has(option, Option::ZOverride)) {
    const Engine::Vector3 at = object->transform()->position();
    copy->transform()->SetPosition({at.x, at.y, z});
  }
  // The z and the flags are stored with the pair because CloningObjects and Update place the copy
  // again later and must respect them.
  clonedGameObjects.push_back(
      {object, GameObjectClone{copy, Has(option, Option::ZOverride) ? z : 0.0f, Has(option, Option::ZOverride),
                               Has(option, Option::ReferredPos)}});
  return copy;
}

Engine::GameObject* TutorialHighligher::highlightGameObject(const std::string& name, Option option) {
  if (name.empty()) return nullptr;
  Engine::GameObject* found = Engine::GameObject::Find(name);
  if (found == nullptr) {
    Engine::Debug::LogError("Failed to highlight " + name + ": Object reference not set to an instance of an object.");
    return nullptr;
  }
  return highlightGameObject(found, option, 0.0f);
}

Engine::Camera* TutorialHighligher::findCameraRendering(const Engine::GameObject* object) const {
  CameraManager* registry = CameraManager::Instance();
  if (registry == nullptr || object == nullptr) return nullptr;
  // The first match in the registry's list wins, so the list's order decides when several cameras
  // render the layer.
  for (const auto& handler : registry->CameraList())
    if (handler && handler->Camera && InMask(handler->Camera->cullingMask, object->layer)) return handler->Camera.get();
  return nullptr;
}

int32_t TutorialHighligher::getCameraLayer(const Engine::Camera* camera) {
  if (camera == nullptr) return 0;
  // The lowest layer in the mask is used: a mask with layers 5 and 9 gives 5. A null camera or an
  // empty mask gives 0. The cameras made below have a single layer, so for them the answer is
  // TutorialLayer.
  for (int32_t layer = 0; layer < 32; ++layer)
    if (InMask(camera->cullingMask, layer)) return layer;
  return 0;
}

Engine::Camera* TutorialHighligher::FindClonedCamera(Engine::GameObject* object) {
  Engine::Camera* source = findCameraRendering(object);
  if (source == nullptr) return nullptr;
  // All objects seen by the same source camera share one copy of it, so a further camera is made
  // only for a new source.
  for (const auto& [from, copy] : clonedCameras)
    if (from.get() == source && copy) return copy.get();
  // A camera of its own rather than a copy of the source's object: the source carries the board's
  // camera behaviour, which must not run twice.
  Engine::GameObject* made = Engine::GameObject::Create(CameraName);
  // Kept inactive until it is fully set up, so it cannot render with default values.
  made->SetActive(false);
  auto* camera = made->AddComponent<Engine::Camera>();
  camera->orthographic = source->orthographic;
  camera->orthographicSize = source->orthographicSize;
  camera->rect = source->rect;
  camera->renderType = Engine::CameraRenderType::Overlay;
  camera->farClipPlane = 150.0f;
  // The camera sees the tutorial layer alone, which is where CloneObject puts the copies.
  camera->cullingMask = 1 << TutorialLayer;
  const FloatingSprite* finger = floatingSprite();
  // The finger's camera is drawn above the others. The choice is made only when a camera is
  // created; an object that reuses an existing camera keeps that camera's depth.
  camera->depth = finger != nullptr && finger->finger.get() == object ? 100.0f : 90.0f;
  // Clears nothing, so the copies are drawn over the picture that is already there.
  camera->clearFlags = Engine::CameraClearFlags::Nothing;
  made->tag = "Untagged";
  auto* handler = made->AddComponent<CameraHandler>();
  handler->Type = CameraType::Overlay;
  const Engine::Transform* from = source->transform();
  made->transform()->SetPosition(from->position());
  made->transform()->SetRotation(from->rotation());
  made->transform()->SetLocalScale(from->lossyScale());
  made->SetActive(true);
  clonedCameras.emplace_back(source, camera);
  if (CameraManager* registry = CameraManager::Instance())
    if (CameraHandler* base = registry->BaseCamera()) base->UpdateClearDepth();
  return camera;
}

void TutorialHighligher::CloningObjects() {
  for (const auto& [source, copy] : clonedCameras) {
    if (!source || !copy) continue;
    Engine::Transform* to = copy->transform();
    to->SetPosition(source->transform()->position());
    to->SetRotation(source->transform()->rotation());
    to->SetLocalScale(source->transform()->lossyScale());
    copy->orthographicSize = source->orthographicSize;
  }
  // Pairs whose source has been destroyed go first, because the loop below reads the source
  // without checking it.
  std::erase_if(clonedGameObjects, [](const auto& entry) { return !entry.first; });
  for (const auto& [source, record] : clonedGameObjects) {
    Engine::GameObject* clone = record.clone.get();
    if (clone == nullptr) continue;
    const Engine::Vector3 at = source->transform()->position();
    // Copies with an override keep their chosen depth while x and y follow the source; the others
    // take the source's z too.
    clone->transform()->SetPosition({at.x, at.y, record.hasZOverride ? record.zOverride : at.z});
    clone->transform()->SetRotation(source->transform()->rotation());
    clone->transform()->SetLocalScale(source->transform()->lossyScale());
  }
}

void TutorialHighligher::Update() {
  if (!TutorialManager::IsEnabled()) return;
  TutorialManager* manager = TutorialManager::Instance();
  // The tutorial is marked complete once the dialog is no longer valid, before any copy is moved.
  if (manager != nullptr && !manager->isTutorialComplete && dialog && !dialog->IsValid()) manager->isTutorialComplete = true;
  for (const auto& [source, record] : clonedGameObjects) {
    Engine::GameObject* clone = record.clone.get();
    if (!record.referred_position || !source || clone == nullptr) continue;
    const Engine::Vector3 at = source->transform()->position();
    // Only x and y follow; the copy keeps its own z, and with it the depth it was given among the
    // other copies.
    clone->transform()->SetPosition({at.x, at.y, clone->transform()->position().z});
  }
}

void TutorialHighligher::ClearClonedObjects() {
  SwitchTutorialCamera(false);
  for (const auto& [source, copy] : clonedCameras)
    if (copy) Engine::Object::Destroy(copy->gameObject());
  clonedCameras.clear();
  for (const auto& [source, record] : clonedGameObjects)
    if (record.clone) Engine::Object::Destroy(record.clone.get());
  clonedGameObjects.clear();
}

void TutorialHighligher::Pulse(int32_t count) { StartRoutine(PulseRoutine(count, 0.0f, 2.0f, 0.5f)); }

Engine::Routine TutorialHighligher::PulseRoutine(int32_t count, float wait, float interval, float duration) {
  const float target = 1.3f;
  // Lets Pulse be called before the step's copies exist. With none ever made, the routine keeps
  // waiting.
  co_await Engine::Wait::Until([this] { return !clonedGameObjects.empty(); });
  co_await Engine::Wait::Seconds(wait);
  for (int32_t i = 0; i < count; ++i) {
    // The list is read afresh in each round, so copies made or cleared in between are respected.
    // There is no wait inside this loop, so the list cannot change while it is walked.
    for (const auto& [source, record] : clonedGameObjects) {
      Engine::GameObject* clone = record.clone.get();
      if (clone == nullptr) continue;
      ::Tweening::Sequence pulse = ::Tweening::DOTween::Sequence();
      pulse.Append(::Tweening::DOScale(clone->transform(), target, duration));
      pulse.Append(::Tweening::DOScale(clone->transform(), 1.0f, duration));
    }
    // Growing and shrinking take 0.5 s each, so with the 2 s interval a copy rests for about 1 s
    // between pulses, and a count of 3 lasts about 6 s.
    co_await Engine::Wait::Seconds(interval);
  }
}

}  // namespace Harrowind::TQV
