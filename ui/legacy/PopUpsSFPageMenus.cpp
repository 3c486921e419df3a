// The blue menus that page: the help pages, what's new and the tutorial message. A page change
// shows the next page without the menu-enter effects and keeps one handler on each shown button.
#include "ui/legacy/PopUpsSF.h"

#include <algorithm>

#include "ui/legacy/PopUps.h"

using namespace PopUpLayout;

namespace {
// Pages are numbered from 0, so the help runs over five pages, 0 to 4.
constexpr int32_t kLastHelpPage = 4;
}

// Two menu numbers share this layout: HelpOneBtn is page 0 with Next alone, HelpTwoBtn a later
// page with its own handlers. The second draws the page helpDescIndex holds, so the index must be
// right before that menu is displayed.
void PopUpsSF::LayHelp(bool firstPage) {
  ShowBlueBGPopup();
  BlueBGPopUps* blue = blueBGPopUps.get();
  if (!blue) return;
  blue->RemoveBodyRow1Img();
  blue->ShowHelpWindow(firstPage ? "HelpOneBtn" : "HelpTwoBtn");
  if (firstPage) {
    // The index already names page 1 while page 0 is drawn, because HelpTwoBtn draws helpDescIndex
    // as it stands, without adding to it.
    helpDescIndex = 1;
    DisplayHelpInfo(0);
    // Top back and close exclude each other: helpOnly true gives close, false gives the way back
    // to settings.
    Show(blue->topBackBtn, !helpOnly);
    Show(blue->closeBtn, helpOnly);
  } else {
    DisplayHelpInfo(helpDescIndex);
  }
  Write(blue->baseTitleTxt, howToPlay);
  Write(blue->baseGreenBtnTxt, next);
  Listen(blue->closeBtn, [this] { OnCloseUIButtonClicked(); });
  Listen(blue->topBackBtn, [this] { OnReturnToSettingsClicked(); });
  if (firstPage) {
    Listen(blue->baseGreenBtn, [this] { OnHelpOneNextButtonClicked(); });
    return;
  }
  Write(blue->baseOrangeBtnTxt, back);
  // The handle is kept so that NextHelpMenu can take this one handler off on the last page and
  // leave the others attached.
  helpNext_ = Listen(blue->baseGreenBtn, [this] { NextHelpMenu(); });
  helpBack_ = Listen(blue->baseOrangeBtn, [this] { PreviousHelpMenu(); });
}

// Hangs the pages back under helpPopupsgo before moving the wanted one into row one, so pages do
// not pile up in the body. Page and description are checked against their own lists: with a page
// but no description, the picture changes and the earlier text stays.
void PopUpsSF::DisplayHelpInfo(int32_t index) {
  BlueBGPopUps* blue = blueBGPopUps.get();
  if (!blue) return;
  for (Engine::GameObject* page : blue->helpInfoArraygo) Hang(page, blue->helpPopupsgo);
  SetSize(blue->baseBodyRow1go, {0.0f, 155.0f});
  Place(blue->baseBodyRow1go, {0.0f, 76.0f, 0.0f});
  SetSize(blue->baseBodyRow2go, {0.0f, 230.0f});
  Place(blue->baseBodyRow2go, {0.0f, -115.0f, 0.0f});
  if (index >= 0 && index < static_cast<int32_t>(blue->helpInfoArraygo.size())) {
    Engine::GameObject* page = blue->helpInfoArraygo[index];
    Show(page, true);
    Hang(page, blue->baseBodyRow1go);
    Place(page, {0.0f, 0.0f, 0.0f});
  }
  Show(blue->baseBodyDescTxt, true);
  if (index >= 0 && index < static_cast<int32_t>(helpDescriptions.size())) Write(blue->baseBodyDescTxt, helpDescriptions[index]);
}

void PopUpsSF::NextHelpMenu() {
  // From page 3 this gives min(4, 4) = 4; a further call stays at 4.
  helpDescIndex = std::min(helpDescIndex + 1, kLastHelpPage);
  BlueBGPopUps* blue = blueBGPopUps.get();
  if (helpDescIndex == kLastHelpPage && blue) {
    // Resetting the handle after removal keeps a later call on the last page from removing the
    // same handler twice.
    if (helpNext_) Unlisten(*helpNext_), helpNext_.reset();
    Write(blue->baseOrangeBtnTxt, back);
    blue->SetBaseFooterButtonsUI(false, true, 200.0f, 200.0f);
  }
  DisplayHelpInfo(helpDescIndex);
  ButtonSound();
}

void PopUpsSF::PreviousHelpMenu() {
  tmpDisableTween = true;
  helpDescIndex = std::max(helpDescIndex - 1, 0);
  // Page 0 has its own menu number and buttons, so going back from page 1 displays HelpOneBtn
  // instead of just swapping the page.
  if (helpDescIndex == 0) {
    DisplayMenu(HelpOneBtn);
  } else {
    DisplayHelpInfo(helpDescIndex);
    BlueBGPopUps* blue = blueBGPopUps.get();
    // Going from page 2 to 1 finds both buttons up and needs nothing more. Going from page 4 to 3
    // finds Next hidden and its handler gone, so both buttons return and the menu is displayed
    // again.
    if (blue && !blue->IsBothBaseButtonsActive()) {
      blue->SetBaseFooterButtonsUI(true, true, 200.0f, 200.0f);
      Write(blue->baseGreenBtnTxt, next);
      Write(blue->baseOrangeBtnTxt, back);
      // Shown again, the menu attaches both handlers afresh.
      DisplayMenu(HelpTwoBtn);
    }
  }
  ButtonSound();
}

void PopUpsSF::LayWhatsNew() {
  whatsNewIndex = 0;
  ShowBlueBGPopup();
  BlueBGPopUps* blue = blueBGPopUps.get();
  if (!blue) return;
  blue->RemoveBodyRow1Img();
  Write(blue->baseTitleTxt, whatsNewTxt);
  Write(blue->baseGreenBtnTxt, next);
  ShowWhatsNewPage(0);
  Listen(blue->closeBtn, [this] { OnCloseUIButtonClicked(); });
}

// Draws one page and rebinds the footer. An index past the end of either text list gives an empty
// string for that text, and the page is still shown.
void PopUpsSF::ShowWhatsNewPage(int32_t index) {
  BlueBGPopUps* blue = blueBGPopUps.get();
  if (!blue) return;
  const std::string title = index >= 0 && index < static_cast<int32_t>(whatsNewTitles.size()) ? whatsNewTitles[index] : "";
  const std::string text =
      index >= 0 && index < static_cast<int32_t>(whatsNewDescriptions.size()) ? whatsNewDescriptions[index] : "";
  blue->ShowWhatsNewWindow(index, title, text);
  // Each shown footer button pages once per press.
  if (whatsNewNext_) Unlisten(*whatsNewNext_), whatsNewNext_.reset();
  // Both old handlers go before new ones are attached; otherwise paging from 0 to 1 to 2 would
  // stack them and one press would skip pages.
  if (whatsNewBack_) Unlisten(*whatsNewBack_), whatsNewBack_.reset();
  // Asked after ShowWhatsNewWindow, which settles the footer buttons for the page: the last page
  // has Back without Next, page 0 the reverse.
  if (Shown(blue->baseGreenBtn)) whatsNewNext_ = Listen(blue->baseGreenBtn, [this] { OnNextWhatsNewBtnClicked(); });
  if (Shown(blue->baseOrangeBtn)) whatsNewBack_ = Listen(blue->baseOrangeBtn, [this] { OnPrevWhatsNewBtnClicked(); });
}

void PopUpsSF::OnNextWhatsNewBtnClicked() {
  BlueBGPopUps* blue = blueBGPopUps.get();
  if (!blue) return;
  // The shortest of the three lists sets the page count. With three pages, index 2 gives min(3, 2)
  // = 2 and stays; with none, min(1, -1) = -1 is raised to 0.
  const int32_t pages = std::min({static_cast<int32_t>(whatsNewDescriptions.size()), static_cast<int32_t>(whatsNewTitles.size()),
                                  static_cast<int32_t>(blue->whatsNewInfoArraygo.size())});
  whatsNewIndex = std::max(0, std::min(whatsNewIndex + 1, pages - 1));
  Write(blue->baseTitleTxt, whatsNewTxt);
  Write(blue->baseGreenBtnTxt, next);
  Write(blue->baseOrangeBtnTxt, back);
  ShowWhatsNewPage(whatsNewIndex);
  ButtonSound();
}

void PopUpsSF::OnPrevWhatsNewBtnClicked() {
  whatsNewIndex = std::max(whatsNewIndex - 1, 0);
  if (whatsNewIndex == 0) {
    // Page 0 goes through the whole menu again, and the flag is up just for that call, so later
    // menus keep their enter effects.
    tmpDisableTween = true;
    DisplayMenu(WhatsNew);
    tmpDisableTween = false;
  } else if (BlueBGPopUps* blue = blueBGPopUps.get()) {
    Write(blue->baseGreenBtnTxt, next);
    Write(blue->baseOrangeBtnTxt, back);
    ShowWhatsNewPage(whatsNewIndex);
  }
  ButtonSound();
}

void PopUpsSF::LayTutorialMessage() {
  BlueBGPopUps* blue = blueBGPopUps.get();
  if (!blue) return;
  blue->ShowTutorialInfo();
  tutorialStringIndex = 0;
  ShowTutorialLine();
  Show(blue->tutorialNextbtn, tutorialStringIndex < static_cast<int32_t>(tutorialStrings.size()) || showButtonForLastEntry);
  Listen(blue->tutorialNextbtn, [this] { OnTutorialNextBtnBtnClicked(); });
}

// Writes the line at the index, then steps past it. Once the index equals the number of lines the
// call does nothing, so the last line stays on screen.
void PopUpsSF::ShowTutorialLine() {
  if (tutorialStringIndex >= static_cast<int32_t>(tutorialStrings.size())) return;
  if (blueBGPopUps) Write(blueBGPopUps->tutorialMsgTxt, tutorialStrings[tutorialStringIndex]);
  ++tutorialStringIndex;
}

void PopUpsSF::OnTutorialNextBtnBtnClicked() {
  if (!inputEnabled) return;
  ButtonSound();
  if (tutorialStringIndex >= static_cast<int32_t>(tutorialStrings.size())) return;
  ShowTutorialLine();
  if (blueBGPopUps) Show(blueBGPopUps->tutorialNextbtn, showButtonForLastEntry);
}

// Past the last line this hides the menu, whereas the button's own handler simply returns there.
void PopUpsSF::AdvanceTutorial() {
  if (tutorialStringIndex >= static_cast<int32_t>(tutorialStrings.size())) {
    HideMenu(false, 0);
    return;
  }
  ShowTutorialLine();
  if (blueBGPopUps) Show(blueBGPopUps->tutorialNextbtn, showButtonForLastEntry);
}
