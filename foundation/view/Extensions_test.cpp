/*
 * Checks the view helpers against a headless engine: text markup, tree searches, rectangle
 * geometry, canvas coordinate mapping, animator parameters and the typed cell. Tests that need
 * scene objects create a HeadlessRuntime before any of them, and some add a log capture so that
 * log lines can be checked as results. Within a test the steps build on each other, since later
 * expectations use the sizes, positions and active states that earlier calls left behind. Expected
 * numbers are mostly written as sums so that the pivot or canvas share stays visible.
 */
#include <gtest/gtest.h>

#include <map>

#include "foundation/core/TestLogCapture.h"
#include "foundation/view/AnimatorExtensions.h"
#include "foundation/view/CanvasExtensions.h"
#include "foundation/view/LogExtensionMethods.h"
#include "foundation/view/RectTransformExtensions.h"
#include "foundation/view/StringExtensions.h"
#include "foundation/view/TransformExtention.h"
#include "foundation/view/Variable.h"
#include "foundation/view/VectorExtention.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/ui/Canvas.h"

namespace Harrowind::module::extension {
namespace {

using Engine::GameObject;
using Engine::Transform;

TEST(StringExtensions, TruncateStartsWithAnyAndMarkup) {
  EXPECT_EQ(StringExtensions::Truncate(std::string("abcdef"), 3), "abc");
  EXPECT_EQ(StringExtensions::Truncate(std::string("abcdef"), 10), "abcdef");
  // A missing string stays missing; it does not turn into an empty one.
  EXPECT_EQ(StringExtensions::Truncate(std::nullopt, 3), std::nullopt);
  EXPECT_TRUE(StringExtensions::StartsWithAny("Level_12", {"Bonus", "Level"}));
  // With no prefixes to try there is no match, so the answer is false.
  EXPECT_FALSE(StringExtensions::StartsWithAny("Level_12", {}));

  EXPECT_EQ(StringExtensionMethods::Colored("Hi", Colors::red), "<color=red>Hi</color>");
  EXPECT_EQ(StringExtensionMethods::Colored("Hi", "#FF0000"), "<color=#FF0000>Hi</color>");
  // The receiver text does not appear in the output; the tagged text comes from the format and its
  // arguments alone.
  EXPECT_EQ(StringExtensionMethods::ColorFormat("ignored", Colors::lightblue, "{0}/{1}", 3, 5),
            "<color=lightblue>3/5</color>");
  EXPECT_EQ(StringExtensionMethods::Sized("Hi", 40), "<size=40>Hi</size>");
  EXPECT_EQ(StringExtensionMethods::Bold("Hi"), "<b>Hi</b>");
  EXPECT_EQ(StringExtensionMethods::Italics("Hi"), "<i>Hi</i>");

  // The expected number is 0x0003000200000001: the Guid's first three fields, with the first in
  // the low 32 bits and the next two in 16 bits each above it. The last eight bytes have no part
  // in it.
  EXPECT_EQ(GuidExtensions::ToUInt64(System::Guid::Parse("00000001-0002-0003-0405-060708090a0b")), 844433520066561u);

  std::map<std::string, int> me{{"a", 1}};
  // Several maps are merged in one call. Key "a" is already there and keeps 1, while "b" takes 3
  // from the first map, so the 4 of the second is turned away.
  DictionaryExtensions::TryAdd<std::string, int>(me, {{{"a", 2}, {"b", 3}}, {{"b", 4}}});
  EXPECT_EQ(me, (std::map<std::string, int>{{"a", 1}, {"b", 3}}));
}

TEST(TransformExtention, SearchesClearAndLayers) {
  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  auto* root = GameObject::Create("Root")->transform();
  auto* a = GameObject::Create("A", root)->transform();
  auto* a1 = GameObject::Create("A1", a)->transform();
  auto* b = GameObject::Create("B", root)->transform();
  // B is inactive so that the searches can be shown to include it and Clear to spare it.
  b->gameObject()->SetActive(false);

  // Builds a predicate that compares the first letter of the object's name with c.
  const auto starts = [](char c) { return [c](Transform* t) { return t->gameObject()->name[0] == c; }; };
  EXPECT_EQ(TransformExtention::FirstChildOrDefault(root, starts('A')), a);
  // The order is depth first: A, then its child A1, and only then the sibling B.
  EXPECT_EQ(TransformExtention::FindChildrenRecursively(root, [](Transform*) { return true; }),
            (std::vector<Transform*>{a, a1, b}));
  // No match is reported as an empty optional, not as an empty list.
  EXPECT_EQ(TransformExtention::FindChildrenRecursively(root, starts('Z')), std::nullopt);
  // A1 matches the predicate itself, so the null shows that only children are tested, not the
  // starting node.
  EXPECT_EQ(TransformExtention::FirstChildOrDefault(a1, starts('A')), nullptr);

  EXPECT_EQ(LogExtensionMethods::Search(root, "A1"), a1);
  EXPECT_EQ(LogExtensionMethods::Search(root, "Root"), root);
  LogExtensionMethods::RecursivelyChangeLayer(root, 5);
  // The starting node keeps its own layer; only the nodes below it change.
  EXPECT_EQ(root->gameObject()->layer, 0);
  EXPECT_EQ(a1->gameObject()->layer, 5);
  auto* animator = LogExtensionMethods::GetOrAddComponent<Engine::Animator>(a);
  // The second call must find the component added by the first instead of adding another.
  EXPECT_EQ(LogExtensionMethods::GetOrAddComponent<Engine::Animator>(a), animator);
  LogExtensionMethods::SetLocalPosXZ(a, 3.0f, 4.0f);
  EXPECT_EQ(a->localPosition(), Engine::Vector3(3.0f, 0.0f, 4.0f));
  LogExtensionMethods::LogFormat(nullptr, ColorType::gray, "{0} left", 3);
  EXPECT_TRUE(log.Has("<color=gray>3 left</color>", Engine::LogType::Log));

  // The reference is taken before Clear so that the test can watch the object go away.
  Engine::Ref<GameObject> active(a->gameObject());
  EXPECT_EQ(TransformExtention::Clear(root), root);
  // A frame is run before the check, giving the removal asked for by Clear time to be carried out.
  runtime.RunFrames(1);
  EXPECT_FALSE(active);
  EXPECT_EQ(root->children(), (std::vector<Transform*>{b}));  // the inactive child stays
  // A null object yields true and also logs an error that ends with the given text.
  EXPECT_TRUE(GameObjectExtention::IsNull(active, "gone"));
  EXPECT_TRUE(log.Has("The object is null! gone", Engine::LogType::Error));
  EXPECT_FALSE(GameObjectExtention::IsNull(root->gameObject()));

  EXPECT_EQ(VectorExtention::ToStringFull({1.5f, -2.0f, 0.25f}), "1.5,-2,0.25");
  // Only x and z are drawn from the range; y keeps the 9 it came with.
  const Engine::Vector3 drawn = VectorExtention::RandomXZ({9.0f, 9.0f, 9.0f}, 0.0f, 1.0f);
  EXPECT_EQ(drawn.y, 9.0f);
  EXPECT_TRUE(drawn.x >= 0.0f && drawn.x <= 1.0f && drawn.z >= 0.0f && drawn.z <= 1.0f);
}

TEST(RectTransformExtensions, GeometryAndVisibility) {
  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  auto* parent = Engine::CreateUiObject("Parent");
  parent->SetSizeDelta({400.0f, 400.0f});
  auto* rect = Engine::CreateUiObject("Box", parent);
  rect->SetSizeDelta({100.0f, 50.0f});
  // The off-centre pivot makes the left and right shares differ, so a mix-up of p and 1 - p would
  // show in the results below.
  rect->SetPivot({0.25f, 0.5f});

  // The box grows by 100 on both axes. With this pivot the left edge moves out by 25 and the right
  // by 75, the bottom and top by 50 each.
  RectTransformExtensions::SetSize(rect, {200.0f, 150.0f});
  EXPECT_EQ(RectTransformExtensions::GetSize(rect), Engine::Vector2(200.0f, 150.0f));
  EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(0.0f, 0.0f));  // the pivot stays put
  RectTransformExtensions::SetLeftBottomPosition(rect, {10.0f, 20.0f});
  // The pivot lies 0.25 * 200 = 50 right of the left edge and 0.5 * 150 = 75 above the bottom.
  EXPECT_EQ(rect->localPosition(), Engine::Vector3(10.0f + 50.0f, 20.0f + 75.0f, 0.0f));
  RectTransformExtensions::SetRightTopPosition(rect, {10.0f, 20.0f});
  // From the right top corner the pivot lies 0.75 * 200 = 150 to the left and 75 down.
  EXPECT_EQ(rect->localPosition(), Engine::Vector3(10.0f - 150.0f, 20.0f - 75.0f, 0.0f));
  RectTransformExtensions::topRight(rect);
  EXPECT_EQ(rect->anchorMin(), Engine::Vector2(1.0f, 1.0f));
  EXPECT_EQ(rect->pivot(), Engine::Vector2(1.0f, 1.0f));

  // Screen-space corners without a camera: a 100x100 element at the screen's lower-left corner.
  auto* onScreen = Engine::CreateUiObject("OnScreen");
  onScreen->SetSizeDelta({100.0f, 100.0f});
  onScreen->SetPosition({50.0f, 50.0f, 0.0f});
  // The corners lie at 0 and 100 on both axes; those at exactly 0 count as visible.
  EXPECT_EQ(RectTransformExtensions::CountCornersVisibleFrom(onScreen, nullptr), 4);
  EXPECT_TRUE(RectTransformExtensions::IsFullyVisibleFrom(onScreen, nullptr));
  EXPECT_TRUE(log.Has("OnScreen :: (0.00, 0.00, 0.00)", Engine::LogType::Log));
  onScreen->SetPosition({0.0f, 50.0f, 0.0f});  // half off the left edge
  // The element now spans x from -50 to 50, so its two left corners drop out.
  EXPECT_EQ(RectTransformExtensions::CountCornersVisibleFrom(onScreen, nullptr), 2);
  EXPECT_TRUE(RectTransformExtensions::IsVisibleFrom(onScreen, nullptr));
  EXPECT_FALSE(RectTransformExtensions::IsFullyVisibleFrom(onScreen, nullptr));
  onScreen->gameObject()->SetActive(false);
  // The two right corners are still on the screen, so it is the inactive object that makes this
  // false.
  EXPECT_FALSE(RectTransformExtensions::IsVisibleFrom(onScreen, nullptr));

  const Engine::Rect bounds = RectTransformExtensions::GetWorldSpace(onScreen);
  EXPECT_EQ(bounds, Engine::Rect(-50.0f, 0.0f, 100.0f, 100.0f));
  // The shared array still holds the corners of the last GetWorldSpace call; index 2 is the right
  // top one.
  EXPECT_EQ(RectTransformExtensions::WorldCorners[2], Engine::Vector3(50.0f, 100.0f, 0.0f));
}

TEST(CanvasExtensions, ViewportScreenAndCanvasPoints) {
  Engine::HeadlessRuntime runtime;
  auto* canvasRect = Engine::CreateUiObject("Canvas");
  auto* canvas = canvasRect->gameObject()->AddComponent<Engine::Canvas>();
  // The canvas gets its size here, without a frame; the size is read on the next line.
  Engine::Canvas::ForceUpdateCanvases();
  const Engine::Vector2 size = canvasRect->sizeDelta();
  ASSERT_GT(size.x, 0.0f);

  // View coordinates run from 0 to 1 from the lower left, canvas coordinates from the centre, so
  // (0.5, 0.5) becomes the origin.
  EXPECT_EQ(CanvasExtensions::CalcViewToCanvas(canvasRect, Engine::Vector2(0.5f, 0.5f)), Engine::Vector2(0.0f, 0.0f));
  EXPECT_EQ(CanvasExtensions::CalcViewToCanvas(canvasRect, Engine::Vector2(0.0f, 1.0f)),
            Engine::Vector2(-size.x / 2.0f, size.y / 2.0f));
  const Engine::Rect mapped = CanvasExtensions::CalcViewToCanvas(canvasRect, Engine::Rect(0.25f, 0.5f, 0.5f, 0.25f));
  // The corner moves by (0.25 - 0.5, 0.5 - 0.5) of the canvas size, while width and height are
  // only scaled.
  EXPECT_EQ(mapped, Engine::Rect(-size.x / 4.0f, 0.0f, size.x / 2.0f, size.y / 4.0f));

  // On an overlay canvas of scale 1 the screen point under the canvas's own position is its centre.
  const Engine::Vector3 p = canvasRect->position();
  // This result is measured from the lower left corner, hence half the size and not zero at the
  // centre.
  EXPECT_EQ(CanvasExtensions::ScreenToCanvas(canvas, Engine::Vector2(p.x, p.y)), Engine::Vector2(size.x / 2.0f, size.y / 2.0f));
  // Half of the space left over on each axis when a box of 100 by 200 is centred in the canvas.
  EXPECT_EQ(CanvasExtensions::GetOffSetVector2(canvas, {100.0f, 200.0f}),
            Engine::Vector2((size.x - 100.0f) / 2.0f, (size.y - 200.0f) / 2.0f));

  // A world point through a camera: the camera's centre maps to the canvas centre.
  auto* camera = GameObject::Create("Camera")->AddComponent<Engine::Camera>();
  EXPECT_EQ(CanvasExtensions::WorldToCanvas(canvas, {0.0f, 0.0f, 0.0f}, nullptr, camera), Engine::Vector2(0.0f, 0.0f));
  auto* marker = Engine::CreateUiObject("Marker", canvasRect);
  CanvasExtensions::OverlayFromWorld(marker, Engine::Vector3(0.0f, 5.0f, 0.0f), CanvasExtensions::kViewPivot, nullptr,
                                     nullptr, camera);
  // A point 5 units above the camera's centre lands on the top edge of the view, half a canvas
  // height above the middle.
  EXPECT_EQ(marker->anchoredPosition(), Engine::Vector2(0.0f, size.y / 2.0f));
}

TEST(AnimatorExtensions, ResetAndContain) {
  Engine::HeadlessRuntime runtime;
  auto* animator = GameObject::Create("Animated")->AddComponent<Engine::Animator>();
  EXPECT_FALSE(AnimatorExtensions::IsContainParam(animator, "Open"));  // no controller
  animator->SetRuntimeAnimatorController(Engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Count", "type": "Int", "default": 2},
                     {"name": "On", "type": "Bool", "default": true}, {"name": "Rate", "type": "Float", "default": 0.5}],
      "layers": [{"states": [{"name": "Idle"}]}]})"),
                                                                                    "Reset"));
  // Each parameter is moved away from its default first, so the reset has something to undo.
  animator->SetTrigger("Open");
  animator->SetInteger("Count", 9);
  animator->SetBool("On", false);
  animator->SetFloat("Rate", 3.0f);
  AnimatorExtensions::ResetAllParameters(animator);
  AnimatorExtensions::ResetAllParameters(nullptr);
  // A trigger is read back through GetBool; false means that it is no longer set.
  EXPECT_FALSE(animator->GetBool("Open"));
  EXPECT_EQ(animator->GetInteger("Count"), 2);
  EXPECT_TRUE(animator->GetBool("On"));
  EXPECT_FLOAT_EQ(animator->GetFloat("Rate"), 0.5f);
  EXPECT_TRUE(AnimatorExtensions::IsContainParam(animator, "Open"));
  EXPECT_FALSE(AnimatorExtensions::IsContainParam(animator, "Close"));
  animator->SetEnabled(false);
  // The parameter still exists, but a disabled animator answers false.
  EXPECT_FALSE(AnimatorExtensions::IsContainParam(animator, "Open"));
}

}  // namespace
}  // namespace Harrowind::module::extension

namespace Harrowind {
namespace {

TEST(Variable, TypedCell) {
  Variable cell = Variable::Of<int32_t>();
  EXPECT_EQ(cell.GetValue<int32_t>(), 0);
  // Writing a value of another type is refused with false and leaves the cell as it was, while
  // reading as another type throws.
  EXPECT_FALSE(cell.SetValue(std::string("seven")));
  EXPECT_EQ(cell.GetValue<int32_t>(), 0);
  EXPECT_THROW(cell.GetValue<std::string>(), System::ArgumentException);
  EXPECT_TRUE(cell.SetValue<int32_t>(7));
  EXPECT_EQ(cell.GetValue<int32_t>(), 7);
  EXPECT_FALSE(cell.SetValue(7L));  // a 64-bit number is not the declared type
  EXPECT_EQ(Variable::Of<std::string>("hi").GetValue<std::string>(), "hi");
}

}  // namespace
}  // namespace Harrowind
