// The blue message menus: the message centre, the one- and two-button message windows, the level
// details and the booster-unlocked note.
#include "ui/legacy/PopUpsSF.h"

using namespace PopUpLayout;

namespace {
// Channels run from 0 to 1. The one- and two-button windows and the booster note pass this colour
// and the edge below as a pair, so a change to either reaches all three.
const Engine::Color kMessageColour{1.0f, 0.92156863f, 0.015686275f, 1.0f};
const Engine::Color kMessageEdge{0.226f, 0.0993f, 0.0993f, 1.0f};
const Engine::Color kInfoEdge{0.0f, 0.0f, 0.3f, 1.0f};

// Turns the shared body text on as well as filling it, so a menu does not depend on what the last
// one left visible.
void Body(BlueBGPopUps& blue, const std::string& text) {
  Show(blue.baseBodyDescTxt, true);
  Write(blue.baseBodyDescTxt, text);
}
}  // namespace

void PopUpsSF::LayMessageCentre() {
  ShowBlueBGPopup();
  BlueBGPopUps* blue = blueBGPopUps.get();
  if (!blue) return;
  // HideStep calls this itself just for LevelDetails, so the menu clears row one here instead of
  // counting on the menu before it.
  blue->RemoveBodyRow1Img();
  blue->ShowMessageCenter();
  Write(blue->baseTitleTxt, myMessages);
  Write(blue->baseGreenBtnTxt, acceptAll);
  Write(blue->baseOrangeBtnTxt, cancel);
  Body(*blue, mainText);
  Listen(blue->closeBtn, [this] { OnCloseUIButtonClicked(); });
}

// mainText becomes the window's title and altText its body. With one button the method returns
// after attaching OK, so the orange button gets neither a word nor a handler from this display.
void PopUpsSF::LayMessage(bool twoButtons) {
  ShowBlueBGPopup();
  BlueBGPopUps* blue = blueBGPopUps.get();
  if (!blue) return;
  blue->RemoveBodyRow1Img();
  if (twoButtons) {
    blue->ShowMessageWindowWithTwoBtn(30, kMessageColour, kMessageEdge);
  } else {
    blue->ShowMessageWindowWithOneBtn(30, kMessageColour, kMessageEdge);
  }
  Write(blue->baseTitleTxt, mainText);
  Body(*blue, altText);
  Write(blue->baseGreenBtnTxt, ok);
  Listen(blue->baseGreenBtn, [this] { OnOKBtnClicked(); });
  if (!twoButtons) return;
  Write(blue->baseOrangeBtnTxt, cancel);
  Listen(blue->baseOrangeBtn, [this] { OnCancelBtnClicked(); });
}

void PopUpsSF::LayLevelDetails() {
  ShowBlueBGPopup();
  BlueBGPopUps* blue = blueBGPopUps.get();
  if (!blue) return;
  blue->ShowWindowWithCloseButton(30, Engine::Color::white(), kInfoEdge);
  blue->SetBaseBodyContainers(true, true);
  // iconType picks the picture, so it has to be set before the menu is displayed.
  blue->SetBodyRow1Img(blue->GetLevelInfoIcon(iconType));
  Write(blue->baseTitleTxt, mainText);
  Body(*blue, altText);
  // Set on the 0-to-1 scale, 255 reads as full: the body shows opaque yellow.
  if (blue->baseBodyDescTxt) blue->baseBodyDescTxt->color = Engine::Color(1.0f, 1.0f, 0.0f, 1.0f);
  Listen(blue->closeBtn, [this] { OnCloseUIButtonClicked(); });
}

void PopUpsSF::LayBoosterUnlocked() {
  ShowBlueBGPopup();
  BlueBGPopUps* blue = blueBGPopUps.get();
  if (!blue) return;
  blue->ShowMessageWindowWithOneBtn(30, kMessageColour, kMessageEdge);
  blue->SetBaseBodyContainers(true, true);
  // The booster pictures come from the pink layout although the note is blue; with no pink layout,
  // row one is handed null.
  blue->SetBodyRow1Img(pinkBGPopUps ? pinkBGPopUps->GetBoostericonType(iconType) : nullptr);
  Write(blue->baseTitleTxt, mainText);
  Body(*blue, altText);
  Write(blue->baseGreenBtnTxt, ok);
  Listen(blue->baseGreenBtn, [this] { OnCloseUIButtonClicked(); });
}
