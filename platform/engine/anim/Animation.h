#pragma once
// The legacy animation component: plays one named clip at a time on its object, without a state
// machine. Clips come from the "clips" section of an animator controller file (LoadClips) or are
// added in code; `clip` is the default one, played on Awake with playAutomatically. Clip events go
// to the handler table and to AnimationEventReceiver components, as with the animator.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/anim/AnimationEvent.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/anim/ClipSampler.h"

namespace Engine {

class Animation : public Component {
 public:
  Animation() = default;
  Animation(const Animation& other);
  std::unique_ptr<Component> Clone() const override;

  std::string clip;  // the default clip's name
  bool playAutomatically = true;
  float speed = 1.0f;

  // Takes every clip of data/Animators/<controllerName>.json; false when it cannot be read.
  bool LoadClips(const std::string& controllerName);
  void AddClip(const AnimationClipData& data);
  bool HasClip(const std::string& name) const { return clips_.count(name) != 0; }
  int32_t GetClipCount() const { return static_cast<int32_t>(clips_.size()); }

  // False when there is no clip of that name (or no default clip).
  bool Play();
  bool Play(const std::string& name);
  // Moves the clip's play position (0..1 of its length); used before or after Play.
  void SetNormalizedTime(const std::string& name, float normalizedTime);
  float GetNormalizedTime(const std::string& name) const;
  void Stop();
  void Stop(const std::string& name);
  // Stops every clip and plays this one; there is no blending, so the fade length is not used.
  bool CrossFade(const std::string& name, float fadeLength);
  // Whether the clip loops or ends once played through; nothing for an unknown clip.
  void SetLoop(const std::string& name, bool loop);
  // Seconds of the clip at speed 1; 0 for an unknown clip.
  float GetClipLength(const std::string& name) const;
  // The clip playing now; empty when none.
  const std::string& PlayingClip() const { return playing_; }
  // Writes the current pose of the playing clip now.
  void Sample();

  bool isPlaying() const { return !playing_.empty(); }
  bool IsPlaying(const std::string& name) const { return playing_ == name; }

  using EventHandler = std::function<void(const AnimationEvent&)>;
  void SetEventHandler(const std::string& functionName, EventHandler handler);

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  std::map<std::string, AnimationClipData> clips_;
  std::map<std::string, float> times_;  // seconds per clip
  std::map<std::string, std::function<void(const AnimationEvent&)>> handlers_;
  std::string playing_;
  bool fresh_ = false;
  ClipSampler sampler_;
};

}  // namespace Engine
