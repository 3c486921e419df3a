/*
 * Checks the board effects by advancing a headless runtime and comparing the result with values
 * worked out from the elapsed time. The runtime's argument is the length of one frame in seconds,
 * so seven frames of 0.05 make 0.35 s. The timed tests build the runtime first, then the objects,
 * then set the public fields and start the effect, since later checks count from that start.
 * SepiaFade and FxObject are checked through static functions and need no runtime.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/assets/MusicContainer.h"
#include "matchthree/play/effects/CloudFace.h"
#include "matchthree/play/effects/FxObject.h"
#include "matchthree/play/effects/Projectiles.h"
#include "matchthree/play/effects/SpriteFades.h"
#include "matchthree/play/effects/SpriteSheet.h"
#include "matchthree/play/effects/StingerAudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/scene2d/SpriteRenderer.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Returns a sheet with its grid and frame count set but not yet playing, so a test can still set
// sleepTime or destroyOnFinish before it calls Play.
SpriteSheet* Sheet(int32_t columns, int32_t rows, int32_t frames) {
  Engine::GameObject* object = Engine::GameObject::Create("Sheet");
  object->AddComponent<Engine::SpriteRenderer>();
  auto* sheet = object->AddComponent<SpriteSheet>();
  sheet->_uvTieX = columns;
  sheet->_uvTieY = rows;
  sheet->_totalFrame = frames;
  return sheet;
}

TEST(SpriteSheet, StepsThroughItsFramesOverItsLifeAndEnds) {
  Engine::HeadlessRuntime runtime(0.05);
  SpriteSheet* sheet = Sheet(4, 4, 9);
  sheet->Play(0.9f);
  runtime.RunFrames(7);  // 0.35 s of life
  // Nine frames over 0.9 s last 0.1 s each, so 0.35 s falls in the middle of frame 3, away from
  // rounding at a frame boundary.
  EXPECT_EQ(sheet->GetFrame(), 3);
  runtime.RunFrames(1);
  EXPECT_EQ(sheet->_lastIndex, 3);
  // Frame 3 of a 4 by 4 grid is the last column of the top row: x is 3/4, and y is 1 - 1/4 because
  // the offset counts up from the bottom.
  EXPECT_FLOAT_EQ(sheet->material.mainTextureOffset.x, 0.75f);
  EXPECT_FLOAT_EQ(sheet->material.mainTextureOffset.y, 0.75f);
  EXPECT_FLOAT_EQ(sheet->material.mainTextureScale.x, 0.25f);
  runtime.RunFrames(12);
  EXPECT_FLOAT_EQ(sheet->startLifeTime, 0.0f);
  EXPECT_FLOAT_EQ(sheet->GetTotalTime(), 0.0f);

  // Four columns, two rows: frame 5 sits in the second row.
  SpriteSheet* wide = Sheet(4, 2, 8);
  wide->Play(0.8f);
  runtime.RunFrames(12);
  // 5 is one full row of 4 plus 1, so x is 1/4; the second of two rows is the lowest, so y is 0.
  EXPECT_EQ(wide->_lastIndex, 5);
  EXPECT_FLOAT_EQ(wide->material.mainTextureOffset.x, 0.25f);
  EXPECT_FLOAT_EQ(wide->material.mainTextureOffset.y, 0.0f);
}

TEST(SpriteSheet, SleepsHiddenAndGoesAwayWhenToldTo) {
  Engine::HeadlessRuntime runtime(0.1);
  SpriteSheet* sheet = Sheet(2, 2, 4);
  sheet->sleepTime = 0.3f;
  sheet->destroyOnFinish = true;
  sheet->Play(0.4f);
  // The reference reads null once its object is destroyed, so the last check can detect the
  // removal without touching the sheet.
  const Engine::Ref<SpriteSheet> ref(sheet);
  // At 0.2 s the 0.3 s sleep still hides the renderer, at 0.5 s it shows, and at 1.3 s sleep and
  // life, 0.7 s together, are over.
  runtime.RunFrames(2);
  EXPECT_FALSE(sheet->_myRenderer->enabled());
  runtime.RunFrames(3);
  EXPECT_TRUE(sheet->_myRenderer->enabled());
  runtime.RunFrames(8);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST(RazorLeafProjectile, TravelsThenDriftsAndAPauseLongerThanItsLifeNeverMoves) {
  Engine::HeadlessRuntime runtime(0.1);
  const auto make = [](float life, float pause) {
    Engine::GameObject* object = Engine::GameObject::Create("Leaf");
    object->AddComponent<Engine::SpriteRenderer>();
    auto* leaf = object->AddComponent<RazorLeafProjectile>();
    leaf->startLifeTime = life;
    leaf->pauseTime = pause;
    leaf->sleepTime = -1.0f;
    leaf->endPosition = {4.0f, 0.0f, 0.0f};
    return leaf;
  };
  RazorLeafProjectile* leaf = make(1.0f, 0.5f);
  // A pause of 3 s exceeds the 1 s life and is cut to 1 s, which leaves no time to travel.
  RazorLeafProjectile* still = make(1.0f, 3.0f);
  leaf->Initialize();
  still->Initialize();
  runtime.RunFrames(3);
  // At 0.3 s of a 0.5 s travel the leaf has covered 60 percent of the 4 units: x is 2.4.
  EXPECT_NEAR(leaf->transform()->position().x, 4.0f * 0.3f / 0.5f, 1e-3f);
  runtime.RunFrames(3);
  // Past the travel: the end, drifted by the pause's share, fading.
  EXPECT_NEAR(leaf->transform()->position().x, 4.0f + 0.5f - 0.5f * 0.3f, 1e-3f);
  EXPECT_NEAR(leaf->_myRenderer->color.a, 1.0f - 0.1f / 0.5f, 1e-3f);
  runtime.RunFrames(6);
  EXPECT_TRUE(leaf->finished);
  EXPECT_FLOAT_EQ(still->pauseTime, 1.0f);
  EXPECT_FLOAT_EQ(still->transform()->position().x, 0.0f);
}

TEST(BeamParticle, FallsByItsDescentAndFadesInItsPause) {
  Engine::HeadlessRuntime runtime(0.1);
  Engine::GameObject* object = Engine::GameObject::Create("Beam");
  object->transform()->SetPosition({0.0f, 5.0f, 0.0f});
  auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
  auto* beam = object->AddComponent<BeamParticle>();
  beam->startLifeTime = 1.0f;
  beam->pauseTime = 0.5f;
  beam->sleepTime = -1.0f;
  beam->SetRange(3.0f);
  EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.5f);
  runtime.RunFrames(8);
  // After 0.8 s the beam has dropped 12 units, from 5 to -7, and is 0.3 s into its 0.5 s fade,
  // which leaves an alpha of 0.4.
  EXPECT_NEAR(object->transform()->position().y, 5.0f - 12.0f, 1e-3f);
  EXPECT_NEAR(renderer->color.a, 1.0f - 0.3f / 0.5f, 1e-3f);
}

// The samples take both ends, both midpoints and the peak at 2 s where the rise turns into the
// fall.
TEST(SepiaFade, RisesOverTwoSecondsAndFallsOverTheNextTwo) {
  EXPECT_FLOAT_EQ(SepiaFade::Strength(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(SepiaFade::Strength(1.0f), 0.5f);
  EXPECT_FLOAT_EQ(SepiaFade::Strength(2.0f), 1.0f);
  EXPECT_FLOAT_EQ(SepiaFade::Strength(3.0f), 0.5f);
  EXPECT_FLOAT_EQ(SepiaFade::Strength(4.0f), 0.0f);
}

TEST(StingerAudioClip, DipsTheMusicAndBringsItBackEvenForAClipShorterThanAFrame) {
  Engine::HeadlessRuntime runtime(0.1);
  Engine::GameObject* musicObject = Engine::GameObject::Create("Music");
  auto* music = musicObject->AddComponent<MusicContainer>();
  music->source = musicObject->AddComponent<Engine::AudioSource>();
  // The clip ends well inside the first 0.1 s frame, the case in which a check made once a frame
  // could miss it playing.
  const auto shortClip = std::make_shared<Engine::AudioClip>("Short", 0.01f);
  Engine::GameObject* holder = Engine::GameObject::Create("Stinger");
  auto* stinger = holder->AddComponent<StingerAudioClip>();
  stinger->stinger = shortClip;
  stinger->musicContainer = music;
  const Engine::Ref<StingerAudioClip> ref(stinger);
  stinger->PlayStinger();
  EXPECT_FLOAT_EQ(music->targetVolume, 0.0f);
  runtime.RunFrames(6);
  EXPECT_FLOAT_EQ(music->targetVolume, 1.0f);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST(CloudFace, TurnsTheWayItMovesAndFadesItsMaskWhileMoving) {
  Engine::HeadlessRuntime runtime(0.1);
  Engine::GameObject* root = Engine::GameObject::Create("Cloud");
  auto* face = root->AddComponent<CloudFace>();
  face->CloudFrontFace = Engine::GameObject::Create("Front", root->transform());
  face->CludSideFace = Engine::GameObject::Create("Side", root->transform());
  auto* side = face->CludSideFace->AddComponent<Engine::SpriteRenderer>();
  auto* mask = Engine::GameObject::Create("Mask", root->transform())->AddComponent<Engine::SpriteRenderer>();
  face->bluetileMask = mask;
  struct Case {
    CloudFaceDirection direction;
    bool sideShown, mirrored;
  };
  for (const Case& c : {Case{CloudFaceDirection::Left, true, false}, Case{CloudFaceDirection::Right, true, true},
                        Case{CloudFaceDirection::Top, false, false}}) {
    // Each case restarts from an opaque mask; otherwise the zero alpha left by the case before
    // would pass the check without any fade.
    mask->color = Engine::Color::white();
    face->SetCloudFaceDirection(c.direction, TileCoordinate(0, 0));
    EXPECT_EQ(face->CludSideFace->activeSelf(), c.sideShown) << static_cast<int>(c.direction);
    EXPECT_EQ(face->CloudFrontFace->activeSelf(), !c.sideShown) << static_cast<int>(c.direction);
    if (c.sideShown) {
      EXPECT_EQ(side->flipX, c.mirrored) << static_cast<int>(c.direction);
    }
    runtime.AdvanceTime(0.6f);
    EXPECT_FLOAT_EQ(mask->color.a, 0.0f) << static_cast<int>(c.direction);
  }
  // Settling with no board to look at shows the front and leaves the mask alone.
  face->SetCloudFaceDirection(CloudFaceDirection::None, TileCoordinate(0, 0));
  EXPECT_TRUE(face->CloudFrontFace->activeSelf());
  runtime.AdvanceTime(0.6f);
  EXPECT_FLOAT_EQ(mask->color.a, 0.0f);
}

TEST(FxObject, AGroupsEffectStartsFromItsCentre) {
  struct Case {
    Vector2Int size;
    float x, y;
  };
  // The expected offsets are half the size in whole cells, rounded down, with y negated: 3 wide
  // gives 1, 2 high gives -1, and a single cell gives 0.
  for (const Case& c : {Case{{2, 2}, 1.0f, -1.0f}, Case{{3, 1}, 1.0f, 0.0f}, Case{{1, 2}, 0.0f, -1.0f},
                        Case{{1, 1}, 0.0f, 0.0f}}) {
    const Engine::Vector3 offset = FxObject::CentreOffset(c.size);
    EXPECT_FLOAT_EQ(offset.x, c.x) << c.size.x << "x" << c.size.y;
    EXPECT_FLOAT_EQ(offset.y, c.y) << c.size.x << "x" << c.size.y;
  }
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
