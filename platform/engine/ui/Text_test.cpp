#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

#include "platform/engine/ui/Shadow.h"
#include "platform/engine/ui/UiTestSupport.h"

namespace Engine {
namespace {

using Call = RecordingGraphicsDevice::Call;
using Testing::UiTest;

class TextTest : public UiTest {
 protected:
  Text* MakeText(const std::string& s, Vector2 size) {
    auto* t = Box(MakeCanvas()->transform(), "Label", {0, 0}, size)->gameObject()->AddComponent<Text>();
    t->text = s;
    return t;
  }
};

// The recording device measures 0.55 x size per character and 1.2 x size per line.
TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
  struct Case {
    const char* text;
    Vector2 box;
    int min, max, expected;
  };
  const Case cases[] = {
      {"abcdefghij", {550, 200}, 10, 200, 100},   // width bound: 10 x 0.55 x 100 = 550
      {"abc", {1000, 60}, 10, 200, 50},           // height bound: 1.2 x 50 = 60
      {"abcdefghij", {550, 200}, 10, 40, 40},     // capped by the maximum
      {"abcdefghijabcdefghij", {20, 10}, 12, 80, 12},  // nothing fits: the minimum
      {"aaaa bbbb", {250, 130}, 10, 200, 54},     // two lines: 2 x 1.2 x 54 = 129.6 high
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Text* t = MakeText(c.text, c.box);
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = c.min;
    t->resizeTextMaxSize = c.max;
    EXPECT_EQ(t->fittedFontSize(), c.expected);
  }
}

TEST_F(TextTest, RichTextColoursSizesAndSprites) {
  Text* t = MakeText("Get <color=#FF0000>10</color> <b>coins</b> <size=20>now</size> <sprite=1> <bogus>", {2000, 200});
  t->fontSize = 40;
  t->spriteNames = {"Star", "Coin"};
  runtime.RunFrames(1);
  const auto texts = device.Of(Call::Kind::Text);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0].text, "Get");
  EXPECT_EQ(texts[1].text, "10");
  EXPECT_EQ(texts[1].color, Color(1, 0, 0, 1));
  EXPECT_EQ(texts[2].text, "coins");
  EXPECT_EQ(texts[3].text, "now");
  EXPECT_FLOAT_EQ(texts[3].size, 20.0f);
  EXPECT_EQ(texts[4].text, "<bogus>");
  // "Get 10 coins now " then the sprite, 40 wide: its stand-in is drawn in the line.
  const auto shapes = device.Of(Call::Kind::FillRect);
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_NEAR(shapes[0].rect.width, 40.0f, 1e-3f);
  EXPECT_EQ(TextLayout::StripTags("<color=red>a</color> <i>b</i>"), "a b");
  EXPECT_EQ(TextLayout::ParseColor("orange"), Color(Color32(255, 165, 0, 255)));
  EXPECT_FALSE(TextLayout::ParseColor("#12345").has_value());
}

TEST_F(TextTest, AlignmentWrappingAndTruncation) {
  Text* t = MakeText("aaaa bbbb cccc", {230, 100});  // 4 chars at 36 = 79.2; two words fit in a line
  t->alignment = TextAnchor::LowerRight;
  runtime.RunFrames(1);
  auto texts = device.Of(Call::Kind::Text);
  // Lines "aaaa bbbb" and "cccc": 2 x 43.2 = 86.4 fits 100. Right-aligned, lower.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2].text, "cccc");
  EXPECT_NEAR(texts[2].rect.x, 540 + 115 - 79.2f, 1e-2f);
  EXPECT_NEAR(texts[2].rect.y, 960 - 50 + 43.2f, 1e-2f);  // top of the last line

  t->rectTransform()->SetSizeDelta({230, 60});  // one whole line only
  t->alignment = TextAnchor::UpperLeft;
  runtime.RunFrames(1);
  texts = device.Of(Call::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "aaaa");
  EXPECT_NEAR(texts[0].rect.x, 540 - 115, 1e-2f);
  EXPECT_NEAR(texts[0].rect.y, 960 + 30, 1e-2f);

  t->verticalOverflow = VerticalWrapMode::Overflow;
  t->horizontalOverflow = HorizontalWrapMode::Overflow;
  runtime.RunFrames(1);
  EXPECT_EQ(device.Of(Call::Kind::Text).size(), 3u);
  EXPECT_NEAR(t->preferredWidth(), 14 * 0.55f * 36, 1e-2f);
}

// Japanese has no spaces: its lines break beside any character, but never before a full stop.
TEST_F(TextTest, JapaneseWrapsBetweenCharactersButNotBeforeClosingPunctuation) {
  Text* t = MakeText("\u3042\u3044\u3046\u3048\u304a\u3002\u304b\u304d\u304f\u3051\u3053", {200, 1000});
  const TextLayoutResult layout = t->Layout();
  ASSERT_GT(layout.lines.size(), 1u);
  std::string joined;
  for (const TextLine& line : layout.lines) {
    ASSERT_FALSE(line.pieces.empty());
    EXPECT_NE(line.pieces.front().text.rfind("\u3002", 0), 0u) << "a line starts with the full stop";
    EXPECT_LE(line.width, 200.0f + 0.01f);
    for (const TextPiece& piece : line.pieces) joined += piece.text;
  }
  EXPECT_EQ(joined, t->text);
  EXPECT_TRUE(t->fitsRect());
}

TEST_F(TextTest, OutlineDrawsFourCopiesBehind) {
  Text* t = MakeText("Hi", {300, 100});
  auto* outline = t->gameObject()->AddComponent<Outline>();
  outline->effectColor = Color::black();
  outline->effectDistance = {2, 2};
  runtime.RunFrames(1);
  const auto texts = device.Of(Call::Kind::Text);
  ASSERT_EQ(texts.size(), 5u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i].color, Color::black());
  EXPECT_NEAR(texts[0].rect.x - texts[4].rect.x, 2.0f, 1e-3f);
  EXPECT_EQ(texts[4].color, t->color);
}

}  // namespace
}  // namespace Engine
