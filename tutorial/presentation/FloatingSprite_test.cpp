/*
 * Checks the finger's path, rotation, animation and handling of incomplete steps on a headless
 * runtime. A case fills the fixture's step, passes it to UpdateWithTutorialData and reads the
 * finger object or the copied lists; the timed case also advances the clock so that Update moves
 * the finger.
 */
#include "tutorial/presentation/FloatingSprite.h"

#include <gtest/gtest.h>

#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/anim/Animator.h"
#include "tutorial/presentation/TutorialTemplates.h"

namespace Harrowind::TQV {
namespace {

class Finger : public ::testing::Test {
 protected:
  Finger() {
    // The templates have to be registered before Instantiate can find one by name.
    TutorialTemplates::Register();
    finger = Engine::Object::Instantiate(TutorialTemplates::Finger)->GetComponent<FloatingSprite>();
    step.fingerScale = 1.0f;
    step.fingerType = static_cast<int32_t>(TutorialData::FingerType::Tap);
  }
  // Valid only while a finger is up, since it reads through finger->finger.
  Engine::Vector3 At() const { return finger->finger->transform()->position(); }

  Engine::HeadlessRuntime runtime;
  FloatingSprite* finger = nullptr;
  TutorialData::Data step;
};

TEST_F(Finger, LoopsOutInTheFirstTravelTimeAndBackInTheLast) {
  step.fingerPositions = {0.0f, 0.0f, 0.0f, 4.0f, 2.0f, 0.0f};
  step.fingerTravelTime = {1.0f, 2.0f};
  step.fingerRotation = {0.0f, 0.0f, 30.0f};
  finger->UpdateWithTutorialData(&step);
  ASSERT_TRUE(finger->finger);
  EXPECT_FLOAT_EQ(finger->finger->transform()->rotation(), 30.0f);
  EXPECT_TRUE(finger->finger->GetComponent<Engine::Animator>()->GetBool("Tap"));
  // Each entry is a further wait: x is 2 half way out, 4 at the second point after 1 s, 2 after
  // one of the two seconds back, 0 at the start, then 2 again.
  const struct {
    double seconds;
    float x;
  } path[] = {{0.5, 2.0f}, {0.5, 4.0f}, {1.0, 2.0f}, {1.0, 0.0f}, {0.5, 2.0f}};
  for (const auto& at : path) {
    runtime.AdvanceTime(at.seconds);
    // Outward the finger covers 4 units a second, so 0.35 allows for nearly 0.09 s of frame steps.
    EXPECT_NEAR(At().x, at.x, 0.35f) << "after a further " << at.seconds << " s";
  }
  finger->Stop();
  runtime.RunFrames(1);
  EXPECT_FALSE(finger->finger);
}

TEST_F(Finger, NoneOrNoTravelTimesShowNoFingerAndShortListsKeepTheirWholePoints) {
  step.fingerPositions = {1.0f, 1.0f, 0.0f};
  step.fingerType = static_cast<int32_t>(TutorialData::FingerType::None);
  // A travel time is present, so the type None alone keeps the finger away.
  step.fingerTravelTime = {1.0f};
  finger->UpdateWithTutorialData(&step);
  EXPECT_FALSE(finger->finger);
  step.fingerType = static_cast<int32_t>(TutorialData::FingerType::Point);
  step.fingerTravelTime = {};
  finger->UpdateWithTutorialData(&step);
  EXPECT_FALSE(finger->finger);

  step.fingerTravelTime = {1.0f, 1.0f, 1.0f};
  // Seven numbers hold two whole points, so the third travel time is dropped as well.
  step.fingerPositions = {1.0f, 1.0f, 0.0f, 3.0f, 1.0f, 0.0f, 9.0f};
  step.fingerRotation = {10.0f, 20.0f};
  finger->UpdateWithTutorialData(&step);
  ASSERT_TRUE(finger->finger);
  EXPECT_EQ(finger->positions.size(), 2u);
  EXPECT_EQ(finger->travelTimeToNextPosition.size(), 2u);
  EXPECT_FLOAT_EQ(finger->finger->transform()->rotation(), 0.0f) << "two angles are no rotation";
}

}  // namespace
}  // namespace Harrowind::TQV
