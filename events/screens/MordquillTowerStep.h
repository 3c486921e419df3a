#pragma once
// One floor of the villain's tower as its level-start popup draws it: five tower levels under a
// bar, the milestone at its foot (the wins needed to reach the floor) and, when one of its levels
// is a small win, a jar with that win's items that opens once the climb has passed it. The jar
// opens on the RefreshTowerStep message the popup publishes after the tower moved a step.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"

class MordquillTowerStep : public Engine::Cloneable<MordquillTowerStep, Engine::MonoBehaviour> {
 public:
  // Published after the tower advanced a step; every floor listens while it exists.
  struct RefreshTowerStep {
    int32_t currentStep = 0;
  };

  Engine::Ref<Engine::GameObject> rewardJar;
  Engine::Ref<Engine::Transform> jarRewardContainer;
  Engine::Ref<Engine::Transform> rewardContainerBase;
  Engine::Ref<Engine::Transform> rewardPrefab;  // carries a PrizeItem
  Engine::Ref<Engine::GameObject> mileStonePoint;
  Engine::Ref<Engine::GameObject> windowObject;
  Engine::Ref<Engine::Image> progressBar;
  Engine::Ref<Engine::Image> JarImage;
  int32_t baseLevel = 0;
  int32_t levelsInStep = 5;
  std::shared_ptr<const Engine::Sprite> MileStoneSuccesSprite;
  std::shared_ptr<const Engine::Sprite> windowSuccessSprite;
  std::shared_ptr<const Engine::Sprite> jarOpenSprite;
  int32_t currentPlayLevel = 0;
  int32_t winLevel = 0;
  std::vector<int32_t> smallwins;

  void RemapReferences(const Engine::CloneMap& map) override;

  void Setup(int32_t base, int32_t levels, const std::vector<int32_t>& rewardLevels, int32_t currentStep);
  // The fill is set at once; the speed is not used.
  void SetProgress(int32_t playerLevel, float speed = 0.0f);
  void SetMileStonePoint(int32_t base, int32_t currentLevel);
  void SetupRewardJar(int32_t rewardLevel);
  void Refresh(int32_t currentStep);

 protected:
  void Start() override;
};
