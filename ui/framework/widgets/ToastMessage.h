#pragma once
// A short text that animates in, stays briefly and flies or floats away, then destroys its own
// object: a one-line notice (PlayAnimation) or a floating count such as "+250" (ShowCount). Made
// from the "Prefabs/ToastMessage" or "Prefabs/Show_Count" template; nothing else holds it.
#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

class ToastMessage : public Engine::Cloneable<ToastMessage, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Text> message;

  // In over 0.5 s, held for 1 s, up and out over 1 s: 2.5 s in all.
  void PlayAnimation(const std::string& text);
  // Fades in, floats 100 units up over 3 s and fades out after 1.5 s.
  void ShowCount(const std::string& text);

  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(message); }
};
