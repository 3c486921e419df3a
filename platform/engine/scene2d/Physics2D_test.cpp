/*
 * Runs ray, point and body checks on real objects in a headless runtime, with expected values that
 * can be worked out by hand. The collider tests place shapes with MakeCollider and query them
 * through Physics2D, changing layers, offsets and enabling between queries. The body test advances
 * time frame by frame, so the order of its steps matters: each check builds on the velocity left
 * by the one before.
 */
#include "platform/engine/scene2d/Physics2D.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/Collider2D.h"
#include "platform/engine/scene2d/Rigidbody2D.h"

namespace Engine {
namespace {

// Leaves the shape at its default size, one unit across for the three collider types used here.
template <typename T>
T* MakeCollider(const char* name, Vector3 position) {
  auto* go = GameObject::Create(name);
  go->transform()->SetPosition(position);
  return go->AddComponent<T>();
}

TEST(Physics2D, RaycastFindsTheNearestAndAllInDistanceOrder) {
  HeadlessRuntime runtime;
  // Created out of distance order, so the sorted result cannot come from registration order alone.
  auto* far = MakeCollider<BoxCollider2D>("Far", {10.0f, 0.0f, 0.0f});
  auto* near = MakeCollider<CircleCollider2D>("Near", {4.0f, 0.0f, 0.0f});
  auto* mid = MakeCollider<PolygonCollider2D>("Mid", {7.0f, 0.0f, 0.0f});
  MakeCollider<BoxCollider2D>("Aside", {5.0f, 5.0f, 0.0f});

  const RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, near);
  // The circle at x = 4 has radius 0.5, so the ray enters at 3.5.
  EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 3.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  EXPECT_EQ(hit.fraction, 0.0f);

  const auto all = Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider, near);
  EXPECT_EQ(all[1].collider, mid);
  EXPECT_EQ(all[2].collider, far);

  // Length, layers and a start inside.
  EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 3.0f));
  // The direction has length 2 but is normalised, so the ray is 7 units long, not 14, and the
  // fraction is 3.5 / 7 = 0.5.
  const RaycastHit2D limited = Physics2D::Raycast({0.0f, 0.0f}, {2.0f, 0.0f}, 7.0f);
  EXPECT_NEAR(limited.fraction, 0.5f, 1e-4f);
  near->gameObject()->layer = 2;  // "Ignore Raycast"
  EXPECT_EQ(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}).collider, mid);
  EXPECT_EQ(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 100.0f, Physics2D::AllLayers).collider, near);
  // The ray heads back towards Mid, but starting inside Far gives distance 0 and sorts first.
  const RaycastHit2D inside = Physics2D::Raycast({10.0f, 0.2f}, {-1.0f, 0.0f});
  EXPECT_EQ(inside.collider, far);
  EXPECT_EQ(inside.distance, 0.0f);
}

TEST(Physics2D, OverlapPointFollowsTransformsAndDepth) {
  HeadlessRuntime runtime;
  auto* back = MakeCollider<BoxCollider2D>("Back", {0.0f, 0.0f, 5.0f});
  auto* front = MakeCollider<BoxCollider2D>("Front", {0.0f, 0.0f, -1.0f});
  back->size = {4.0f, 4.0f};
  front->transform()->SetLocalRotation(45.0f);
  // Scaled to 2 by 2 and turned by 45 degrees, the box reaches about 1.414 along each axis.
  front->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});

  // The turned front box (a 2x2 diamond) covers (1.3, 0) but not (1.2, 1.2).
  EXPECT_EQ(Physics2D::OverlapPointAll({1.3f, 0.0f}), (std::vector<Collider2D*>{front, back}));
  EXPECT_EQ(Physics2D::OverlapPoint({1.2f, 1.2f}), back);
  // A minimum depth of 0 shuts out the front box at z = -1.
  EXPECT_EQ(Physics2D::OverlapPoint({1.3f, 0.0f}, Physics2D::DefaultRaycastLayers, 0.0f), back);
  EXPECT_EQ(Physics2D::OverlapPoint({9.0f, 9.0f}), nullptr);

  // The box now covers x from 8 to 12 and y from -2 to 2.
  back->offset = {10.0f, 0.0f};
  EXPECT_EQ(Physics2D::OverlapPoint({11.5f, 1.5f}), back);
  back->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({11.5f, 1.5f}), nullptr);
  front->gameObject()->SetActive(false);
  EXPECT_TRUE(Physics2D::OverlapPointAll({0.0f, 0.0f}).empty());
}

TEST(Rigidbody2D, ForcesImpulsesAndGravity) {
  HeadlessRuntime runtime(0.5f);
  auto* go = GameObject::Create("Body");
  auto* body = go->AddComponent<Rigidbody2D>();
  body->gravityScale = 0.0f;
  body->mass = 2.0f;
  body->AddForce({4.0f, 0.0f});  // 2 units/s^2 over one frame of 0.5 s
  runtime.RunFrames(1);
  EXPECT_NEAR(body->velocity.x, 1.0f, 1e-5f);
  // The move uses the velocity already updated in this frame: 1 * 0.5 = 0.5.
  EXPECT_NEAR(go->transform()->position().x, 0.5f, 1e-5f);
  runtime.RunFrames(1);  // the force acted once only
  EXPECT_NEAR(body->velocity.x, 1.0f, 1e-5f);
  body->AddForce({0.0f, 6.0f}, ForceMode2D::Impulse);
  // An impulse changes velocity at once, 6 / 2 = 3, with no frame in between.
  EXPECT_NEAR(body->velocity.y, 3.0f, 1e-5f);
  body->gravityScale = 1.0f;
  runtime.RunFrames(1);
  EXPECT_NEAR(body->velocity.y, 3.0f - 9.81f * 0.5f, 1e-4f);
  body->bodyType = RigidbodyType2D::Static;
  const Vector3 still = go->transform()->position();
  // The body still has a velocity here, so only its static type holds it in place.
  runtime.RunFrames(2);
  EXPECT_EQ(go->transform()->position(), still);
}

}  // namespace
}  // namespace Engine
