// The menus that sell: the currency shop, the purchase window and the starter pack offer.
#include "ui/legacy/PopUpsSF.h"

using namespace PopUpLayout;

void PopUpsSF::LayShop() {
  ShowPinkBGPopup();
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink) return;
  pink->SetBaseHeight(700.0f);
  pink->SetBaseBodyDesc(noIAP);
  pink->SetBaseFooterButtonsUI(false, false, 200.0f, 200.0f);
  // 0 is the coin shop and 1 the star shop. Another value leaves the title as it was, and the body
  // text set above stays as the message.
  if (currencyType == 0 || currencyType == 1) {
    Write(pink->baseTitleTxt, currencyType == 1 ? starShopText : currencyShopText);
    Show(pink->iapShopPopup, true);
    Hang(pink->iapShopPopup, pink->baseBodygo);
    Place(pink->iapShopPopup, {0.0f, 0.0f, 0.0f});
    Show(pink->baseBodyDescText, false);
  }
  Place(pink->basego, {0.0f, 0.0f, 0.0f});
  // Entries sent before the shop opened take their places now.
  PlaceShopEntries();
  Write(pink->iapNoShopTxt, noIAP);
  // Read after the entries are placed, since the number of children decides: one entry hides the
  // empty text, and a missing container counts as an empty shop.
  Show(pink->iapNoShopTxt, !pink->iapShopContainer || pink->iapShopContainer->transform()->childCount() == 0);
  Show(pink->closeBtn, true);
  Listen(pink->closeBtn, [this] { OnCloseUIButtonClicked(); });
}

void PopUpsSF::LayPurchaseWindow() {
  showCurrencyPanel = true;
  ShowPinkBGPopup();
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink) return;
  pink->ShowPurchaseMovesLivesBoostersPopup(iconType);
  // The seven-moves offer below moves this text to x 150. Setting 100 on each display keeps that
  // shift from carrying over to the next purchase.
  Place(Of(pink->iapPurchaseNumTxt), {100.0f, -5.0f, 0.0f});
  Write(pink->baseTitleTxt, mainText);
  Write(pink->iapPurchaseDescTxt, altText);
  Write(pink->iapPurchaseNumTxt, quantityText);
  if (iconType == "X7Moves" || iconType == "X7Moves2Hammers") {
    Place(Of(pink->iapPurchaseNumTxt), {150.0f, -5.0f, 0.0f});
    Show(pink->iapPurchaseImgStarsBG, true);
    Show(pink->iapPurchaseNumTxtStrike, true);
    // These replace the quantityText written above: moves read +7 over a struck +5, otherwise +20
    // over a struck +15.
    Write(pink->iapPurchaseNumTxt, isMoves ? "+7" : "+20");
    Write(pink->iapPurchaseNumTxtStrike, isMoves ? "+5" : "+15");
  }
  Show(pink->iapWatchVideoBtn, iconType == "UnlockBlocker");
  Write(pink->iapWatchVideoBtnTxt, earnCurrencyTxt);
  Write(pink->iapPurchasePriceTxt, priceText);
  Engine::GameObject* price = Of(pink->iapPurchasePriceTxt);
  // The height is read back so that the branches below change just x and width. Without an icon
  // the price is 230 wide at x 0; with one it is 160 wide at x 30.
  const float priceY = price ? price->transform()->localPosition().y : 0.0f;
  if (iconType == "IncreaseLives") {
    Show(pink->iapPurchaseIcon, false);
    SetWidth(price, 230.0f);
    Place(price, {0.0f, priceY, 0.0f});
  } else {
    Show(pink->iapPurchaseIcon, true);
    SetWidth(price, 160.0f);
    Place(price, {30.0f, priceY, 0.0f});
  }
  // The close button the sub-panel shows forgets the purchase it was opened for.
  Listen(pink->closeBtn, [this] { OnCloseUIButtonClicked(); });
}

// The offer's texts are copied from currentUIDetails, with buyNow on both packs' buttons. The
// running time is a separate text, pktimeLeftNumTxt, which CustomUpdate refreshes while the menu
// is up.
void PopUpsSF::LayStarterPack() {
  ShowPinkBGPopup();
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink) return;
  pink->ShowStarterPack();
  pink->SetBaseFooterButtonsUI(false, false, 200.0f, 200.0f);
  Show(pink->closeBtn, true);
  const CurrentUIDetails& offer = currentUIDetails;
  Write(pink->baseTitleTxt, offer.title);
  Write(pink->pktimeLeftTxt, offer.leftToBuy);
  Write(pink->pk1PriceNumTxt, offer.price1);
  Write(pink->pk2PriceNumTxt, offer.price2);
  Write(pink->pk1CoinsNumTxt, offer.numCoins1);
  Write(pink->pk2CoinsNumTxt, offer.numCoins2);
  Write(pink->pk1StarNumTxt, offer.numStars1);
  Write(pink->pk2StarNumTxt, offer.numStars2);
  Write(pink->pk1BuyBtnTxt, offer.buyNow);
  Write(pink->pk2BuyBtnTxt, offer.buyNow);
  Write(pink->pk1OfferTxt, offer.savingsText1);
  Write(pink->pk2OfferTxt, offer.savingsText2);
  Listen(pink->closeBtn, [this] { OnCloseUIButtonClicked(); });
}
