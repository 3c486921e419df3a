#pragma once
// Plays the gallery's states one after another on the running game: each from its starting place,
// then holds it until the host has taken its picture. A state that does not show within the
// patience is given up, with what it was waiting for, and the next one starts.
//
//   auto* director = GalleryDirector::Create(AllScreens().all());
//   while (!director->finished()) {
//     runtime.RunFrames(1);
//     if (const GalleryScreen* due = director->pictureDue()) { ...picture...; director->PictureTaken(); }
//   }
#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"

namespace Dwimbles::Gallery {

class GalleryDirector : public Engine::Component {
 public:
  struct Outcome {
    std::string name;
    bool shown = false;
    // What a state that never showed was waiting for.
    std::string waitedFor;
  };

  // On an object of its own that outlives scene loads; the first state starts in the next frame.
  static GalleryDirector* Create(std::vector<GalleryScreen> screens, float patienceSeconds = 90.0f);

  // The state that shows now and waits for its picture; null while none does.
  const GalleryScreen* pictureDue() const;
  // The picture is taken: the state's changes are undone and the next state starts.
  void PictureTaken();
  bool finished() const { return next_ >= screens_.size() && !running_; }
  const std::vector<Outcome>& outcomes() const { return outcomes_; }

 protected:
  void Update() override;

 private:
  Engine::Routine Play(size_t index);
  void StartNext();
  void Finish(bool shown);

  std::vector<GalleryScreen> screens_;
  std::vector<Outcome> outcomes_;
  GalleryStage stage_;
  float patience_ = 90.0f;
  size_t next_ = 0;
  size_t current_ = 0;
  bool running_ = false;
  bool due_ = false;
  float startedAt_ = 0.0f;
  Engine::RoutineHandle routine_;
};

}  // namespace Dwimbles::Gallery
