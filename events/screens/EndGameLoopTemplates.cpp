/*
 * Builds the object trees of the event ending popups and the end-game loop's screens in code, and
 * registers each builder under its popup's name. Most go through BuildSimple, which makes a frame
 * with a badge, a message and one button; the caller then hands that button to the field its popup
 * class reads. The info popup and the celebration are laid out by hand, as they carry a timer and
 * prizes, or action nodes and a spawnable canvas. The builders only place and connect parts: the
 * popup classes attach the press handlers later.
 */
#include "events/screens/EndGameLoopTemplates.h"
#include "platform/engine/ui/UiPlace.h"

#include <memory>
#include <string>

#include "events/screens/EndGameLoopScreens.h"
#include "events/screens/EventEndingPopups.h"
#include "foundation/actions/ObjectActions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/framework/widgets/TimerPanel.h"

namespace Harrowind::TQV::EndGameLoopTemplates {

namespace {

using UISystem::PopupTemplates::Localized;

// Reference pixels of the 1080 x 1920 canvas.
constexpr Engine::Vector2 kPopupSize{900.0f, 1000.0f};
// Offset and size work together. Taken as centre offsets, the badge covers 230 plus or minus 130,
// so 100 to 360, the message -160 to 80 and the button -435 to -285. A change to one size needs a
// look at its neighbours' offsets.
constexpr Engine::Vector2 kBadgeOffset{0.0f, 230.0f};
constexpr Engine::Vector2 kBadgeSize{260.0f, 260.0f};
constexpr Engine::Vector2 kTextOffset{0.0f, -40.0f};
constexpr Engine::Vector2 kTextSize{760.0f, 240.0f};
constexpr int32_t kTextFontSize = 40;
constexpr Engine::Vector2 kButtonOffset{0.0f, -360.0f};
constexpr Engine::Vector2 kButtonSize{440.0f, 150.0f};
constexpr int32_t kButtonFontSize = 48;
constexpr Engine::Color kInk{0.2f, 0.2f, 0.2f};

// The info popup.
constexpr Engine::Vector2 kInfoSize{900.0f, 1300.0f};
constexpr Engine::Vector2 kSplashOffset{0.0f, 380.0f};
constexpr Engine::Vector2 kSplashSize{220.0f, 220.0f};
constexpr Engine::Vector2 kTimerOffset{0.0f, 240.0f};
constexpr Engine::Vector2 kTimerSize{300.0f, 64.0f};
constexpr int32_t kTimerFontSize = 36;
// The lower half of the info popup is stacked the same way: text from 10 to 190, prize row from
// -260 to -40, play button from -555 to -405, inside a panel that reaches 650 from its centre.
constexpr Engine::UiPlace kDesc{{0.0f, 100.0f}, {780.0f, 180.0f}};
constexpr int32_t kDescFontSize = 36;
constexpr Engine::Vector2 kPrizeOffset{0.0f, -150.0f};
// The step is the slot width of 130 plus a gap of 20.
constexpr float kPrizeStep = 150.0f;
// Five steps of 150 make a row 750 wide in a panel of 900; a sixth slot would use the panel's full
// width.
constexpr int32_t kPrizeSlots = 5;
constexpr Engine::Vector2 kPrizeSize{130.0f, 130.0f};
constexpr Engine::Vector2 kPrizeIconSize{110.0f, 110.0f};
constexpr Engine::UiPlace kPrizeCount{{0.0f, -80.0f}, {140.0f, 44.0f}};
constexpr int32_t kPrizeFontSize = 30;
constexpr Engine::Vector2 kInfoPlayOffset{0.0f, -480.0f};

// The celebration.
constexpr Engine::Vector2 kMushroomOffset{0.0f, 120.0f};
constexpr Engine::Vector2 kMushroomSize{420.0f, 420.0f};
constexpr Engine::Vector2 kCelebrateOffset{0.0f, -200.0f};

// Gives the dark labels one shared ink. The timer's white label calls BuildTintedLabel itself for
// that reason.
Engine::Text* Text(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset, Engine::Vector2 size,
                   int32_t fontSize, const std::string& text) {
  Engine::Text* label = UISystem::BuildTintedLabel(parent, name, offset, size, fontSize, kInk, text);
  return label;
}

Engine::Button* MainButton(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset, const std::string& text) {
  // BuildButton hands the caption back through this pointer, which is how the larger font size can
  // be set after the button exists.
  Engine::Text* caption = nullptr;
  Engine::Button* button = UISystem::BuildButton(parent, name, "popup_button_yes", offset, kButtonSize, text, &caption);
  if (caption) caption->fontSize = kButtonFontSize;
  return button;
}

// A popup of badge, message and one button; the builder sets the class's own fields.
struct Simple {
  UISystem::PopupFrame frame;
  // Not owned: the button lives in the frame's object tree, so copying this struct out of the
  // builder leaves the pointer valid.
  Engine::Button* button = nullptr;
};

// The shared build for popups with a single action. It attaches the Popup component and returns
// the button unassigned, because each class keeps it in a field of a different name or type. Each
// text comes as an id with its English wording.
template <typename Popup>
Simple BuildSimple(const std::string& name, const std::string& badge, const std::string& titleId, const std::string& title,
                   const std::string& textId, const std::string& text, const std::string& buttonId, const std::string& button) {
  Simple simple;
  simple.frame = UISystem::BuildPopupFrame(name, kPopupSize);
  UISystem::AttachPopup<Popup>(simple.frame, UISystem::EBackButtonType::CloseCancel);
  // The title may be absent and is checked; the close button is used unchecked below, so the frame
  // has to have one.
  if (simple.frame.title) simple.frame.title->text = Localized(titleId, title);
  Engine::Transform* panel = simple.frame.panel;
  UISystem::BuildPicture(panel, "Badge", badge, kBadgeOffset, kBadgeSize);
  Text(panel, "Message", kTextOffset, kTextSize, kTextFontSize, Localized(textId, text));
  simple.button = MainButton(panel, "MainButton", kButtonOffset, Localized(buttonId, button));
  // Later siblings draw over earlier ones, so the close button goes last to stay on top of the
  // badge and the message.
  simple.frame.closeButton->transform()->SetAsLastSibling();
  return simple;
}

// Popup needs a continueButton field. The caption is the same for every ending, so only badge,
// title and message vary.
template <typename Popup>
Engine::GameObject* BuildEnding(const std::string& name, const std::string& badge, const std::string& titleId,
                                const std::string& title, const std::string& textId, const std::string& text) {
  Simple simple = BuildSimple<Popup>(name, badge, titleId, title, textId, text, "id_ending_continue", "Continue");
  // BuildSimple put the component on the root, so it is fetched from there by its exact type.
  simple.frame.root->GetComponent<Popup>()->continueButton = simple.button;
  return simple.frame.root;
}

Engine::GameObject* BuildInfoPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("EndGameLoopInfoPopup", kInfoSize);
  auto* popup = UISystem::AttachPopup<EndGameLoopInfoPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  // OnShow replaces this title with the event's own when it has one; the text set below is what
  // stays otherwise.
  popup->Title = frame.title;
  if (frame.title) frame.title->text = Localized("id_event_endgameloop", "Serum Garden");
  Engine::Transform* panel = frame.panel;
  // The garden's mushroom: the leaderboard's ribbon would stand empty here, without its title.
  UISystem::BuildPicture(panel, "Splash", "event_egl_mushroom", kSplashOffset, kSplashSize);
  Engine::RectTransform* timer = UISystem::BuildBox(panel, "Timer", kTimerOffset, kTimerSize);
  // The panel component sits on the outer box with banner and time beneath it, so when OnShow
  // deactivates that object for lack of time, both disappear with it.
  auto* timerPanel = timer->gameObject()->AddComponent<UI::TimerPanel>();
  Engine::RectTransform* banner = UISystem::BuildBox(timer, "Banner", {0.0f, 0.0f}, kTimerSize);
  // A decorative picture should not catch presses, so it is taken out of raycasts; the prize slots
  // below do the same.
  UISystem::Sliced(banner->gameObject(), "levelstart_timer")->raycastTarget = false;
  // The label is inset from its banner: 300 by 64 less 24 by 8 leaves 276 by 56 for the digits.
  Engine::Text* time = UISystem::BuildTintedLabel(banner, "Time", {0.0f, 0.0f}, kTimerSize - Engine::Vector2{24.0f, 8.0f}, kTimerFontSize,
                                                  Engine::Color::white());
  timerPanel->timerBanner = banner->gameObject();
  timerPanel->timerText = time;
  popup->timerPanel = timerPanel;
  popup->Desc = Text(panel, "Desc", kDesc.offset, kDesc.size, kDescFontSize,
                     Localized("id_event_endgameloop_desc", "Win levels for serums and bring the garden back to bloom!"));
  // The box is as wide as all the steps together, so the slots computed below stay within it.
  Engine::RectTransform* prizes = UISystem::BuildBox(panel, "PrizeBanner", kPrizeOffset, {kPrizeStep * kPrizeSlots, 220.0f});
  auto* banner2 = prizes->gameObject()->AddComponent<PrizeBanner>();
  for (int32_t i = 0; i < kPrizeSlots; ++i) {
    // Centres the row on 0. With five slots the middle index is 2, so x runs -300, -150, 0, 150,
    // 300. Dividing by 2.0f keeps the half step an even count needs: four slots would give -225,
    // -75, 75, 225.
    const float x = (static_cast<float>(i) - (kPrizeSlots - 1) / 2.0f) * kPrizeStep;
    // Raised by 20 to make room for the count: the slot's top is at 85 and the count's bottom at
    // -82, both inside the box's half height of 110.
    Engine::RectTransform* slot = UISystem::BuildBox(prizes, "Prize" + std::to_string(i + 1), {x, 20.0f}, kPrizeSize);
    UISystem::Sliced(slot->gameObject(), "popup_item_frame")->raycastTarget = false;
    auto* item = slot->gameObject()->AddComponent<PrizeItem>();
    item->item = UISystem::BuildPicture(slot, "Icon", "leaderboard_serum", {0.0f, 0.0f}, kPrizeIconSize);
    // The count starts out empty, so a slot that is never filled shows no number.
    item->itemCount = Text(slot, "Count", kPrizeCount.offset, kPrizeCount.size, kPrizeFontSize, "");
    // Added from left to right, so the banner's list order is also the order on screen.
    banner2->prizeItems.emplace_back(item);
  }
  popup->prizeBanner = banner2;
  popup->playButton = MainButton(panel, "PlayButton", kInfoPlayOffset, Localized("id_levelstart_play", "Play"));
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

// The button does not leave the loop by itself: its handler opens the quit confirmation, and the
// exit is requested from there.
Engine::GameObject* BuildExitPopup() {
  Simple simple = BuildSimple<EndGameLoopExitPopup>(
      "EndGameLoopExitPopup", "event_badge_endgame", "id_egl_exit_title", "New levels!", "id_egl_exit_text",
      "New levels have arrived. Leave the serum garden to play them?", "id_egl_exit_button", "Play new levels");
  simple.frame.root->GetComponent<EndGameLoopExitPopup>()->playNewContentButton = simple.button;
  return simple.frame.root;
}

Engine::GameObject* BuildQuitConfirmPopup() {
  Simple simple = BuildSimple<EndGameLoopQuitConfirmPopup>(
      "EndGameLoopQuitConfirmPopup", "event_badge_endgame", "id_egl_quit_title", "Leave the garden?", "id_egl_quit_text",
      "Your serums of this week stay on the leaderboard.", "id_egl_quit_button", "Leave");
  // This button is the one that publishes the exit request; the frame's close button only closes
  // the popup.
  simple.frame.root->GetComponent<EndGameLoopQuitConfirmPopup>()->quitButton = simple.button;
  return simple.frame.root;
}

Engine::GameObject* BuildExitToMainMenuPopup() {
  Simple simple = BuildSimple<ExitToMainMenuPopup>(
      "ExitToMainMenuPopup", "habitat_icon_EGL_Garden", "id_egl_back_title", "Back home?", "id_egl_back_text",
      "Go back to your own habitat? You can return to the garden later.", "id_egl_back_button", "Go home");
  // ExitToMainMenuPopup has a quitButton of its own, not one inherited from a shared base, so the
  // lookup must name this exact type.
  simple.frame.root->GetComponent<ExitToMainMenuPopup>()->quitButton = simple.button;
  return simple.frame.root;
}

// The effect canvas the flying mushroom moves onto while the celebration closes.
Engine::GameObject* BuildFxCanvas() {
  // Built without a parent, as a root of its own outside the popup's tree, so the popup's removal
  // does not take it away.
  Engine::RectTransform* root = Engine::CreateUiObject("FxCanvas", nullptr);
  root->Stretch();
  // A high sorting order puts this canvas, and the mushroom moved onto it, over canvases with a
  // lower one.
  root->gameObject()->AddComponent<Engine::Canvas>()->sortingOrder = 900;
  return root->gameObject();
}

Engine::GameObject* BuildMushroomScreen() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("EndGameMushroomScreen", kPopupSize);
  auto* popup = UISystem::AttachPopup<EndGameMushroomScreen>(frame, UISystem::EBackButtonType::CloseCancel);
  if (frame.title) frame.title->text = Localized("id_egl_loop_done_title", "Loop complete!");
  Engine::Transform* panel = frame.panel;
  // Kept in a variable because two nodes need it: "open" switches this object on, and "flying
  // mushroom" is attached to it.
  Engine::Image* mushroom = UISystem::BuildPicture(panel, "FlyingMushroom", "event_egl_mushroom", kMushroomOffset, kMushroomSize);
  Text(panel, "Message", kCelebrateOffset, kTextSize, kTextFontSize,
       Localized("id_egl_loop_done_text", "The garden blooms anew. A new loop of levels begins!"));
  Engine::Button* go = MainButton(panel, "ContinueButton", kButtonOffset, Localized("id_ending_continue", "Continue"));
  // The continue button is the screen's close button; the corner one presses it too.
  frame.closeButton->gameObject()->SetActive(false);
  // From here on the popup's close button is the continue button, so the listener from
  // CloseButtonListner and the back key's press both land on it.
  popup->closeButton = go;
  auto* nodes = frame.root->AddComponent<ActionNodeContainer>();
  // The opening shows the mushroom; the flight down ends at once on this design.
  for (const char* label : {"open", "flying down"}) {
    // Each of these nodes gets an empty holder object under the root, since it acts on its list of
    // objects and not on the object it sits on.
    Engine::GameObject* holder = Engine::GameObject::Create(label);
    holder->transform()->SetParent(frame.root->transform(), false);
    auto* node = holder->AddComponent<ActionBehaviour::ActiveGameObject>();
    // Only "open" gets an object. "flying down" keeps an empty list, but must still exist as a
    // node so that EndStep takes the route through its callbacks.
    if (std::string(label) == "open") node->objects.emplace_back(mushroom->gameObject());
    // EndGameMushroomScreen asks for its nodes by these exact labels; a renamed label is simply
    // not found, and its step is skipped.
    nodes->AddActionNode(label, node);
  }
  // This node sits on the mushroom itself, not on a holder, because OnClickedContinue moves the
  // node's own transform to the effect canvas; a holder would travel there empty.
  nodes->AddActionNode("flying mushroom", mushroom->gameObject()->AddComponent<ActionBehaviour::ActiveGameObject>());
  popup->container = nodes;
  auto templates = std::make_shared<PrefabGroup>();
  templates->name = "EndGameMushroomScreen";
  // The first name is the one OnClickedContinue spawns by. The entry holds the builder function
  // and not a finished canvas, so no canvas exists until the player continues.
  templates->m_Prefabs.push_back({"FxCanvas", Engine::Template{"FxCanvas", BuildFxCanvas}});
  popup->templates = templates;
  return frame.root;
}

}  // namespace

// Pairs each popup name with its builder; registering passes functions on and builds nothing here.
// The ending popups need a lambda because their builder takes arguments, while the others are
// passed directly. Each name appears again inside its builder as the root's name, so a rename has
// to cover both places.
void Register(PrefabGroup& group) {
  using UISystem::PopupTemplates::Add;
  Add(group, "ChristmasEndingPopup", [] {
    return BuildEnding<ChristmasEndingPopup>("ChristmasEndingPopup", "event_badge_christmas", "id_ending_christmas",
                                             "Christmas", "id_ending_text", "The event has ended. Thank you for playing!");
  });
  Add(group, "HalloweenEndingPopup", [] {
    return BuildEnding<HalloweenEndingPopup>("HalloweenEndingPopup", "event_badge_halloween", "id_ending_halloween",
                                             "Halloween", "id_ending_text", "The event has ended. Thank you for playing!");
  });
  Add(group, "ZelvadorDudavOrurEndingPopup", [] {
    return BuildEnding<ZelvadorDudavOrurEndingPopup>("ZelvadorDudavOrurEndingPopup", "event_badge_dudav", "id_ending_dudavorur",
                                                     "Tower City", "id_ending_text",
                                                     "The event has ended. Thank you for playing!");
  });
  Add(group, "DwimbleLagoonEndingPopup", [] {
    return BuildEnding<DwimbleLagoonEndingPopup>("DwimbleLagoonEndingPopup", "event_badge_lagoon", "id_ending_lagoon",
                                                 "Dwimble Lagoon", "id_ending_text",
                                                 "The event has ended. Thank you for playing!");
  });
  // Shares its title id with the info popup but has its own message, since the loop starts again
  // where the other events are simply over.
  Add(group, "EndGameLoopEndingPopup", [] {
    return BuildEnding<EndGameLoopEndingPopup>("EndGameLoopEndingPopup", "event_badge_endgame", "id_event_endgameloop",
                                               "Serum Garden", "id_egl_ended_text",
                                               "This week's garden has closed. A new week begins!");
  });
  Add(group, "EndGameLoopInfoPopup", BuildInfoPopup);
  Add(group, "EndGameLoopExitPopup", BuildExitPopup);
  // The exit popup asks for this one through its QuitConfirmPopup constant, which carries the
  // namespace in front of the name; renaming it here means changing that constant too.
  Add(group, "EndGameLoopQuitConfirmPopup", BuildQuitConfirmPopup);
  Add(group, "ExitToMainMenuPopup", BuildExitToMainMenuPopup);
  Add(group, "EndGameMushroomScreen", BuildMushroomScreen);
}

}  // namespace Harrowind::TQV::EndGameLoopTemplates
