#pragma once
// The frame-rate window: the frames of each half second averaged into "N FPS", green at 20 or
// more, yellow above 10, red otherwise, in a small window the tester can drag about.
#include <cstdint>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Routine.h"

class HUDFPS : public Engine::MonoBehaviour {
 public:
  static constexpr Engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr Engine::Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  static constexpr Engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};

  // GUI units; y is a tenth of the screen's height once started.
  Engine::Rect startRect{10.0f, 128.0f, 75.0f, 50.0f};
  bool updateColor = true;
  bool allowDrag = true;
  float frequency = 0.5f;
  int32_t nbDecimal = 1;
  float accum = 0.0f;
  int32_t frames = 0;
  Engine::Color color = Engine::Color::white();
  std::string sFPS;

  static Engine::Color ColorOf(float fps);
  // The rate with nbDecimal decimals, kept within 0 to 10.
  static std::string FormatRate(float fps, int32_t decimals);
  // One frame's share: a frame of no time (a pause) counts nothing, not an endless rate.
  void AddFrame(float timeScale, float frameTime);
  // Turns what was gathered into the text and colour and starts gathering again.
  void Sample();
  // The interface pass.
  void OnGUI();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Engine::Routine FPS();
  bool registered_ = false;
};
