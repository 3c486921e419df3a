#include <gtest/gtest.h>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/SpriteDrawer.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiTestSupport.h"

namespace Engine {
namespace {

using Call = RecordingGraphicsDevice::Call;

// A whole small screen built the way scene builders do, read back from what it draws.
class PanelTest : public Testing::UiTest {};

TEST_F(PanelTest, APanelWithAPictureATextAndAButtonReadsWithoutArt) {
  SpriteDrawer::SetShowStandInNames(true);  // the debug mode names the stand-ins
  SpriteCatalog::Register(Sprite{.name = "PanelBackground", .color = Color(0.9f, 0.85f, 0.7f, 1.0f)});

  RectTransform* root = CreateUiObject("PopupCanvas");
  auto* canvas = root->gameObject()->AddComponent<Canvas>();
  canvas->sortingOrder = 10;
  root->gameObject()->AddComponent<CanvasScaler>();

  RectTransform* panel = CreateUiObject("Panel", root);
  panel->SetSizeDelta({800, 600});
  auto* background = panel->gameObject()->AddComponent<Image>();
  background->SetSprite("PanelBackground");
  background->type = Image::Type::Sliced;

  RectTransform* title = CreateUiObject("Title", panel);
  title->SetAnchorMin({0, 1});
  title->SetAnchorMax({1, 1});
  title->SetPivot({0.5f, 1});
  // The anchors span the panel's width, so the title is 800 - 40 = 760 wide; they meet in height,
  // so 120 is the height itself.
  title->SetSizeDelta({-40, 120});
  title->SetAnchoredPosition({0, -20});
  auto* text = title->gameObject()->AddComponent<Text>();
  text->text = "Level <color=#FF8800>12</color>";
  text->alignment = TextAnchor::MiddleCenter;
  text->fontSize = 64;

  RectTransform* play = CreateUiObject("Play", panel);
  play->SetAnchorMin({0.5f, 0});
  play->SetAnchorMax({0.5f, 0});
  play->SetSizeDelta({320, 120});
  play->SetAnchoredPosition({0, 100});
  play->gameObject()->AddComponent<Image>()->SetSprite("PlayButton");  // in no catalogue: grey stand-in
  auto* button = play->gameObject()->AddComponent<Button>();
  int plays = 0;
  button->onClick.AddListener([&] { ++plays; });

  runtime.RunFrames(1);
  std::vector<std::string> texts;
  for (const Call& c : device.Of(Call::Kind::Text)) texts.push_back(c.text);
  // Draw order: the parent before its children, siblings as created. The colour tag splits the
  // title into two runs.
  EXPECT_EQ(texts, (std::vector<std::string>{"PanelBackground", "Level", "12", "PlayButton"}));

  // The panel's centre is at (540, 960): 300 down is its bottom edge, and the button sits 100
  // above that.
  Tap({540, 960 - 300 + 100});
  EXPECT_EQ(plays, 1);
  // The switch is static and would otherwise carry over into later tests.
  SpriteDrawer::SetShowStandInNames(false);
}

}  // namespace
}  // namespace Engine
