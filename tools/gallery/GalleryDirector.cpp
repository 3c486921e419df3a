/*
 * Plays a list of screens one at a time, driven by Update: when nothing runs it starts the next
 * screen's routine, which goes to the starting place, runs the screen's show and sets due_. From
 * then on the screen is held, with no time limit, until the host calls PictureTaken. Before that,
 * Update gives it up once the patience has run out. Both ways lead through Finish, which stops the
 * routine, records the outcome and undoes the screen, so the next one starts in a later Update.
 */
#include "tools/gallery/GalleryDirector.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

namespace Dwimbles::Gallery {

GalleryDirector* GalleryDirector::Create(std::vector<GalleryScreen> screens, float patienceSeconds) {
  Engine::GameObject* go = Engine::GameObject::Create("Gallery");
  Engine::Object::DontDestroyOnLoad(go);
  auto* director = go->AddComponent<GalleryDirector>();
  director->screens_ = std::move(screens);
  director->patience_ = patienceSeconds;
  return director;
}

const GalleryScreen* GalleryDirector::pictureDue() const { return running_ && due_ ? &screens_[current_] : nullptr; }

void GalleryDirector::PictureTaken() {
  if (pictureDue() != nullptr) Finish(true);
}

void GalleryDirector::Update() {
  if (!running_) {
    if (next_ < screens_.size()) StartNext();
    return;
  }
  if (!due_ && Engine::Time::realtimeSinceStartup() - startedAt_ > patience_) Finish(false);
}

void GalleryDirector::StartNext() {
  current_ = next_++;
  running_ = true;
  due_ = false;
  startedAt_ = Engine::Time::realtimeSinceStartup();
  routine_ = StartRoutine(Play(current_));
}

Engine::Routine GalleryDirector::Play(size_t index) {
  const GalleryScreen& screen = screens_[index];
  if (screen.place != GalleryPlace::FirstStart) GalleryStage::EndFirstStart();
  if (screen.place == GalleryPlace::FirstStart) {
  } else if (screen.place == GalleryPlace::Menu) {
    co_await stage_.ReachMenu();
  } else if (screen.place == GalleryPlace::Editor) {
    co_await stage_.ReachEditor();
  } else {
    co_await stage_.ReachLevel();
  }
  co_await screen.show(stage_);
  due_ = true;
}

void GalleryDirector::Finish(bool shown) {
  StopRoutine(routine_);
  routine_ = {};
  const GalleryScreen& screen = screens_[current_];
  // The stage's waiting text is read before leave runs; it is recorded just for a state that was
  // given up.
  outcomes_.push_back({screen.name, shown, shown ? std::string() : stage_.waitingFor()});
  if (screen.leave != nullptr) screen.leave();
  running_ = false;
  due_ = false;
}

}  // namespace Dwimbles::Gallery
