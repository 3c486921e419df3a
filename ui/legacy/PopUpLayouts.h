#pragma once
// The two full-screen layouts the older popup screen draws its menus on: the blue one (message
// windows, help pages, the legal tree, what's new, the social and message-centre windows, the
// tutorial message) and the pink one (shop, settings, lives, purchase, level gate, episode
// complete, target and starter pack). Each is a frame of shared parts plus the sub-panels of its
// menus, with operations that arrange the frame for one kind of window at fixed sizes and places.
// Both live across scene loads; the pink one drives the popup screen's countdowns each frame.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace PopUpLayout {
using SpriteRef = std::shared_ptr<const Engine::Sprite>;
// A settings switch's caption: as wide as the part the knob leaves free, and moved that far off centre.
inline constexpr float kCaptionWidth = 136.0f;
inline constexpr float kCaptionShift = 26.0f;
// Shows or hides the object of a component; nothing for none.
void Show(Engine::GameObject* go, bool shown);
void Show(const Engine::Component* component, bool shown);
bool Shown(const Engine::Component* component);
// Size and place of an element in its parent, where it has a rectangle.
void SetHeight(Engine::GameObject* go, float height);
void SetWidth(Engine::GameObject* go, float width);
void SetSize(Engine::GameObject* go, Engine::Vector2 sizeDelta);
void Place(Engine::GameObject* go, Engine::Vector3 at);
inline Engine::GameObject* Of(const Engine::Component* component) { return component ? component->gameObject() : nullptr; }
// Hangs the element under the parent, keeping its local values.
void Hang(Engine::GameObject* go, Engine::GameObject* parent);
void Write(Engine::Text* text, const std::string& value);
}  // namespace PopUpLayout

class BlueBGPopUps : public Engine::MonoBehaviour {
 public:
  Engine::GameObject* basego = nullptr;
  Engine::Text* baseTitleTxt = nullptr;
  Engine::GameObject* baseBodyRow1go = nullptr;
  Engine::GameObject* baseBodyRow2go = nullptr;
  Engine::Text* baseBodyDescTxt = nullptr;
  Engine::GameObject* baseFootergo = nullptr;
  Engine::Button* closeBtn = nullptr;
  Engine::Button* topBackBtn = nullptr;
  Engine::Button* selectAllBtn = nullptr;
  Engine::GameObject* baseButtonsgo = nullptr;
  Engine::Button* baseGreenBtn = nullptr;
  Engine::Text* baseGreenBtnTxt = nullptr;
  Engine::Button* baseOrangeBtn = nullptr;
  Engine::Text* baseOrangeBtnTxt = nullptr;
  Engine::GameObject* helpPopupsgo = nullptr;
  std::vector<Engine::GameObject*> helpInfoArraygo;
  Engine::GameObject* socialFBgo = nullptr;
  Engine::GameObject* legalSupportgo = nullptr;
  Engine::Text* gameInfoTxt = nullptr;
  Engine::Button* gameInfoBtn = nullptr;
  Engine::Text* privacyTxt = nullptr;
  Engine::Button* privacyBtn = nullptr;
  Engine::Text* termsTxt = nullptr;
  Engine::Button* termsBtn = nullptr;
  Engine::Text* devInfoTxt = nullptr;
  Engine::Button* devInfoBtn = nullptr;
  Engine::GameObject* tutorialPanelgo = nullptr;
  Engine::Text* tutorialMsgTxt = nullptr;
  Engine::Button* tutorialNextbtn = nullptr;
  std::vector<PopUpLayout::SpriteRef> spriteContainer;  // the level kinds' pictures, by name
  Engine::GameObject* whatsNewgo = nullptr;
  std::vector<Engine::GameObject*> whatsNewInfoArraygo;

  void SetBaseBodyContainers(bool isRow1, bool isRow2);
  void SetBaseFooterButtonsUI(bool isGreenBtn, bool isOrangeBtn, float greenBtnWidth, float orangeBtnWidth);
  void SetBaseTopButtons(bool isCloseBtn, bool isBackBtn, bool isSelectAllBtn);
  static void UpdateFontProps(Engine::Text* tmProTxt, int32_t fontSize, Engine::Color fontColor, Engine::Color outlineColor);
  bool IsBothBaseButtonsActive() const;
  void ShowHelpWindow(const std::string& windowType);
  void ShowLegalSupport();
  void ShowWindowWithTopBackButton(int32_t fontSize, Engine::Color txtColor, Engine::Color borderColor);
  void ShowWindowWithCloseButton(int32_t fontSize, Engine::Color txtColor, Engine::Color borderColor);
  void ShowGameInfo();
  void DestroyUnwantedUI();
  void ShowMessageWindowWithOneBtn(int32_t fontSize, Engine::Color txtColor, Engine::Color borderColor);
  void ShowMessageWindowWithTwoBtn(int32_t fontSize, Engine::Color txtColor, Engine::Color borderColor);
  void ShowSocialFB();
  void ShowMessageCenter();
  void ShowTutorialInfo();
  PopUpLayout::SpriteRef GetLevelInfoIcon(const std::string& spriteName) const;
  void ShowWhatsNewWindow(int32_t idx, const std::string& titleTxt, const std::string& descTxt);
  Engine::Image* SetBodyRow1Img(const PopUpLayout::SpriteRef& sprt);
  void RemoveBodyRow1Img();
  // The button the game-info window puts on body row 2, while it lives.
  Engine::Button* BodyRow2Button() const;

 protected:
  void Awake() override;
  void Update() override;
};

class PinkBGPopUps : public Engine::MonoBehaviour {
 public:
  // frame
  Engine::GameObject* basego = nullptr;
  Engine::GameObject* heartRayAnimgo = nullptr;
  Engine::GameObject* episodeRayAnimgo = nullptr;
  Engine::Text* baseTitleTxt = nullptr;
  Engine::GameObject* baseBodygo = nullptr;
  Engine::Text* baseBodyDescText = nullptr;
  Engine::Button* closeBtn = nullptr;
  Engine::GameObject* baseFootergo = nullptr;
  Engine::GameObject* baseButtonsgo = nullptr;
  Engine::Button* baseGreenBtn = nullptr;
  Engine::Text* baseGreenBtnTxt = nullptr;
  Engine::Button* baseOrangeBtn = nullptr;
  Engine::Text* baseOrangeBtnTxt = nullptr;
  Engine::GameObject* baseLongButtonsgo = nullptr;
  Engine::Button* baseLongGreenBtn = nullptr;
  Engine::Text* baseLongGreenBtnTxt = nullptr;
  Engine::Button* baseLongOrangeBtn = nullptr;
  Engine::Text* baseLongOrangeBtnTxt = nullptr;
  Engine::Button* baseLongOrange2Btn = nullptr;
  Engine::Text* baseLongOrange2BtnTxt = nullptr;
  Engine::GameObject* baseSubPopup = nullptr;
  Engine::Text* baseSubPPTitleTxt = nullptr;
  Engine::Text* baseSubPPDescTxt = nullptr;
  // settings
  Engine::GameObject* settingsPopup = nullptr;
  Engine::Text* notifiTxt = nullptr;
  Engine::Toggle* notifiToggle = nullptr;
  Engine::Text* socialTxt = nullptr;
  Engine::Toggle* socialToggle = nullptr;
  Engine::Text* inviteTxt = nullptr;
  Engine::Button* inviteBtn = nullptr;
  Engine::Text* helpTxt = nullptr;
  Engine::Button* helpBtn = nullptr;
  Engine::Text* legalTxt = nullptr;
  Engine::Button* legalBtn = nullptr;
  Engine::Text* restoreBtnTxt = nullptr;
  Engine::Button* restoreBtn = nullptr;
  // the toggles' labels
  Engine::Text* notifiToggleTxt = nullptr;
  Engine::Text* socialToggleTxt = nullptr;
  // shop
  Engine::GameObject* iapShopPopup = nullptr;
  Engine::GameObject* iapShopContainer = nullptr;
  Engine::Text* iapNoShopTxt = nullptr;
  std::string IAPPrefab;  // the shop entry's template
  // more lives
  Engine::GameObject* moreLivesPopup = nullptr;
  Engine::Text* outOfLivesDescTxt = nullptr;
  Engine::Button* upgradeLivesBtn = nullptr;
  Engine::Text* upgradeLivesBtnTxt = nullptr;
  Engine::Button* getMoreLivesBtn = nullptr;
  Engine::Text* getMoreLivesBtnTxt = nullptr;
  Engine::Button* askForHelpBtn = nullptr;
  Engine::Text* askForHelpBtnTxt = nullptr;
  // purchase bar
  Engine::GameObject* purchaseBar = nullptr;
  Engine::Button* buyCoinsBtn = nullptr;
  Engine::Text* buyCoinsNumTxt = nullptr;
  Engine::Button* buyStarsBtn = nullptr;
  Engine::Text* buyStarsNumTxt = nullptr;
  // episode complete
  Engine::GameObject* episodeCompletePopup = nullptr;
  Engine::Text* epCompTxt = nullptr;
  Engine::Text* epCompDescTxt = nullptr;
  Engine::Text* epGenericDescTxt = nullptr;
  // out of lives
  Engine::GameObject* outOfLivesPopup = nullptr;
  Engine::Text* timeUntilDescTxt = nullptr;
  Engine::Text* livesTimerTxt = nullptr;
  Engine::Button* tamblinBtn = nullptr;
  Engine::Button* olGetMoreLivesBtn = nullptr;
  Engine::Text* olGetMoreLivesBtnTxt = nullptr;
  Engine::Button* dressDwimbletteBtn = nullptr;
  Engine::Text* dressDwimbletteBtnTxt = nullptr;
  Engine::Button* olAskForHelpBtn = nullptr;
  Engine::Text* olAskForHelpBtnTxt = nullptr;
  // starter pack
  Engine::GameObject* starterPack = nullptr;
  Engine::Text *pk1StarNumTxt = nullptr, *pk1CoinsNumTxt = nullptr, *pk1PriceNumTxt = nullptr;
  Engine::Button* pk1BuyBtn = nullptr;
  Engine::Text *pk1BuyBtnTxt = nullptr, *pk1OfferTxt = nullptr;
  Engine::Text *pk2StarNumTxt = nullptr, *pk2CoinsNumTxt = nullptr, *pk2PriceNumTxt = nullptr;
  Engine::Button* pk2BuyBtn = nullptr;
  Engine::Text *pk2BuyBtnTxt = nullptr, *pk2OfferTxt = nullptr;
  Engine::Text* pktimeLeftTxt = nullptr;
  Engine::Text* pktimeLeftNumTxt = nullptr;
  // level gate: positions 1 to 3
  struct Hammer {
    Engine::Image* activeImg = nullptr;
    Engine::Image* disabledImg = nullptr;
    Engine::Image* levelImg = nullptr;
    Engine::Text* levelTxt = nullptr;  // its parent is the position's group
  };
  Engine::GameObject* gateLevelHammer = nullptr;
  std::array<Hammer, 3> hammers;
  Engine::Text* glDescTxt = nullptr;
  Engine::Text* glDescplayNowTxt = nullptr;
  Engine::Button* glRepairBtn = nullptr;
  Engine::Text* glRepairBtnTxt = nullptr;
  Engine::Button* glPlayBtn = nullptr;
  Engine::Text* glPlayBtnTxt = nullptr;
  Engine::Button* glAskforHelpBtn = nullptr;
  Engine::Text* glAskforHelpBtnTxt = nullptr;
  Engine::Button* glWatchVideoBtn = nullptr;
  Engine::Text* glWatchVideoBtnTxt = nullptr;
  std::vector<PopUpLayout::SpriteRef> levelGateIcons;
  // target
  Engine::GameObject* targetInfoPopup = nullptr;
  Engine::Image* targetInfoImg = nullptr;
  Engine::Text* targetInfoTxt = nullptr;
  Engine::Button* targetPopupBtn = nullptr;
  // purchase
  Engine::GameObject* iapPurchasePopup = nullptr;
  Engine::Image* iapPurchaseImg = nullptr;
  Engine::GameObject* iapPurchaseImgStarsBG = nullptr;
  Engine::Text* iapPurchaseNumTxt = nullptr;
  Engine::Text* iapPurchaseNumTxtStrike = nullptr;
  Engine::Text* iapPurchaseDescTxt = nullptr;
  Engine::Button* iapPurchaseBtn = nullptr;
  Engine::Image* iapPurchaseIcon = nullptr;
  Engine::Text* iapPurchasePriceTxt = nullptr;
  Engine::Button* iapWatchVideoBtn = nullptr;
  Engine::Text* iapWatchVideoBtnTxt = nullptr;
  std::vector<PopUpLayout::SpriteRef> boosterTypeImgs;
  // gate complete
  Engine::GameObject* gateLevelHammerComplete = nullptr;
  Engine::Image* glcHammerImg = nullptr;
  Engine::Text* glcDescTxt = nullptr;
  Engine::Button* glcRepairBtn = nullptr;
  Engine::Text* glcRepairBtnTxt = nullptr;

  void SetBaseHeight(float height);
  void SetBaseBodyDesc(const std::string& desc);
  void SetBaseFooterButtonsUI(bool isGreenBtn, bool isOrangeBtn, float greenBtnWidth, float orangeBtnWidth);
  void SetBaseFooterLongButtonsUI(bool isGreenBtn, bool isOrangeBtn, bool isOrange2Btn);
  void UpdateParenttoBaseBody(Engine::GameObject* go);
  void ShowPopup(Engine::GameObject* popupGo);
  void ShowEpisodeCompletePopup();
  void SetGateLevelHammerView(int32_t hammerPos);
  PopUpLayout::SpriteRef GetLevelGateIcon(const std::string& spriteName) const;
  void SetGateLevelHammerData(int32_t hammerPos, const std::string& levelTxt, const std::string& levelIcon, int32_t status);
  void ShowStarterPack();
  void ShowPurchaseMovesLivesBoostersPopup(const std::string& iconType);
  PopUpLayout::SpriteRef GetBoostericonType(const std::string& spriteName) const;
  // The group of a hammer position (1 to 3), or none.
  Engine::GameObject* HammerGroup(int32_t hammerPos) const;

 protected:
  void Awake() override;
  void Update() override;
};
