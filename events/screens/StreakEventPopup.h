#pragma once
// The streak's popup, opened from the streak bar of the level-start popup: the next level's number,
// what the streak is, one marker per step reached, and a play button that starts the level. Its
// bundle holds "LevelData" (the level-list entry to play) and "Title" (the level banner's text).
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/UIBasePopup.h"

class StreakEventPopup : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> playButton;
  Engine::Ref<Engine::Text> levelNumber;
  Engine::Ref<Engine::Text> Desc;
  std::vector<Engine::Ref<Engine::GameObject>> levels;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void CloseAnimation();
  void DestroyPanel();
  void OnPlayClick();
  std::function<void()> MethodByName(const std::string& name) override;

 private:
  void InitializePopup();
};
