// A small screen of the UI components drawn through the SDL device in memory, and taps fed
// through the SDL input translation.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/SdlInput.h"

namespace Engine::Sdl {
namespace {

// Lets a unique_ptr free a surface through SDL rather than with delete.
struct SurfaceCloser {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// Sets an offscreen device as the global one for the length of a test. A test builds its objects,
// runs frames, calls Shoot, then reads colours from the saved picture through At, Pixel or Ink.
// Those readers need a shot taken first, and they see that shot, not what was drawn later.
class SdlUiTest : public ::testing::Test {
 protected:
  SdlUiTest() {
    Debug::SetConsoleOutput(false);
    SetGraphicsDevice(canvas.device());
  }
  ~SdlUiTest() override {
    // The global pointer is cleared here because members, the canvas with its device among them,
    // are destroyed only after this body ends.
    SetGraphicsDevice(nullptr);
    std::filesystem::remove_all(folder);
  }

  // Offsets are in logical units with y up: the badge at {0, 500} in a centred panel is later
  // looked for 500 above the screen's centre.
  RectTransform* Box(Transform* parent, const std::string& name, Vector2 offset, Vector2 size) {
    RectTransform* rt = CreateUiObject(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(offset);
    return rt;
  }
  Text* Label(Transform* parent, const std::string& text, Vector2 offset) {
    // The tests pass this same 800 by 120 size to Ink, so the two must change together.
    auto* label = Box(parent, "Label", offset, {800, 120})->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = 60;
    label->color = Color::white();
    return label;
  }

  // Saves the last frame and reads it back; DW_SHOT_DIR keeps a copy to look at.
  void Shoot(const std::string& name = "ui") {
    std::filesystem::create_directories(folder);
    const std::string png = (folder / (name + ".png")).string();
    ASSERT_TRUE(canvas.device()->SaveScreenshot(png));
    if (const char* keep = std::getenv("DW_SHOT_DIR"); keep != nullptr && *keep != '\0') {
      std::filesystem::copy_file(png, std::filesystem::path(keep) / (name + ".png"),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr);
    // Converting to one known format lets Pixel read a pixel as a single 32-bit value, whatever
    // layout the PNG loader chose. The converted copy belongs to shot; the loaded one is freed
    // next.
    shot.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(loaded);
  }
  // Takes output pixels, which must lie inside the picture, as nothing here checks them. The value
  // 0xFF3366CC gives red 0x33, green 0x66 and blue 0xCC; alpha is always reported as 255, so
  // compare only with opaque colours.
  Color32 Pixel(int x, int y) const {
    // The pitch is in bytes and may include padding, so the row is found on a byte pointer before
    // it is read as 32-bit values.
    const auto* row = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch;
    const uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
    return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), 255};
  }
  Color32 At(Vector2 logical) const {
    // The output is half the logical size here, so the logical centre (540, 960) is read at pixel
    // (270, 480).
    const Vector2 o = canvas.device()->ToOutput(logical);
    return Pixel(static_cast<int>(o.x), static_cast<int>(o.y));
  }
  // Pixels of the rectangle (logical, centred at `centre`) that differ from `ground`.
  int Ink(Vector2 centre, Vector2 size, Color32 ground) const {
    // Logical y goes up and output y goes down, so the top left corner takes +y and the loops run
    // from a to b. A box of 800 by 120 covers 400 by 60 output pixels.
    const Vector2 a = canvas.device()->ToOutput(centre + Vector2(-size.x / 2, size.y / 2));
    const Vector2 b = canvas.device()->ToOutput(centre + Vector2(size.x / 2, -size.y / 2));
    int ink = 0;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y) {
      for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) ink += Pixel(x, y) != ground ? 1 : 0;
    }
    return ink;
  }

  OffscreenCanvas canvas{540, 960};
  HeadlessRuntime runtime;
  // The test's name is part of the path, so tests running side by side do not remove each other's
  // pictures.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("sdl_ui_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::unique_ptr<SDL_Surface, SurfaceCloser> shot;
  const Vector2 centre{540.0f, 960.0f};
};

TEST_F(SdlUiTest, PanelImageTextAndButtonDrawThroughTheDevice) {
  RectTransform* root = CreateUiObject("Canvas");
  root->gameObject()->AddComponent<Canvas>();
  auto* panel = Box(root, "Panel", {0, 0}, {900, 1400})->gameObject()->AddComponent<Image>();
  panel->color = Color(0.2f, 0.4f, 0.8f, 1.0f);
  auto* badge = Box(panel->transform(), "Badge", {0, 500}, {200, 200})->gameObject()->AddComponent<Image>();
  badge->color = Color(1.0f, 0.8f, 0.0f, 1.0f);
  Label(panel->transform(), "Level 12", {0, 250});
  Label(panel->transform(), "Grüße", {0, 100});
  Label(panel->transform(), "こんにちは", {0, -50});
  Label(panel->transform(), "안녕하세요", {0, -200});
  auto* button = Box(panel->transform(), "Play", {0, -500}, {400, 150})->gameObject()->AddComponent<Image>();
  button->color = Color(0.1f, 0.7f, 0.2f, 1.0f);
  button->gameObject()->AddComponent<Button>();
  runtime.RunFrames(1);
  Shoot();

  // 0.2, 0.4 and 0.8 of 255 come to 51, 102 and 204.
  const Color32 panelColour = panel->color;
  EXPECT_EQ(At(centre + Vector2(380, 0)), panelColour) << "the panel's colour inside it";
  EXPECT_EQ(At(centre + Vector2(0, 500)), Color32(badge->color)) << "the badge on top of it";
  EXPECT_EQ(At(centre + Vector2(0, -500)), Color32(button->color)) << "the button";
  // The panel covers x from 90 to 990 and y from 260 to 1660, so this point near the lower left
  // corner is outside it.
  EXPECT_NE(At({20, 20}), panelColour) << "outside the panel";
  // These are the labels' own offsets. Each box holds 24000 output pixels, of which more than 200
  // must differ from the panel.
  for (const float y : {250.0f, 100.0f, -50.0f, -200.0f}) {
    EXPECT_GT(Ink(centre + Vector2(0, y), {800, 120}, panelColour), 200) << "text at " << y;
  }
}

// A label scaled down to almost nothing, as one that pops in from zero starts, leaves no mark.
TEST_F(SdlUiTest, ALabelScaledBelowAPixelDrawsNothing) {
  RectTransform* root = CreateUiObject("Canvas");
  root->gameObject()->AddComponent<Canvas>();
  auto* panel = Box(root, "Panel", {0, 0}, {900, 1400})->gameObject()->AddComponent<Image>();
  panel->color = Color(0.2f, 0.4f, 0.8f, 1.0f);
  Text* label = Label(panel->transform(), "Need help?", {0, 0});
  // The 800 by 120 box shrinks to 8 by 1.2 units, which is 4 by 0.6 output pixels.
  label->transform()->SetLocalScale({0.01f, 0.01f, 1.0f});
  runtime.RunFrames(1);
  Shoot("tiny_label");
  // The label's full-size box is searched, so ink that ignored the scale would be counted too.
  EXPECT_EQ(Ink(centre, {800, 120}, Color32(panel->color)), 0);
}

// Two popups of the game's frame, banner and button at different sizes: the nine-sliced corners
// come out pixel for pixel the same, and a held button shows its pressed picture.
TEST_F(SdlUiTest, PopupFramesKeepTheirCornersAtEverySizeAndAHeldButtonLooksPressed) {
  RectTransform* root = CreateUiObject("Canvas");
  root->gameObject()->AddComponent<Canvas>();
  struct Popup {
    Image* frame;
    Image* button;
  };
  // The banner sits across the frame's top edge and the button's centre is 110 units above the
  // bottom one. For a 600 by 500 frame that is a banner 480 wide at y 230 and a button 270 wide at
  // y -140.
  const auto popup = [&](Vector2 offset, Vector2 size) {
    auto* frame = Box(root, "Frame", offset, size)->gameObject()->AddComponent<Image>();
    frame->SetSprite("popup_panel");
    frame->type = Image::Type::Sliced;
    auto* banner = Box(frame->transform(), "Banner", {0, size.y / 2 - 20}, {size.x * 0.8f, 120})
                       ->gameObject()
                       ->AddComponent<Image>();
    banner->SetSprite("popup_banner");
    banner->type = Image::Type::Sliced;
    auto* button =
        Box(frame->transform(), "Yes", {0, -size.y / 2 + 110}, {size.x * 0.45f, 120})->gameObject()->AddComponent<Image>();
    button->SetSprite("popup_button_yes");
    button->type = Image::Type::Sliced;
    // No tint: what changes when it is held is the picture alone.
    button->gameObject()->AddComponent<Button>()->transition = Selectable::Transition::None;
    return Popup{frame, button};
  };
  // Relative to the centre, the small frame covers y from 200 to 700 and the large one from -780
  // to 20, so neither covers the other's corners, even with the banners standing out by 40.
  const Popup small = popup({0, 450}, {600, 500});
  const Popup large = popup({0, -380}, {960, 800});
  runtime.RunFrames(1);
  Shoot("popups");
  // Checked first, because two frames without a picture could agree at their corners and prove
  // nothing.
  ASSERT_TRUE(small.frame->sprite->known && !small.frame->sprite->texturePath.empty()) << "the game's popup frame";

  // The frame's border is 40 sprite pixels: 40 canvas units, 20 output pixels here.
  const auto cornerDifference = [&](const Image& a, const Image& b, bool top, bool left) {
    const ScreenQuad qa = a.ComputeQuad(nullptr);
    const ScreenQuad qb = b.ComputeQuad(nullptr);
    const auto origin = [&](const Rect& r) {
      // Gives the top left pixel of the corner square, from which the loops go right and down.
      // Right corners therefore start 40 units before xMax, and bottom ones 40 units above yMin.
      return canvas.device()->ToOutput({left ? r.xMin() : r.xMax() - 40.0f, top ? r.yMax() : r.yMin() + 40.0f});
    };
    const Vector2 oa = origin(qa.rect);
    const Vector2 ob = origin(qb.rect);
    int worst = 0;
    for (int dy = 0; dy < 20; ++dy) {
      for (int dx = 0; dx < 20; ++dx) {
        const Color32 pa = Pixel(static_cast<int>(oa.x) + dx, static_cast<int>(oa.y) + dy);
        const Color32 pb = Pixel(static_cast<int>(ob.x) + dx, static_cast<int>(ob.y) + dy);
        worst = std::max({worst, std::abs(pa.r - pb.r), std::abs(pa.g - pb.g), std::abs(pa.b - pb.b)});
      }
    }
    return worst;
  };
  for (const bool top : {true, false}) {
    for (const bool left : {true, false}) {
      EXPECT_LE(cornerDifference(*small.frame, *large.frame, top, left), 6) << "corner top " << top << " left " << left;
    }
  }
  // The frame is drawn, not a flat stand-in: its rim is darker than its face.
  const Rect face = small.frame->ComputeQuad(nullptr).rect;
  // 12 units is 6 output pixels, well within the border. The bottom edge is used because the
  // banner covers the middle of the top one, while the button starts 50 units up.
  const Color32 rim = At({face.center().x, face.yMin() + 12});
  const Color32 inside = At(face.center());
  // The sums go up to 765, so the rim must be darker by more than 50 per channel on average.
  EXPECT_LT(rim.r + rim.g + rim.b + 150, inside.r + inside.g + inside.b);

  // Held down (the press lands on the small popup's button), the button shows its pressed face.
  const Rect buttonRect = small.button->ComputeQuad(nullptr).rect;
  std::vector<Color32> before;
  // A button 120 units high gives 15 samples, at 4, 12 and so on up to 116. The loop after the
  // press must take the same steps, as before[i] is matched by position.
  for (float y = buttonRect.yMin() + 4; y < buttonRect.yMax(); y += 8) before.push_back(At({buttonRect.center().x, y}));
  // The touch stays down until after the second shot; released earlier, the button would no longer
  // be held when the picture is taken.
  Input::SimulateTouch(0, TouchPhase::Began, buttonRect.center());
  runtime.RunFrames(2);
  Shoot("popups-pressed");
  int changed = 0;
  size_t i = 0;
  for (float y = buttonRect.yMin() + 4; y < buttonRect.yMax(); y += 8) changed += At({buttonRect.center().x, y}) != before[i++];
  EXPECT_GT(changed, static_cast<int>(before.size()) / 2) << "the pressed face differs down the button";
  Input::SimulateTouch(0, TouchPhase::Ended, buttonRect.center());
  runtime.RunFrames(1);
}

TEST_F(SdlUiTest, AClickThroughTheSdlInputReachesTheButtonOnce) {
  RectTransform* root = CreateUiObject("Canvas");
  root->gameObject()->AddComponent<Canvas>();
  auto* image = Box(root, "Button", {0, 0}, {400, 200})->gameObject()->AddComponent<Image>();
  int clicks = 0;
  image->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  runtime.RunFrames(1);

  SdlGraphicsDevice& device = *canvas.device();
  SdlInput input([&device](Vector2 p) { return device.ToLogical(p); });
  // The mouse position (135, 240) in points becomes output pixel (270, 480), which ToLogical turns
  // into the centre (540, 960).
  input.SetSizes({270, 480}, device.OutputSize());  // a high-DPI window: two pixels per point
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 135;
  down.button.y = 240;
  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  SDL_Event fakeDown = down;  // SDL's copy of a touch as a mouse press
  fakeDown.button.which = SDL_TOUCH_MOUSEID;
  SDL_Event fakeUp = up;
  fakeUp.button.which = SDL_TOUCH_MOUSEID;

  EXPECT_TRUE(input.Handle(down));
  // Handle refuses SDL's copy, otherwise one press would arrive twice.
  EXPECT_FALSE(input.Handle(fakeDown));
  runtime.RunFrames(1);
  // An assertion, since reading touch 0 next makes sense only if there is one.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, centre);
  EXPECT_TRUE(input.Handle(up));
  EXPECT_FALSE(input.Handle(fakeUp));
  EXPECT_FALSE(input.Handle(up)) << "a second release without a press";
  runtime.RunFrames(2);
  EXPECT_EQ(clicks, 1);

  // A real touch, and SDL's copy of the mouse as a touch.
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.touchId = 7;
  finger.tfinger.fingerId = 3;
  // SDL gives finger positions as fractions of the window, so this is its centre, on the button.
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.5f;
  SDL_Event mouseCopy = finger;
  mouseCopy.tfinger.touchId = SDL_MOUSE_TOUCHID;
  EXPECT_TRUE(input.Handle(finger));
  EXPECT_FALSE(input.Handle(mouseCopy));
  finger.type = SDL_FINGERUP;
  // Press and release both arrive before a frame has run, and the tap must still count as a click.
  EXPECT_TRUE(input.Handle(finger));
  runtime.RunFrames(3);
  EXPECT_EQ(clicks, 2);
}

TEST(SdlInput, KeysAndText) {
  HeadlessRuntime runtime;
  // Positions play no part in this test, so the conversion returns them unchanged.
  SdlInput input([](Vector2 p) { return p; });
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  EXPECT_TRUE(input.Handle(key));
  SDL_Event repeat = key;
  // SDL marks the further key-down events of a held key this way; they must not count as new
  // presses.
  repeat.key.repeat = 1;
  EXPECT_FALSE(input.Handle(repeat));
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The text is UTF-8, two bytes for this letter, copied into the event's own fixed array with its
  // terminator.
  std::snprintf(text.text.text, sizeof(text.text.text), "%s", "ü");
  EXPECT_TRUE(input.Handle(text));
  runtime.RunFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "the back key";
  EXPECT_EQ(Input::inputString(), "ü");

  struct Case {
    SDL_Keycode sdl;
    KeyCode engine;
  };
  // The pairs sample letters, digits, function keys, the keypad and arrows. The back key shares
  // Escape, and Caps Lock stands for a key that yields None.
  for (const Case c : {Case{SDLK_a, KeyCode::A}, Case{SDLK_7, KeyCode::Alpha7}, Case{SDLK_F5, KeyCode::F5},
                       Case{SDLK_AC_BACK, KeyCode::Escape}, Case{SDLK_KP_3, KeyCode::Keypad3},
                       Case{SDLK_LEFT, KeyCode::LeftArrow}, Case{SDLK_CAPSLOCK, KeyCode::None}}) {
    EXPECT_EQ(SdlInput::KeyFor(c.sdl), c.engine) << c.sdl;
  }
}

}  // namespace
}  // namespace Engine::Sdl
