/*
 * Tests the overlay registry with real UI elements on a canvas: publishing and replacing keys,
 * lookups of unknown keys, re-keying an info and a coordinator's marker list. The registry is
 * static, so the fixture empties it after each test to keep keys from leaking into the next.
 */
#include "ui/framework/widgets/TutorialCoordiator.h"

#include <gtest/gtest.h>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/UiTestSupport.h"

namespace Harrowind::TQV {
namespace {

class OverlayRegistry : public Engine::Testing::UiTest {
 protected:
  OverlayRegistry() { canvas = MakeCanvas(); }
  ~OverlayRegistry() override { TutorialCoordiator::keyCoordinate.clear(); }
  // Every element is 100 by 40, the size the rect checks expect.
  Engine::RectTransform* Element(const char* name, Engine::Vector2 offset) {
    return Box(canvas->transform(), name, offset, {100.0f, 40.0f});
  }
  static Engine::Rect RectOf(const std::string& key) { return TutorialCoordiator::TryGetCoordinate(key).second; }

  Engine::Canvas* canvas = nullptr;
};

TEST_F(OverlayRegistry, AKeyPublishedTwiceKeepsTheSecondElementAndFollowsIt) {
  Engine::RectTransform* first = Element("First", {0.0f, 0.0f});
  Engine::RectTransform* second = Element("Second", {200.0f, 0.0f});
  Engine::Canvas::ForceUpdateCanvases();
  TutorialCoordiator::UpdateKeyCoordinateRect("K", first);
  TutorialCoordiator::UpdateKeyCoordinateRect("K", second);
  EXPECT_EQ(TutorialCoordiator::keyCoordinate.size(), 1u);
  const Engine::Rect at = RectOf("K");
  EXPECT_FLOAT_EQ(at.width, 100.0f);
  EXPECT_FLOAT_EQ(at.height, 40.0f);
  // Moves the element from 200 to 300 without publishing again, so the 100 added to x can come
  // only from the lookup measuring anew. That lookup also stores the rect expected after the
  // destruction below.
  second->SetAnchoredPosition({300.0f, 0.0f});
  EXPECT_FLOAT_EQ(RectOf("K").x, at.x + 100.0f) << "measured anew while the element lives";
  Engine::Object::Destroy(second->gameObject());
  runtime.RunFrames(1);
  EXPECT_FLOAT_EQ(RectOf("K").x, at.x + 100.0f) << "a destroyed element keeps its last rect";
}

TEST_F(OverlayRegistry, UnknownAndEmptyKeysAnswerFalseAndAnEmptyRect) {
  for (const char* key : {"nothing", ""}) {
    const auto [found, rect] = TutorialCoordiator::TryGetCoordinate(key);
    EXPECT_FALSE(found) << key;
    EXPECT_EQ(rect.x + rect.y + rect.width + rect.height, 0.0f);
  }
}

TEST_F(OverlayRegistry, InfosPublishOnTheirFirstFrameAndReKeyUnderADecoration) {
  auto* info = Element("Button", {})->gameObject()->AddComponent<TutorialOverlayTransformInfo>();
  info->uid = "U";
  // Start publishes the info, so the uid has to be set before this frame runs.
  runtime.RunFrames(1);
  EXPECT_TRUE(TutorialCoordiator::TryGetCoordinate("U").first);
  Engine::GameObject* decoration = Engine::GameObject::Create("D");
  info->UpdateKeyObject(decoration);
  EXPECT_FALSE(TutorialCoordiator::TryGetCoordinate("U").first);
  EXPECT_TRUE(TutorialCoordiator::TryGetCoordinate("DU").first);
  EXPECT_EQ(info->gameObject()->name, "DU");
}

TEST_F(OverlayRegistry, ACoordinatorHidesItsMarkersAndPublishesThem) {
  Engine::RectTransform* marker = Element("Marker", {});
  Engine::GameObject* holder = Engine::GameObject::Create("Coordinator");
  // Kept inactive while it is put together, so that the coordinator's Awake finds the list already
  // filled when the holder is activated.
  holder->SetActive(false);
  auto* list = holder->AddComponent<OverlayTransformHandler>();
  // The blanks after "more" check that the ends of lines are trimmed before keys are compared.
  list->m_List.push_back({"M", marker, OverlayTransformHandler::TYPE::RECT, "other\nmore  \n"});
  holder->AddComponent<TutorialCoordiator>();
  holder->SetActive(true);
  EXPECT_FALSE(marker->gameObject()->activeSelf());
  runtime.RunFrames(1);
  EXPECT_TRUE(TutorialCoordiator::TryGetCoordinate("M").first);
  EXPECT_TRUE(list->m_List[0].Contains("more"));
  EXPECT_FALSE(list->m_List[0].Contains("nothing"));
}

}  // namespace
}  // namespace Harrowind::TQV
