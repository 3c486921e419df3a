/*
 * Checks the numbers that float up over cleared tiles, from the digits chosen for a value to the
 * texts raised on a running board. The digit tests read back animator integers or ScoreNumber
 * values, while the motion tests step a HeadlessRuntime and look at position, colour and active
 * state. Pooling is judged by its effect: a finished number turns inactive, and the next request
 * gets the same object. The last test plays a swap through LevelPlayRig and compares what is shown
 * with the points the game counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/core/ObjectPool.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/board/ScoreData.h"
#include "matchthree/board/levelgen/LevelSource.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/effects/ScoreDigits.h"
#include "matchthree/play/effects/ScoreNumber.h"
#include "matchthree/play/effects/ScoreText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Templates.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Builds a controller with an Int parameter per given name, the Update and Wait triggers and a
// single Idle state, so an integer written by the code under test can be read straight back.
Engine::Animator* AnimatorWith(Engine::GameObject* object, const std::vector<std::string>& ints) {
  nlohmann::json parameters = nlohmann::json::array();
  for (const std::string& name : ints) parameters.push_back({{"name", name}, {"type", "Int"}});
  for (const char* name : {"Update", "Wait"}) parameters.push_back({{"name", name}, {"type", "Trigger"}});
  auto* animator = object->AddComponent<Engine::Animator>();
  animator->SetRuntimeAnimatorController(Engine::AnimatorController::FromJson(
      {{"parameters", parameters}, {"layers", {{{"name", "Base"}, {"default", "Idle"}, {"states", {{{"name", "Idle"}}}}}}}},
      "Digits"));
  return animator;
}

TEST(ScoreDisplay, CountsItsPlacesAndGivesEachDigitItsValue) {
  struct Case {
    int32_t score;
    int32_t count;
    std::vector<int32_t> shown;
  };
  // Zero uses no places, a minus sign takes a place of its own, and a value too long for five
  // places shows as all nines. Places fill from the left: -5 puts Minus in place 0 and 5 in place
  // 1.
  const std::vector<Case> cases{
      {0, 0, {}},
      {-5, 2, {ScoreDigits::Minus, 5}},
      {123456, 5, {9, 9, 9, 9, 9}},
  };
  Engine::HeadlessRuntime runtime;
  for (const Case& c : cases) {
    Engine::GameObject* root = Engine::GameObject::Create("Display");
    auto* display = root->AddComponent<ScoreDisplay>();
    display->animator = AnimatorWith(root, {"Digits"});
    std::vector<Engine::Animator*> digits;
    // Six digits are one more than the largest count, so the 123456 case also shows that the sixth
    // is left alone.
    for (int i = 0; i < 6; ++i) {
      Engine::GameObject* digit = Engine::GameObject::Create("Digit", root->transform());
      digits.push_back(AnimatorWith(digit, {"Number"}));
      // -1 marks a digit that was not written; the check below expects it in every place past the
      // shown ones.
      digits.back()->SetInteger("Number", -1);
      display->Digits.emplace_back(digit);
    }
    display->SetScoreValue(c.score, Engine::Color::white());
    EXPECT_EQ(display->animator->GetInteger("Digits"), c.count) << c.score;
    for (size_t i = 0; i < digits.size(); ++i) {
      const int32_t expected = i < c.shown.size() ? c.shown[i] : -1;
      EXPECT_EQ(digits[i]->GetInteger("Number"), expected) << c.score << " place " << i;
    }
  }
}

TEST(ScoreText, RisesFadesAndGoesBackToItsPool) {
  Engine::HeadlessRuntime runtime(0.05);
  auto* fx = Engine::GameObject::Create("FX")->AddComponent<MatchFXController>();
  ASSERT_NE(fx->scoreDisplayPool(), nullptr);
  ScoreText* score = fx->CreateScoreDisplay({2.0f, 3.0f, 7.0f}, Engine::Color(1.0f, 0.0f, 0.0f), 250);
  ASSERT_NE(score, nullptr);
  EXPECT_TRUE(score->gameObject()->activeSelf());
  EXPECT_EQ(score->text->text, "250");
  // The request came in at z 7, but the text is expected at z 0.
  EXPECT_FLOAT_EQ(score->transform()->position().z, 0.0f);
  EXPECT_EQ(score->pool, fx->scoreDisplayPool());
  // Full colour at first, fading in the last quarter of its rise.
  runtime.RunFrames(2);
  EXPECT_FLOAT_EQ(score->text->color.a, 1.0f);
  EXPECT_FLOAT_EQ(score->text->color.r, 1.0f);
  EXPECT_FLOAT_EQ(score->text->color.g, 0.0f);
  // With the fade spread over the last quarter, 0.875 lies halfway between 0.75 and 1, so half the
  // alpha is left.
  EXPECT_FLOAT_EQ(ScoreFadeAlpha(0.875f), 0.5f);
  ASSERT_TRUE(runtime.RunUntil([&] { return !score->gameObject()->activeSelf(); }, 60));
  // The next number reuses it.
  EXPECT_EQ(fx->CreateScoreDisplay({0.0f, 0.0f, 0.0f}, Engine::Color::white(), 10), score);
}

class ScoreSheetTest : public ::testing::Test {
 protected:
  static constexpr const char* Digit = "ScoreSheetTest.Digit";
  void SetUp() override {
    // A Score names its digit template by string, so the template has to be registered before Make
    // initialises one.
    Engine::Templates::Register(Digit, [] {
      Engine::GameObject* digit = Engine::GameObject::Create("Digit");
      digit->AddComponent<Engine::SpriteRenderer>();
      digit->AddComponent<ScoreNumber>();
      return digit;
    });
  }
  // Fills in the fields before calling Initialize by hand. What a test sets on the returned score,
  // such as destroyOnFinish, takes effect only if it is read after that call.
  Score* Make(int32_t value) {
    Engine::GameObject* root = Engine::GameObject::Create("Score");
    root->transform()->SetPosition({1.0f, 2.0f, 0.0f});
    auto* score = root->AddComponent<Score>();
    score->digit = Digit;
    score->time = false;
    score->currentValue = value;
    score->Initialize();
    return score;
  }
  Engine::HeadlessRuntime runtime{0.1};
};

TEST_F(ScoreSheetTest, LaysOutAtMostFivePlacesCentredOnItsPosition) {
  Score* score = Make(123456);
  runtime.RunFrames(1);
  // The digits are stored units first, the reverse of the places in ScoreDisplay.
  ASSERT_EQ(score->digits.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    ScoreNumber* number = score->digits[i].get();
    EXPECT_TRUE(number->gameObject()->activeSelf());
    EXPECT_EQ(number->number, 9);
  }
  // Units on the right, d = 0.125 x 4 from the centre; the score then grows from nothing.
  EXPECT_NEAR(score->digits[0]->transform()->localPosition().x, 0.5f, 1e-4f);
  EXPECT_NEAR(score->digits[4]->transform()->localPosition().x, -0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(score->transform()->localScale().x, 0.0f);

  // 42 is stored as 2, then 4. The third digit exists but is inactive: unused places are hidden,
  // not missing.
  Score* small = Make(42);
  runtime.RunFrames(1);
  EXPECT_TRUE(small->digits[1]->gameObject()->activeSelf());
  EXPECT_FALSE(small->digits[2]->gameObject()->activeSelf());
  EXPECT_EQ(small->digits[0]->number, 2);
  EXPECT_EQ(small->digits[1]->number, 4);
}

TEST_F(ScoreSheetTest, RisesThenFadesAndReturnsToItsPoolOrIsDestroyed) {
  Score* pooled = Make(10);
  pooled->targetPositionOffset = {0.0f, 1.0f, 0.0f};
  pooled->destroyOnFinish = true;
  // The pool is only somewhere to go back to here, as the score was made by Make and not taken
  // from it. The score holds a plain pointer, so the pool has to outlive the frames run below.
  ObjectPool pool(*Engine::Templates::Get(Digit), 0, nullptr);
  pooled->pool = &pool;
  Score* alone = Make(10);
  alone->destroyOnFinish = true;
  // The Ref can still be asked once the object is gone; the raw pointer must not be used after the
  // frames have run.
  const Engine::Ref<Score> aloneRef(alone);
  // Halfway up the bounce.
  runtime.RunFrames(9);
  EXPECT_NEAR(pooled->transform()->position().y, 2.0f + 0.8f / 1.5f, 1e-3f);
  runtime.RunFrames(20);
  EXPECT_FALSE(pooled->gameObject()->activeSelf());
  // The flag is down again after the return, so a next use would not begin as finished.
  EXPECT_FALSE(pooled->finished);
  EXPECT_EQ(aloneRef.get(), nullptr);
}

// Swapping (2, 1) with (2, 0) lines up four reds along the bottom row.
constexpr const char* kFourInARow =
    "limit 20\ngoal Green 50\ncolors Red Green Blue Yellow\nboard\n"
    "G Y R G B\n"
    "B G Y B G\n"
    "G Y R G B\n"
    "R R B R Y\n";

// The last text row is y 0, so (2, 0) is the blue in R R B R Y and (2, 1) is the red above it.
// Exchanging them gives R R R R Y.
TEST(FloatingScores, ClearedTilesRaiseTheirScoreOverTheirCells) {
  BoardLogCapture log;
  LevelPlayRig rig{5};
  rig.board->gameObject()->AddComponent<ScoreData>()->baseTileValue = 15;
  auto* fx = Engine::GameObject::Create("FX")->AddComponent<MatchFXController>();
  fx->board = rig.board;
  rig.game->fxController = fx;
  rig.Load(LevelSource::Parse(kFourInARow, "scores.txt"));
  ASSERT_TRUE(rig.Settle(600));
  // Matching on "15" keeps the texts that show one tile's base value and leaves out other amounts.
  const auto shown = [&] {
    std::vector<ScoreText*> texts;
    for (ScoreText* text : fx->GetComponentsInChildren<ScoreText>(false))
      if (text->text->text == "15") texts.push_back(text);
    return texts;
  };
  rig.Swap(rig.board->GetBlock(2, 1), rig.board->GetBlock(2, 0));
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return !shown().empty(); }, 300));
  // Over the bottom row, where the reds were.
  const Vector3 start = rig.board->gridStartPoint();
  for (const ScoreText* text : shown()) EXPECT_NEAR(text->transform()->position().y, start.y, 0.5f);
  // The level's total takes the same scores.
  EXPECT_GT(rig.game->pointsTotal, 0);
  // Four tiles at 15 make 60. The remainder check still holds if falling tiles clear more, where
  // an exact total would not.
  EXPECT_EQ(rig.game->pointsTotal % 15, 0);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
