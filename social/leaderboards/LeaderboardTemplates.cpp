/*
 * Builds in code the objects the leaderboard screens work on: the row template, the result popup,
 * the main leaderboard tab and the loop tab. Register hands the row and popup builders to the
 * template registries, and BuildMenuTabs attaches the two tabs to the main menu. The builders
 * create the objects, store pointers to them in the screen components and hide what must not show
 * yet; filling and showing them is left to those components. BuildRow is shared: lists create rows
 * through the registered RowTemplate, while the position row and the popup call it directly.
 * Register therefore has to run before a tab adds its first list row.
 */
#include "social/leaderboards/LeaderboardTemplates.h"

#include <string>

#include "platform/engine/Templates.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "social/leaderboards/Leaderboard.h"
#include "social/leaderboards/Leaderboard_EGL.h"
#include "social/leaderboards/LeaderboardPlayer.h"
#include "social/leaderboards/LeaderboardsWinPopup.h"
#include "ui/framework/popups/AnimationEvent.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/rewardpanels/RewardSlots.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/framework/widgets/TimerPanel.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/MenuTexts.h"

namespace Harrowind::TQV::LeaderboardTemplates {

namespace {

using Engine::Vector2;

// Also the size of the own-row highlight and of the position row's box, so changing it moves the
// sums behind the list height below.
constexpr Vector2 kRowSize{900.0f, 120.0f};
constexpr float kRowSpacing = 12.0f;
constexpr Vector2 kBadgeSize{84.0f, 84.0f};
constexpr Vector2 kAvatarSize{92.0f, 92.0f};
constexpr Vector2 kIconSize{64.0f, 64.0f};
constexpr int32_t kRowFontSize = 38;

// The tab's layout, from its centre (the tab is 1000 by 1460 with its title on top).
constexpr Vector2 kTabButtonsOffset{0.0f, 545.0f};
constexpr Vector2 kTabButtonSize{290.0f, 92.0f};
// Centre to centre: 305 less the 290 of a button leaves a gap of 15, and three buttons take 900 of
// the 960 wide box.
constexpr float kTabButtonStep = 305.0f;
// Spans y 434 to 490, between the tab buttons, which end at 499, and the list, which starts at
// 430.
constexpr Vector2 kTimerOffset{0.0f, 462.0f};
constexpr Vector2 kTimerSize{600.0f, 56.0f};
// Six rows and the list's top inset: no row stands half out of the list.
constexpr Vector2 kListOffset{0.0f, 27.0f};
// Six rows of 120 and five gaps of 12 make 780, which leaves 26 for the inset. Around its offset
// of 27 the list spans y -376 to 430. A change of row height or spacing needs this height worked
// out again.
constexpr Vector2 kListSize{940.0f, 806.0f};
// A row of 120 here covers y -530 to -410, clear of the list's lower edge at -376 and of the
// banner's upper edge at -585.
constexpr Vector2 kPositionOffset{0.0f, -470.0f};
constexpr Vector2 kBannerOffset{0.0f, -640.0f};
constexpr Vector2 kBannerSize{760.0f, 110.0f};
constexpr Vector2 kConnectSize{820.0f, 420.0f};

// The text starts empty and is set later by a text binding or by the component that holds the
// label. Best fit shrinks long names and translations from fontSize down to 18 instead of letting
// them spill over, so fontSize should not be below 18.
Engine::Text* Label(Engine::Transform* parent, const std::string& name, Vector2 offset, Vector2 size, int32_t fontSize,
                    Engine::TextAnchor anchor = Engine::TextAnchor::MiddleCenter) {
  Engine::Text* text = UISystem::BuildTintedLabel(parent, name, offset, size, fontSize, Engine::Color{0.22f, 0.18f, 0.16f}, "", anchor);
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 18;
  text->resizeTextMaxSize = fontSize;
  return text;
}

// Returns the same object so that a part can be hidden and stored in one expression; the object
// must not be null.
Engine::GameObject* Hidden(Engine::GameObject* object) {
  object->SetActive(false);
  return object;
}

// One list row: rank and badges, avatar, name, the two counters and the prize.
Engine::GameObject* BuildRow() {
  // Parts that depend on the entry (highlight, badges, counters, level and prize) start hidden,
  // and the row's methods turn on those that apply. A new optional part should start hidden as
  // well, or it would show on rows that never touch it.
  Engine::RectTransform* rect = Engine::CreateUiObject(RowTemplate);
  rect->SetSizeDelta(kRowSize);
  auto* row = rect->gameObject()->AddComponent<LeaderboardPlayer>();
  // The row's frame takes the pointer for the button on the same object; the highlight laid over
  // it below does not, so it cannot swallow the press.
  UISystem::Sliced(rect->gameObject(), "leaderboard_row")->raycastTarget = true;
  row->canvasGroup = rect->gameObject()->AddComponent<Engine::CanvasGroup>();
  row->playerButton = rect->gameObject()->AddComponent<Engine::Button>();
  // Does nothing yet: its check returns early until the list sets the viewport and
  // InitializePlayer sets the callback.
  row->playerTabVisble = rect->gameObject()->AddComponent<LeaderboardVisibility>();
  Engine::RectTransform* self = UISystem::BuildBox(rect, "SpecialBg", {}, kRowSize);
  UISystem::Sliced(self->gameObject(), "leaderboard_row_self")->raycastTarget = false;
  row->specialBg = Hidden(self->gameObject());
  row->rankText = Label(rect, "Rank", {-395.0f, 0.0f}, {90.0f, 80.0f}, 44);
  // The three badges share the rank label's place, and at 84 wide each fits within its 90.
  // SetBadge shows at most one per call.
  row->goldBadge = Hidden(UISystem::BuildPicture(rect, "GoldBadge", "leaderboard_badge_gold", {-395.0f, 0.0f}, kBadgeSize)->gameObject());
  row->silverBadge = Hidden(UISystem::BuildPicture(rect, "SilverBadge", "leaderboard_badge_silver", {-395.0f, 0.0f}, kBadgeSize)->gameObject());
  row->bronzeBadge = Hidden(UISystem::BuildPicture(rect, "BronzeBadge", "leaderboard_badge_bronze", {-395.0f, 0.0f}, kBadgeSize)->gameObject());
  row->avatarSprite = UISystem::BuildPicture(rect, "Avatar", "menu_avatar_default", {-290.0f, 0.0f}, kAvatarSize);
  row->middleLayout = UISystem::BuildBox(rect, "Middle", {-40.0f, 0.0f}, {380.0f, 100.0f})->gameObject();
  row->displayName = Label(row->middleLayout->transform(), "Name", {}, {380.0f, 70.0f}, kRowFontSize, Engine::TextAnchor::MiddleLeft);
  row->levelCountObject = Hidden(UISystem::BuildBox(rect, "LevelCount", {190.0f, 0.0f}, {160.0f, 90.0f})->gameObject());
  row->levelText = Label(row->levelCountObject->transform(), "Text", {}, {160.0f, 80.0f}, kRowFontSize);
  // Builds a hidden box with an icon and a number, stores the number's label through the reference
  // and returns the box. Both counters use the same spot, which works because the row hides both
  // before it shows the one of its kind.
  const auto counter = [&](const char* name, const char* icon, Engine::Ref<Engine::Text>& text) {
    Engine::RectTransform* box = UISystem::BuildBox(rect, name, {215.0f, 0.0f}, {200.0f, 90.0f});
    UISystem::BuildPicture(box, "Icon", icon, {-62.0f, 0.0f}, kIconSize);
    text = Label(box, "Text", {36.0f, 0.0f}, {128.0f, 70.0f}, kRowFontSize, Engine::TextAnchor::MiddleLeft);
    return Hidden(box->gameObject());
  };
  row->spellBookCountObject = counter("SpellBookCount", "hud_spellbook", row->spellBookText);
  row->serumCountObject = counter("SerumCount", "leaderboard_serum", row->srumText);
  // Covers x 320 to 440, just right of the counters, which end at 315, and inside the row's edge
  // at 450.
  Engine::RectTransform* reward = UISystem::BuildBox(rect, "Reward", {380.0f, 0.0f}, {120.0f, 110.0f});
  Engine::GameObject* cell = RewardPanelTemplates::BuildRewardCell(reward, "Bundle", {});
  // Half scale fits the shared reward cell into the small box; z stays 1.
  cell->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
  row->rewardBundle = cell->GetComponent<UI::BundleItemSlot>();
  row->rewardObject = Hidden(reward->gameObject());
  return rect->gameObject();
}

// A tab button: the sprite switches, the first child (bright label) shows when active.
Engine::Button* TabButton(Engine::Transform* parent, const std::string& name, float x, const char* textId, const char* text) {
  // The button gets no caption of its own, since it carries two labels with the same text id, one
  // for each state.
  Engine::Button* button = UISystem::BuildButton(parent, name, "leaderboard_tab_off", {x, 0.0f}, kTabButtonSize, "");
  // Leaves a margin of 15 at the sides and 10 above and below: 290 by 92 becomes 260 by 72.
  Engine::Text* on = Label(button->transform(), "On", {}, kTabButtonSize - Vector2{30.0f, 20.0f}, 40);
  on->color = Engine::Color::white();
  Engine::Text* off = Label(button->transform(), "Off", {}, kTabButtonSize - Vector2{30.0f, 20.0f}, 40);
  off->color = {0.3f, 0.22f, 0.4f};
  MenuTexts::Bind(parent->gameObject(), on, textId, text);
  MenuTexts::Bind(parent->gameObject(), off, textId, text);
  // The labels lead the button's children: "On" first, "Off" second.
  on->transform()->SetSiblingIndex(0);
  off->transform()->SetSiblingIndex(1);
  // Starts in the inactive state, in step with the "off" sprite given to the button.
  on->gameObject()->SetActive(false);
  return button;
}

// Uses the tab's "Content" child when there is one, else the tab itself. The tab must not be null;
// BuildLeaderboard checks that before calling.
Engine::Transform* ContentOf(Engine::GameObject* tab) {
  Engine::Transform* content = tab->transform()->Find("Content");
  return content ? content : tab->transform();
}

// The list, the fixed position row and the list's viewport for the rows' visibility.
struct ListParts {
  Engine::Transform* content = nullptr;
  Engine::VerticalLayoutGroup* layout = nullptr;
  Engine::RectTransform* viewport = nullptr;
};
// Gives the scroll list's inner transform as the parent for rows, and its viewport as the
// rectangle against which each row tests its visibility.
ListParts BuildList(Engine::Transform* parent) {
  Engine::RectTransform* owner = UISystem::BuildBox(parent, "List", kListOffset, kListSize);
  const UISystem::ScrollList list = UISystem::BuildVerticalScrollList(owner, kRowSpacing);
  return {list.content, list.content->GetComponent<Engine::VerticalLayoutGroup>(), list.viewport};
}

LeaderboardPlayer* PositionRow(Engine::Transform* parent, Engine::Ref<Engine::GameObject>& holder) {
  Engine::RectTransform* box = UISystem::BuildBox(parent, "PlayerPosition", kPositionOffset, kRowSize);
  Engine::GameObject* row = BuildRow();
  // False keeps the row's local placement, so it sits centred in its box.
  row->transform()->SetParent(box, false);
  // The box is hidden, not the row in it. This holder is what the own row's visibility callback
  // and ShowPosition switch, so the row itself has to stay active to appear with it.
  holder = Hidden(box->gameObject());
  auto* player = row->GetComponent<LeaderboardPlayer>();
  // The fixed row never hides itself.
  if (player->playerTabVisble) Engine::Object::DestroyImmediate(player->playerTabVisble.get());
  return player;
}

// Builds three screens on one frame, with only the first one's parent active. The popup component
// gets each screen's animator and the labels, rows and buttons it has to fill.
Engine::GameObject* BuildPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("LeaderboardsWinPopup", {900.0f, 1200.0f});
  auto* popup = UISystem::AttachPopup<LeaderboardsWinPopup>(frame);
  MenuTexts::Bind(frame.root, frame.title, "id_ui_123", "Leaderboard");
  // Makes two nested boxes: the outer parent is what gets switched on and off, and the inner one
  // carries the fade group, the animator and the animation events. The returned pair gives the
  // first for activation and the second for the popup.
  const auto screen = [&](const char* name, const char* controller) {
    Engine::RectTransform* parent = UISystem::BuildBox(frame.panel, std::string(name) + "Parent", {0.0f, -40.0f}, {860.0f, 1040.0f});
    Engine::RectTransform* rect = UISystem::BuildBox(parent, name, {}, {860.0f, 1040.0f});
    // The screen starts transparent and nothing in this builder raises the alpha, so activating
    // the parent alone does not make the inner content visible.
    rect->gameObject()->AddComponent<Engine::CanvasGroup>()->alpha = 0.0f;
    auto* animator = rect->gameObject()->AddComponent<Engine::Animator>();
    animator->SetController(controller);
    rect->gameObject()->AddComponent<AnimationEvent>();
    return std::pair{parent, animator};
  };
  // Hangs the banner on the outer parent, beside the inner box, so the inner box's alpha of 0 does
  // not hide it. The title component on the parent keeps the image and its label together.
  const auto banner = [&](Engine::RectTransform* parent, const char* id, const char* text) {
    Engine::Image* image = UISystem::BuildPicture(parent, "Banner", "popup_banner", {0.0f, 430.0f}, {640.0f, 130.0f});
    auto* title = parent->gameObject()->AddComponent<UI::UIBannerTitle>();
    title->image = image;
    Engine::Text* label = Label(image->rectTransform(), "Text", {0.0f, 4.0f}, {560.0f, 100.0f}, 46);
    label->color = Engine::Color::white();
    MenuTexts::Bind(parent->gameObject(), label, id, text);
    title->textLabels.push_back(label);
  };
  // Screen 1: the rank and the podium.
  auto [parent1, screen1] = screen("Screen1", "LeaderboardRankScreen");
  popup->screen1 = screen1;
  banner(parent1, "id_lb_result", "Your result");
  Engine::Transform* s1 = screen1->transform();
  Engine::Text* rankHead = Label(s1, "RankHead", {0.0f, 300.0f}, {700.0f, 60.0f}, 40);
  MenuTexts::Bind(parent1->gameObject(), rankHead, "id_lb_your_rank", "Your rank");
  Engine::Text* rank = Label(s1, "Rank", {0.0f, 210.0f}, {300.0f, 120.0f}, 110);
  // Rank, avatar and name go into lists, so the popup can fill several copies at once; this screen
  // adds one of each.
  popup->playerRankText.push_back(rank);
  Engine::Image* avatar = UISystem::BuildPicture(s1, "Avatar", "menu_avatar_default", {0.0f, 80.0f}, {130.0f, 130.0f});
  popup->playerAvatar.push_back(avatar);
  popup->playerNameText.push_back(Label(s1, "Name", {0.0f, -10.0f}, {700.0f, 60.0f}, 42));
  for (int32_t i = 0; i < 3; ++i) {
    Engine::GameObject* row = BuildRow();
    row->transform()->SetParent(s1, false);
    // The rows sit at y -130, -260 and -390, which leaves 10 between rows of 120; the first in
    // top3Player is the highest. The cast holds because BuildRow makes its root with a
    // RectTransform.
    dynamic_cast<Engine::RectTransform*>(row->transform())->SetAnchoredPosition({0.0f, -130.0f - 130.0f * static_cast<float>(i)});
    popup->top3Player.emplace_back(row->GetComponent<LeaderboardPlayer>());
    // An unfilled row would show as an empty frame, so each stays hidden until the popup has an
    // entry for it.
    row->SetActive(false);
  }
  // Screen 2: the period is over; the button goes on to the reward.
  auto [parent2, screen2] = screen("Screen2", "LeaderboardScreen");
  // Turns off the outer parent while the inner box stays active, so switching on the parent is
  // enough to bring the screen in.
  parent2->gameObject()->SetActive(false);
  popup->screen2 = screen2;
  banner(parent2, "id_lb_result", "Your result");
  Engine::Transform* s2 = screen2->transform();
  Engine::Text* over = Label(s2, "Message", {0.0f, 200.0f}, {760.0f, 200.0f}, 44);
  MenuTexts::Bind(parent2->gameObject(), over, "id_lb_period_over", "The leaderboard has closed. Well played!");
  // Left at the centre, where it covers y -60 to 60, between the message, which ends at 100, and
  // the button, which starts at -235.
  Engine::GameObject* own = BuildRow();
  own->transform()->SetParent(s2, false);
  popup->currentPlayerTab = own->GetComponent<LeaderboardPlayer>();
  Engine::Text* next = nullptr;
  // The caption is empty because the text binding sets it; the last argument receives the label to
  // bind.
  popup->screen2Button = UISystem::BuildButton(s2, "Continue", "popup_button_yes", {0.0f, -300.0f}, {420.0f, 130.0f}, "", &next);
  MenuTexts::Bind(parent2->gameObject(), next, "id_lb_continue", "Continue");
  // Starts locked, so the popup has to make it interactable before the player can go on.
  popup->screen2Button->SetInteractable(false);
  // Screen 3: the reward and its claim.
  auto [parent3, screen3] = screen("Screen3", "LeaderboardScreen");
  parent3->gameObject()->SetActive(false);
  popup->screen3 = screen3;
  Engine::Transform* s3 = screen3->transform();
  Engine::Text* rewardHead = Label(s3, "RewardHead", {0.0f, 330.0f}, {760.0f, 80.0f}, 52);
  MenuTexts::Bind(parent3->gameObject(), rewardHead, "id_lb_reward", "Your reward");
  UISystem::BuildPicture(s3, "Chest", "minigame_chest_gold", {0.0f, 80.0f}, {300.0f, 300.0f});
  // Has no text binding: the amount is not fixed text, so the popup must write it.
  popup->rewardText = Label(s3, "RewardText", {0.0f, -140.0f}, {500.0f, 90.0f}, 64);
  Engine::Text* claim = nullptr;
  popup->claimButton = UISystem::BuildButton(s3, "Claim", "popup_button_yes", {0.0f, -330.0f}, {420.0f, 130.0f}, "", &claim);
  MenuTexts::Bind(parent3->gameObject(), claim, "id_lb_claim", "Claim");
  // The screens were added after the frame made its close button; moving the button last puts it
  // over its siblings again.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

}  // namespace

// The row goes in under the same key that the tabs store in playerTab and LeaderboardRows::Add
// instantiates. The popup goes into the given group under its own name.
void Register(PrefabGroup& group) {
  Engine::Templates::Register(RowTemplate, BuildRow);
  UISystem::PopupTemplates::Add(group, "LeaderboardsWinPopup", BuildPopup);
}

// Adds the screen component and its parts to an existing tab, and returns null without one. Each
// call adds a whole new set, so it should run once per tab.
Leaderboard* BuildLeaderboard(Engine::GameObject* tab) {
  if (!tab) return nullptr;
  Engine::Transform* content = ContentOf(tab);
  auto* screen = tab->AddComponent<Leaderboard>();
  screen->playerTab = RowTemplate;
  screen->buttonActiveSprite = "leaderboard_tab_on";
  screen->buttonDeactiveSprite = "leaderboard_tab_off";
  Engine::RectTransform* buttons = UISystem::BuildBox(content, "TabButtons", kTabButtonsOffset, {960.0f, 100.0f});
  screen->playerLeaderboardButton = TabButton(buttons, "World", -kTabButtonStep, "id_lb_world", "World");
  // The country button sits one level deeper than the other two, in a holder of its own at the
  // middle place; its x of 0 is therefore relative to that holder.
  Engine::RectTransform* country = UISystem::BuildBox(buttons, "CountryHolder", {0.0f, 0.0f}, kTabButtonSize);
  screen->countryLeaderboardButton = TabButton(country, "Country", 0.0f, "id_lb_country", "Country");
  screen->friendLeaderboardButton = TabButton(buttons, "Friends", kTabButtonStep, "id_lb_friends", "Friends");
  Engine::RectTransform* timer = UISystem::BuildBox(content, "Timer", kTimerOffset, kTimerSize);
  screen->timerText = Label(timer, "Text", {}, kTimerSize, 38);
  screen->timer = timer->gameObject();
  const ListParts list = BuildList(content);
  screen->contentHolder = list.content;
  screen->listViewport = list.viewport;
  screen->verticlaGroup = list.layout;
  // Lives inside the list's content, so it shares its parent with the rows and is laid out among
  // them once shown. It is as wide as a row and 8 high.
  screen->leaderboardthresholder = Hidden(UISystem::BuildBox(list.content, "Threshold", {}, {kRowSize.x, 8.0f})->gameObject());
  // The call also fills currentPlayerPositionObject, with the hidden box around the row.
  screen->currentPlayerPositionTab = PositionRow(content, screen->currentPlayerPositionObject);
  Engine::Text* bannerText = nullptr;
  Engine::Button* banner = UISystem::BuildButton(content, "Banner", "popup_banner", kBannerOffset, kBannerSize, "", &bannerText);
  MenuTexts::Bind(content->gameObject(), bannerText, "id_lb_banner", "Collect spell books to climb!");
  screen->vovodevUdarudBanner = banner->gameObject();
  screen->vovodevUdarudBannerButton = banner;
  // The connect prompt for the friends list.
  Engine::RectTransform* connect = UISystem::BuildBox(content, "ConnectToFacebook", {0.0f, 0.0f}, kConnectSize);
  UISystem::Sliced(connect->gameObject(), "popup_item_frame");
  UISystem::BuildPicture(connect, "Icon", "menu_icon_facebook", {0.0f, 110.0f}, {110.0f, 110.0f});
  Engine::Text* ask = Label(connect, "Text", {0.0f, -10.0f}, {740.0f, 110.0f}, 40);
  ask->color = Engine::Color::white();
  MenuTexts::Bind(connect->gameObject(), ask, "id_lb_connect", "Connect to Facebook to see your friends");
  Engine::Text* connectLabel = nullptr;
  screen->facebookConnectButton =
      UISystem::BuildButton(connect, "Connect", "popup_button_yes", {0.0f, -140.0f}, {380.0f, 110.0f}, "", &connectLabel);
  MenuTexts::Bind(connect->gameObject(), connectLabel, "id_lb_connect_button", "Connect");
  screen->connectToFacebook = Hidden(connect->gameObject());
  return screen;
}

// Builds the loop tab from nothing, unlike BuildLeaderboard, which extends an existing one. It has
// no tab buttons and no connect prompt, but shares the list, position row and banner layout.
Leaderboard_EGL* BuildLeaderboard_EGL(Engine::Transform* parent) {
  Engine::RectTransform* rect = UISystem::BuildBox(parent, "TabLeaderBoard_EGL", {0.0f, 20.0f}, {1000.0f, 1460.0f});
  UISystem::Sliced(rect->gameObject(), "popup_panel");
  rect->gameObject()->AddComponent<Engine::CanvasGroup>();
  rect->gameObject()->AddComponent<Engine::Animator>()->SetController("MainMenuTab");
  auto* screen = rect->gameObject()->AddComponent<Leaderboard_EGL>();
  screen->playerTab = RowTemplate;
  Engine::Image* title = UISystem::BuildPicture(rect, "Title", "leaderboard_splash_EGL", {0.0f, 630.0f}, {760.0f, 170.0f});
  auto* banner = rect->gameObject()->AddComponent<UI::UIBannerTitle>();
  banner->image = title;
  Engine::Text* heading = Label(title->rectTransform(), "Text", {0.0f, 2.0f}, {560.0f, 120.0f}, 44);
  heading->color = Engine::Color::white();
  // The heading gets no text binding, so it stays empty until something writes it through
  // bannerTitle.
  banner->textLabels.push_back(heading);
  screen->bannerTitle = banner;
  // With no tab buttons above it, the timer can sit higher than in the main tab: y 472 to 528,
  // under the title, which ends at 545.
  Engine::RectTransform* timer = UISystem::BuildBox(rect, "Timer", {0.0f, 500.0f}, kTimerSize);
  auto* panel = timer->gameObject()->AddComponent<UI::TimerPanel>();
  panel->timerText = Label(timer, "Text", {}, kTimerSize, 38);
  screen->timerPanel = panel;
  screen->timer = timer->gameObject();
  const ListParts list = BuildList(rect);
  screen->contentHolder = list.content;
  screen->listViewport = list.viewport;
  screen->verticlaGroup = list.layout;
  screen->currentPlayerPositionTab = PositionRow(rect, screen->currentPlayerPositionObject);
  Engine::Text* bannerText = nullptr;
  Engine::Button* info = UISystem::BuildButton(rect, "Banner", "popup_banner", kBannerOffset, kBannerSize, "", &bannerText);
  MenuTexts::Bind(rect->gameObject(), bannerText, "id_lb_loop_banner", "Collect serum in every level!");
  screen->leaderboardBanner = info->gameObject();
  screen->leaderboardBannerButton = info;
  // Hidden only after everything is in place; whoever opens the tab has to activate it.
  rect->gameObject()->SetActive(false);
  return screen;
}

// Without the main tab neither is built, since the loop tab takes its parent from it. The two end
// up as siblings, so hiding one does not hide the other.
void BuildMenuTabs(MainMenuPopup& menu) {
  if (!menu.tabLeaderBoard) return;
  BuildLeaderboard(menu.tabLeaderBoard.get());
  if (Leaderboard_EGL* loop = BuildLeaderboard_EGL(menu.tabLeaderBoard->transform()->parent()))
    menu.tabLeaderBoard_EGL = loop->gameObject();
}

}  // namespace Harrowind::TQV::LeaderboardTemplates
