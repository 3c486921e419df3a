/*
 * Builds the pieces that event popups are put together from: timer, prize row, step row, buttons
 * and count badge. A builder creates a box or button under the given parent, hangs the pictures
 * and labels in it, and returns the component or text through which the caller fills it later. No
 * state is kept between calls, so a piece can be built several times under different names or
 * offsets.
 */
#include "events/screens/EventScreenParts.h"
#include "platform/engine/ui/UiPlace.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/popups/PopupFrame.h"

namespace Harrowind::TQV::EventScreenParts {

namespace {

constexpr Engine::Color kInk{0.2f, 0.2f, 0.2f};
constexpr Engine::Vector2 kTimerSize{300.0f, 64.0f};
constexpr int32_t kTimerFontSize = 36;
// Distance between slot centres. With slots 130 wide it leaves a gap of 20, which the layout uses
// as its spacing.
constexpr float kPrizeStep = 150.0f;
constexpr Engine::Vector2 kPrizeSize{130.0f, 130.0f};
constexpr Engine::Vector2 kPrizeIconSize{104.0f, 104.0f};
constexpr Engine::UiPlace kPrizeCount{{0.0f, -84.0f}, {140.0f, 44.0f}};
constexpr int32_t kPrizeFontSize = 30;
constexpr float kMarkerStep = 54.0f;
constexpr Engine::Vector2 kMarkerSize{50.0f, 50.0f};
constexpr Engine::Vector2 kTickSize{40.0f, 40.0f};
constexpr Engine::Vector2 kNextSize{100.0f, 100.0f};
constexpr Engine::Vector2 kButtonSize{440.0f, 150.0f};
constexpr int32_t kButtonFontSize = 48;
constexpr Engine::Vector2 kCountIconSize{80.0f, 80.0f};
constexpr Engine::Vector2 kCountSize{160.0f, 70.0f};
constexpr int32_t kCountFontSize = 48;

}  // namespace

// Returns its argument so that it can wrap a BuildLabel call. The text must not be null.
Engine::Text* Ink(Engine::Text* text) {
  text->color = kInk;
  return text;
}

// Lets a long title shrink to half its font size but never grow: a size of 45 may go down to 22,
// as the division drops the remainder. The size is read here, so it has to be set before the call.
// A frame without a title is accepted.
void FitTitle(Engine::Text* title) {
  if (title == nullptr) return;
  title->resizeTextForBestFit = true;
  title->resizeTextMaxSize = title->fontSize;
  title->resizeTextMinSize = title->fontSize / 2;
}

UI::TimerPanel* BuildTimer(Engine::Transform* parent, Engine::Vector2 offset) {
  Engine::RectTransform* timer = UISystem::BuildBox(parent, "Timer", offset, kTimerSize);
  auto* panel = timer->gameObject()->AddComponent<UI::TimerPanel>();
  Engine::RectTransform* banner = UISystem::BuildBox(timer, "Banner", {0.0f, 0.0f}, kTimerSize);
  // The banner is only decoration and must not catch taps meant for what lies beneath it.
  UISystem::Sliced(banner->gameObject(), "levelstart_timer")->raycastTarget = false;
  Engine::Text* time = UISystem::BuildLabel(banner, "Time", {0.0f, 0.0f}, kTimerSize - Engine::Vector2{24.0f, 8.0f}, kTimerFontSize);
  time->color = Engine::Color::white();
  panel->timerBanner = banner->gameObject();
  panel->timerText = time;
  return panel;
}

PrizeBanner* BuildPrizeBanner(Engine::Transform* parent, Engine::Vector2 offset, int32_t slots) {
  Engine::RectTransform* row = UISystem::BuildBox(parent, "PrizeBanner", offset, {kPrizeStep * static_cast<float>(slots), 220.0f});
  auto* banner = row->gameObject()->AddComponent<PrizeBanner>();
  // The shown prizes stand together in the middle however many there are.
  auto* layout = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  layout->spacing = kPrizeStep - kPrizeSize.x;
  layout->childAlignment = Engine::TextAnchor::UpperCenter;
  // The layout places the slots but leaves their size alone; with control or expansion on, it
  // could stretch them away from kPrizeSize.
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  for (int32_t i = 0; i < slots; ++i) {
    // Centres the slots around the row's middle: four of them stand at -225, -75, 75 and 225. The
    // layout arrives at the same x positions while all are shown, and closes up the row when some
    // are hidden.
    const float x = (static_cast<float>(i) - static_cast<float>(slots - 1) / 2.0f) * kPrizeStep;
    Engine::RectTransform* slot = UISystem::BuildBox(row, "Prize" + std::to_string(i + 1), {x, 20.0f}, kPrizeSize);
    UISystem::Sliced(slot->gameObject(), "popup_item_frame")->raycastTarget = false;
    auto* item = slot->gameObject()->AddComponent<PrizeItem>();
    item->item = UISystem::BuildPicture(slot, "Icon", "sticker_chest_closed", {0.0f, 0.0f}, kPrizeIconSize);
    item->itemCount = Ink(UISystem::BuildLabel(slot, "Count", kPrizeCount.offset, kPrizeCount.size, kPrizeFontSize, ""));
    // A timed item's amount is the clock (<sprite=7>) and its duration.
    item->itemCount->spriteNames = {"", "", "", "", "", "", "", "time"};
    banner->prizeItems.emplace_back(item);
  }
  return banner;
}

// The last step gets no marker of its own, so 5 steps make 4 markers, at -81, -27, 27 and 81. The
// row is as high as the glow, not the smaller markers.
TrophyRoomStepsBanner* BuildStepsBanner(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset,
                                        int32_t steps) {
  const int32_t markers = steps - 1;
  Engine::RectTransform* row = UISystem::BuildBox(parent, name, offset, {kMarkerStep * static_cast<float>(markers), kNextSize.y});
  auto* banner = row->gameObject()->AddComponent<TrophyRoomStepsBanner>();
  for (int32_t i = 0; i < markers; ++i) {
    const float x = (static_cast<float>(i) - static_cast<float>(markers - 1) / 2.0f) * kMarkerStep;
    Engine::RectTransform* rect = UISystem::BuildBox(row, "Step" + std::to_string(i + 1), {x, 0.0f}, kMarkerSize);
    auto* step = rect->gameObject()->AddComponent<TrophyRoomStep>();
    // Built before the other pictures so that it lies under them. At 100 pixels it reaches 25 past
    // each side of its marker.
    Engine::GameObject* next = UISystem::BuildPicture(rect, "Next", "levelstart_glow", {0.0f, 0.0f}, kNextSize)->gameObject();
    next->SetActive(false);
    step->NextImage = next;
    // Only this picture starts visible, so a new step looks open until its component switches the
    // three.
    step->uncheckedImg = UISystem::BuildPicture(rect, "Open", "event_milestone_locked", {0.0f, 0.0f}, kMarkerSize)->gameObject();
    Engine::RectTransform* done = UISystem::BuildBox(rect, "Done", {0.0f, 0.0f}, kMarkerSize);
    UISystem::BuildPicture(done, "Back", "event_milestone_unlocked", {0.0f, 0.0f}, kMarkerSize);
    UISystem::BuildPicture(done, "Tick", "dailybonus_tick", {0.0f, 0.0f}, kTickSize);
    done->gameObject()->SetActive(false);
    step->checkedImg = done->gameObject();
    banner->stepItems.emplace_back(step);
  }
  // The whole row starts hidden and the owner has to switch it on, since several rows may share
  // one place.
  row->gameObject()->SetActive(false);
  return banner;
}

Engine::Button* BuildMainButton(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset,
                                const std::string& text) {
  Engine::Text* caption = nullptr;
  Engine::Button* button = UISystem::BuildButton(parent, name, "popup_button_yes", offset, kButtonSize, text, &caption);
  if (caption) caption->fontSize = kButtonFontSize;
  return button;
}

// The caption pointer is optional. When given, it is always written, with null if the button came
// back without a label.
Engine::Button* BuildPlayButton(Engine::Transform* parent, Engine::Vector2 offset, Engine::Vector2 size, int32_t fontSize,
                                const std::string& text, Engine::Text** caption) {
  Engine::Text* label = nullptr;
  Engine::Button* button = UISystem::BuildButton(parent, "PlayButton", "Medium_Button", offset, size, text, &label);
  if (label) label->fontSize = fontSize;
  if (caption != nullptr) *caption = label;
  return button;
}

Engine::Text* BuildCountBadge(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset,
                              const std::string& icon) {
  // The box is 80 + 160 = 240 wide. The icon, centred at -80, covers -120 to -40 and the count,
  // centred at 40, covers -40 to 120, so they meet without overlapping. Changing either width
  // moves both.
  Engine::RectTransform* rect = UISystem::BuildBox(parent, name, offset, {kCountIconSize.x + kCountSize.x, kCountSize.y});
  UISystem::BuildPicture(rect, "Icon", icon, {-kCountSize.x / 2.0f, 0.0f}, kCountIconSize);
  return Ink(UISystem::BuildLabel(rect, "Count", {kCountIconSize.x / 2.0f, 0.0f}, kCountSize, kCountFontSize, "0"));
}

}  // namespace Harrowind::TQV::EventScreenParts
