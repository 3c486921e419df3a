// Where the popup screen's words come from: no call sends them, so the panel reads the ones its
// menus show from the text table in the player's language, keeping its own where the table has none.
#include "session/hub/GameManager.h"
#include "ui/legacy/PopUpsSF.h"

// Pairs string members with text ids through pointers to members, so one loop can fill them all
// and a further word needs just another row. The table is built on the first call and then shared,
// which makes the returned reference good for the rest of the program.
const std::vector<std::pair<std::string PopUpsSF::*, const char*>>& PopUpsSF::VocabularyIds() {
  static const std::vector<std::pair<std::string PopUpsSF::*, const char*>> kIds = {
      {&PopUpsSF::settingsTitle, "id_settings_title"},
      {&PopUpsSF::notifications, "id_settings_notifications"},
      {&PopUpsSF::socialLogin, "id_popupssf_social"},
      {&PopUpsSF::inviteFriends, "id_popupssf_invite"},
      {&PopUpsSF::help, "id_popupssf_help"},
      {&PopUpsSF::legalSupport, "id_popupssf_legal"},
      {&PopUpsSF::restoreText, "id_popupssf_restore"},
      {&PopUpsSF::onText, "id_popupssf_on"},
      {&PopUpsSF::offText, "id_popupssf_off"},
      {&PopUpsSF::connect, "id_ui_132"},
      {&PopUpsSF::disconnect, "id_string_95"},
      {&PopUpsSF::howToPlay, "id_magicpot_howto_title"},
      {&PopUpsSF::gameInfoTxt, "id_popupssf_game_info"},
      {&PopUpsSF::privacyPolicyTxt, "id_settings_privacy"},
      {&PopUpsSF::termsTxt, "id_gdpr_terms"},
      {&PopUpsSF::devInfoTxt, "id_popupssf_contact"},
      {&PopUpsSF::whatsNewTxt, "id_popupssf_whats_new"},
      {&PopUpsSF::noIAP, "id_popupssf_no_shop"},
      {&PopUpsSF::currencyShopText, "id_popupssf_coin_shop"},
      {&PopUpsSF::starShopText, "id_popupssf_star_shop"},
      {&PopUpsSF::outOfLivesTitle, "id_lives_out_title"},
      {&PopUpsSF::congratulationsTitle, "id_popupssf_congratulations"},
      {&PopUpsSF::playNow, "id_popupssf_play_now"},
      {&PopUpsSF::repairNow, "id_popupssf_repair_now"},
      {&PopUpsSF::ok, "id_ui_17"},
      {&PopUpsSF::cancel, "id_popupssf_cancel"},
      {&PopUpsSF::next, "id_popupssf_next"},
      {&PopUpsSF::back, "id_ui_262"},
  };
  return kIds;
}

// Without a GameManager the words stay as they are.
void PopUpsSF::LocaliseVocabulary() {
  GameManager* app = GameManager::Instance();
  if (!app) return;
  for (const auto& [field, id] : VocabularyIds()) {
    std::string& word = this->*field;
    // An id that yields no text keeps the current word. After an earlier run that word is the last
    // one found, so a second run in another language can leave it standing where the table has a
    // gap.
    word = app->GetlocalizeString(id, word).value_or(word);
  }
}
