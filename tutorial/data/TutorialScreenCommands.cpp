// The commands that press the screens' buttons: the in-level HUD's boosters and tip, the
// level-start popup (through its broker messages), the main menu's tabs and areas, the habitat
// build view's task icons, the habitat cards and sticker books of the areas tab, the board's
// highlight, the input-lock panel and the loading of the next tutorial.
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "collectibles/CollectiblesListView.h"
#include "habitats/views/HabitatListView.h"
#include "platform/engine/Object.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameData.h"
#include "session/hub/NotificationBadgeData.h"
#include "session/player/PlayerData.h"
#include "tutorial/data/TutorialCommandArgs.h"
#include "tutorial/data/TutorialEventDispatcher.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/data/TutorialTriggerDispatcher.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/areas/MainMenuAreas.h"
#include "session/ports/HabitatViewsPort.h"
#include "session/ports/LevelPlayPort.h"
#include "session/ports/MainMenuPort.h"
#include "session/ports/TutorialHudPort.h"

namespace Harrowind::TQV {

namespace {

using Args = std::vector<std::string>;
using BoosterType = BoosterInfo::BoosterType;
namespace A = TutorialCommandArgs;

// The views may have no such button to hand over; a null one makes the command do nothing.
void Click(Engine::Button* button) {
  if (button != nullptr) button->onClick.Invoke();
}

// A command whose first argument must name a booster.
template <typename Act>
TutorialEventDispatcher::Command WithBooster(const std::string& name, Act act) {
  // Name and act are captured by value, because the command runs long after the registering call
  // has returned.
  return [name, act](const Args& args) {
    BoosterType type{};
    // The empty test must come first, as args[0] does not exist without it. Both a missing and an
    // unknown booster name are logged, and act is not called.
    if (args.empty() || !A::ReadName(args[0], type)) return TutorialEventDispatcher::LogBadCommand(name, args);
    act(type, args);
  };
}

void ClickBoosterButton(BoosterType type, const Args&) { Ports::TutorialHud().PressBooster(type); }

void SetFreeBooster(BoosterType type, const Args& args) {
  // Only the exact word "off" in second place turns the mark off; a missing or different word
  // means on.
  const bool off = args.size() > 1 && args[1] == "off";
  // If the HUD does not accept the change, the level's own state is left alone too.
  if (!Ports::TutorialHud().ShowBoosterFree(type, !off)) return;
  Ports::ILevelPlay& play = Ports::LevelPlay();
  play.SetBoosterFree(type, !off);
  // Free to use, without the mark.
  if (off) play.SetBoosterFree(type, true);
}

void ClickMainMenuTab(const Args& args) {
  Ports::IMainMenu& menu = Ports::MainMenu();
  // A closed menu or a missing argument ends the command without a log line, and so does a tab
  // name that matches none below.
  if (!menu.IsOpen() || args.empty()) return;
  const std::string& tab = args[0];
  if (tab == "home") menu.HomeButtonClick();
  else if (tab == "area") menu.MapButtonClick();
  else if (tab == "shop") menu.ShopButtonClick();
  else if (tab == "leaderboard") menu.LeaderboardButtonClick();
  else if (tab == "setting") menu.SettingButtonClick();
}

void ClickAreaMenuTab(const Args& args) {
  if (!args.empty()) Ports::MainMenu().SelectAreaTab(args[0]);
}

// The saved sticker-reward key (a collection id) of a "TriggerType.stickerReward" reference.
bool StickerRewardKey(const std::string& reference, std::string& key) {
  // The result tells whether the reference is to a sticker reward, not whether a key was found.
  // With nothing saved, or something that is not a std::string, `key` keeps the caller's value and
  // the result is still true.
  TutorialTriggerType type{};
  if (!A::ReadTriggerReference(reference, type) || type != TutorialTriggerType::stickerReward) return false;
  const std::any saved = TutorialTriggerDispatcher::GetSavedParam(type);
  // The pointer form of any_cast gives null on an empty or different content, where the value form
  // would throw.
  if (const std::string* text = std::any_cast<std::string>(&saved)) key = *text;
  return true;
}

void ScrollCenter(const Args& args) {
  if (args.empty()) return TutorialEventDispatcher::LogBadCommand("cmd_scroll_center", args);
  std::string key;
  // Only a missing argument is logged; a reference to some other trigger is passed over in
  // silence.
  if (StickerRewardKey(args[0], key)) Ports::MainMenu().ScrollAreaItemToCenter("collections", key);
}

void HideCloseBoosterPopup(const Args&) { Ports::TutorialHud().HideBoosterTipClose(); }

void ClickHabitatCard(const std::string& habitatId) {
  Engine::RectTransform* card = Ports::MainMenu().HabitatCard(habitatId);
  // The card, its item view and the button can each be absent. The first two are tested here, the
  // button in Click.
  HabitatListItemView* item = card != nullptr ? card->gameObject()->GetComponent<HabitatListItemView>() : nullptr;
  if (item != nullptr) Click(item->itemButton.get());
}

// The book of the player's first sticker badge, or of the saved sticker reward for a reference to
// it; with neither, the book the argument names.
void SelectBook(const Args& args) {
  if (!Ports::MainMenu().IsOpen()) return;
  std::optional<std::string> candidate;
  const GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->playerData) {
    // Takes the first sticker badge that has both a collection and an item; a sticker badge
    // lacking either is skipped and the search goes on.
    for (const NotificationBadgeData::BadgeItem& badge : hub->playerData->Badges().items) {
      if (badge.type != NotificationBadgeData::TypeCollectibles) continue;
      const auto collection = badge.data.find("collectionId");
      if (collection == badge.data.end() || !badge.data.count("itemId")) continue;
      candidate = collection->second;
      break;
    }
  }
  std::string saved;
  // A sticker-reward reference overrules the badge even when nothing is saved. If the badge gave
  // "A" and the saved key is "B", "B" opens; if the saved key is empty, "A" is dropped as well and
  // the argument itself is used below. An argument that is no such reference leaves "A" in place.
  if (!args.empty() && StickerRewardKey(args[0], saved)) candidate = saved.empty() ? std::nullopt : std::optional(saved);
  auto* books = Engine::Object::FindObjectOfType<CollectiblesListView>();
  // Without a book list in the scene there is nothing to open, whatever was chosen above.
  if (books == nullptr) return;
  if (candidate) books->OpenBook(*candidate);
  else if (!args.empty()) books->OpenBook(args[0]);
}

// Needs a first argument; the rest is the command's own.
template <typename Act>
TutorialEventDispatcher::Command WithArgument(const std::string& name, Act act) {
  // Hands act the first argument alone, unlike WithBooster, which passes the whole list along with
  // the type.
  return [name, act](const Args& args) {
    if (args.empty()) return TutorialEventDispatcher::LogBadCommand(name, args);
    act(args[0]);
  };
}

}  // namespace

// Commands wrapped in WithBooster or WithArgument log a call without arguments. The ones added
// bare check for themselves or need none, and among them only cmd_scroll_center logs. The wrappers
// take the name a second time for that log line, so the two spellings must be kept equal.
void TutorialEventDispatcher::RegisterScreenCommands() {
  // The decoration's buttons in the habitat build view.
  AddCommand("cmd_click_habitat", [](const Args& args) {
    // The argument names the decoration; Click takes care of one whose button is not there.
    if (!args.empty()) Click(Ports::HabitatViews().DecorationExpandButton(args[0]));
  });
  AddCommand("cmd_click_buildbutton", [](const Args& args) {
    if (!args.empty()) Click(Ports::HabitatViews().DecorationBuildButton(args[0]));
  });
  AddCommand("cmd_click_selecthabitatbutton", WithArgument("cmd_click_selecthabitatbutton", ClickHabitatCard));
  AddCommand("cmd_click_selectbookbutton", SelectBook);
  AddCommand("cmd_click_mainmenu_tab", ClickMainMenuTab);
  AddCommand("cmd_click_areamenu_tab", ClickAreaMenuTab);
  // Publishing returns nothing, so the command cannot tell whether a popup received the press.
  AddCommand("cmd_click_levelstartbutton",
             [](const Args&) { Rx::MessageBroker::Default().Publish(LevelStartPopup::PressStartLevelButton{}); });
  AddCommand("cmd_click_boosterbutton", WithBooster("cmd_click_boosterbutton", ClickBoosterButton));
  AddCommand("cmd_set_free_booster", WithBooster("cmd_set_free_booster", SetFreeBooster));
  // Making a booster free and selecting it are separate messages, and the next command sends only
  // the second.
  AddCommand("cmd_set_free_prelevelbooster", WithBooster("cmd_set_free_prelevelbooster", [](BoosterType type, const Args&) {
               Rx::MessageBroker::Default().Publish(LevelStartPopup::AddFreeBooster{type});
             }));
  AddCommand("cmd_set_prelevelbooster", WithBooster("cmd_set_prelevelbooster", [](BoosterType type, const Args&) {
               Rx::MessageBroker::Default().Publish(LevelStartPopup::SelectBooster{type});
             }));
  // Loads without force, so a listed tutorial that is already completed is refused unless its list
  // entry forces it. Neither LoadAsync's result nor the callback is used, so a refusal leaves no
  // trace here.
  AddCommand("cmd_LoadTutorialData", WithArgument("cmd_LoadTutorialData", [](const std::string& name) {
               if (TutorialManager* manager = TutorialManager::Instance()) manager->LoadAsync(name, [](bool) {}, false);
             }));
  AddCommand("cmd_hide_close_booster_popup", HideCloseBoosterPopup);
  AddCommand("cmd_scroll_center", ScrollCenter);
  // Without a manager the command does nothing. Otherwise the first use also creates the panel,
  // even when the argument turns it off.
  AddCommand("cmd_spawn_uilock_panel", WithArgument("cmd_spawn_uilock_panel", [](const std::string& on) {
               if (TutorialManager* manager = TutorialManager::Instance()) manager->ToggleUILockPanel(A::IsOn(on));
             }));
  AddCommand("cmd_toggle_highlightboard", WithArgument("cmd_toggle_highlightboard", [](const std::string& on) {
               Ports::LevelPlay().HighlightBoard(A::IsOn(on));
             }));
}

}  // namespace Harrowind::TQV
