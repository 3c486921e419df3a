/*
 * These tests check localised lookups before and after the texts load, the language switch,
 * speaker names and country names. The fixture starts each test without a tuning store and with
 * English stored as the language; tests that need texts call LoadTexts, which fills a new or
 * existing store for the current language. Texts, hooks, time texts and preferences are global
 * state, so the fixture resets the first three on the way out and sets the language again on the
 * way in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/data/TimeLocalizationTimeTextInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameManager.h"
#include "session/hub/LocalizationHooks.h"
#include "session/hub/SessionTestSupport.h"
#include "tuning/localization/LanguageChange.h"
#include "tuning/localization/LocalizationRegistration.h"
#include "tuning/localization/Localizationdata.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/ContentListRegistration.h"

namespace {

using Harrowind::TQV::LanguageChange;
using Harrowind::TQV::Localizationdata;
using Harrowind::TQV::TuningData;

class GameManagerLanguageTest : public SessionTest {
 protected:
  GameManagerLanguageTest() {
    // Starts without a store, so that lookups made before LoadTexts really take the path for
    // missing texts.
    TuningData::Destroy();
    TimeLocalizationTimeTextInfo::Reset();
    // Written before the manager exists, so a language left behind by an earlier test cannot be
    // the one it starts with.
    Engine::PlayerPrefs::SetString("language", "English");
    manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    ConnectLocalizationHooks();
  }
  ~GameManagerLanguageTest() override {
    // Replaces the connected hooks with empty ones, so that none of them is called after the
    // fixture has gone.
    Localizationdata::SetHooks({});
    TuningData::Destroy();
    TimeLocalizationTimeTextInfo::Reset();
  }
  // The store with the built-in localised texts loaded for the current language.
  TuningData& LoadTexts() {
    // Both registrations come before the load, so that the store knows the tables it is about to
    // fill.
    TuningData& store = TuningData::Instance();
    Harrowind::TQV::RegisterLocalization(store);
    Harrowind::TQV::RegisterContentLists(store);
    bool loaded = false;
    // The callback writes to a local variable and the result is checked on the next line, so the
    // load has to finish before the call returns.
    store.LoadLocalizationTextAsset([&](bool ok) { loaded = ok; });
    EXPECT_TRUE(loaded);
    return store;
  }

  GameManager* manager = nullptr;
};

// Covers both answers of the lookup, the fallback when there is one and the id when there is none,
// and then that the two component calls leave the label alone.
TEST_F(GameManagerLanguageTest, LookupsBeforeTheTextsAreLoaded) {
  EXPECT_EQ(manager->GetlocalizeString("id_ui_208", std::string("Error")), "Error");
  EXPECT_EQ(manager->GetlocalizeString("id_ui_208"), "id_ui_208");
  auto* text = Engine::GameObject::Create("Label")->AddComponent<Engine::Text>();
  text->text = "designed";
  manager->LocalizeText("id_ui_208", text, std::string("Error"));
  manager->LocalizeTextFormat("id_ui_208", text, "1", std::string("Error"));
  EXPECT_EQ(text->text, "designed");
}

TEST_F(GameManagerLanguageTest, BuiltInTextsInEveryLanguage) {
  LoadTexts();
  // The fallback "x" must not appear, since the id has a text.
  EXPECT_EQ(manager->GetlocalizeString("id_ui_208", std::string("x")), "Error");
  EXPECT_EQ(manager->GetlocalizeString("id_string_27"), "Retry");
  EXPECT_EQ(manager->GetlocalizeString("id_ui_218"), "Unable to find possible matches.");
  // An unknown id in a loaded table takes the fallback too, but unlike a lookup before loading it
  // is also logged.
  EXPECT_EQ(manager->GetlocalizeString("id_ui_404_missing", std::string("Fallback")), "Fallback");
  EXPECT_TRUE(Logged("Loc Text Missingid_ui_404_missing"));

  // Every language has its own texts for the shared error box and the duration words.
  for (const char* language : {"French", "German", "Spanish", "Italian", "Portuguese", "Korean", "Japanese"}) {
    SCOPED_TRACE(language);
    manager->SetLanguage(language);
    // Setting the language is followed by a fresh load, so the checks read the texts of that
    // language and not those of the previous round.
    LoadTexts();
    // Comparing against the English text catches a language that silently falls back to English,
    // without tying the test to each translation.
    EXPECT_NE(manager->GetlocalizeString("id_string_27"), "Retry");
    EXPECT_NE(manager->GetlocalizeString("id_ui_207"), "Unknown error. Cannot download content. Please try again.");
    EXPECT_NE(manager->GetlocalizeString("id_timer_4"), "{0} days");
    // The duration words are kept apart from the text table, so this checks that they followed the
    // same switch.
    EXPECT_EQ(TimeLocalizationTimeTextInfo::SelectedInfo().languageCode, Localizationdata::GetLocale(language));
  }
  manager->SetLanguage("French");
  LoadTexts();
  EXPECT_EQ(manager->GetlocalizeString("id_string_27"), "Réessayer");
}

TEST_F(GameManagerLanguageTest, ChangeLanguageSavesRebuildsThenPublishes) {
  LoadTexts();
  std::vector<std::string> seen;
  Rx::MessageBroker::Default().Receive<LanguageChange::LanguageChanged>().Subscribe(
      [&](const LanguageChange::LanguageChanged& message) {
        // Records what a subscriber sees at the moment of the message: the stored preference, the
        // manager's language, a looked-up text and the message's own language. Publishing too
        // early would show an old value in one of the first three.
        seen.push_back(Engine::PlayerPrefs::GetString("language") + " " + manager->Language() + " " +
                       manager->GetlocalizeString("id_string_27").value_or("") + " " +
                       System::Enum::ToString(message.language));
      });
  LanguageChange::CheatChangeLanguage(Localizationdata::Languages::French);
  // A single entry also shows that the change is published once.
  EXPECT_EQ(seen, (std::vector<std::string>{"French French Réessayer French"}));

  // Written to disk at once: a fresh read of the settings folder still has it.
  Engine::Application::SetPersistentDataPath(Engine::Application::persistentDataPath());
  EXPECT_EQ(Engine::PlayerPrefs::GetString("language"), "French");
}

TEST_F(GameManagerLanguageTest, StorySpeakers) {
  // No texts or characters are loaded yet, so this name is the built-in default and not a lookup.
  EXPECT_EQ(manager->GetStorySpeakerName("wobbert"), "Wobbert");
  // The texts come first because the character row names its speaker by a text id, id_string_12,
  // which must resolve to "Nibblord".
  TuningData& store = LoadTexts();
  ASSERT_TRUE(store.Load(Harrowind::TQV::TitleDataMap{
                             {"DwimblesData", R"([{"RescueLevel": 5, "DwimbleName": "id_string_12", "DwimbleIcon": "nibblord"}])"}},
                         false));
  // In the row above, "nibblord" occurs only as the icon, so that is the value by which the
  // speaker is found.
  EXPECT_EQ(manager->GetStorySpeakerName("nibblord"), "Nibblord");
  EXPECT_EQ(manager->GetStorySpeakerName("stranger"), "Wobbert");

  // One id from each group of speakers, plus an unknown one that must get the default name.
  const std::vector<std::pair<std::string, std::string>> habitat = {
      {"wobbert", "Wobbert"},           {"dwimblette_zen", "Dwimblette"}, {"specklow_indoor", "Specklow"},
      {"brawnick_outdoor", "Brawnick"}, {"crustwin_outdoor", "Crustwin"}, {"nibblord_indoor", "Nibblord"},
      {"dwimbleblossom_outdoor", "Dwimbleblossom"}, {"stranger", "Wobbert"}};
  for (const auto& [speaker, name] : habitat) EXPECT_EQ(manager->GetHabitatStorySpeakerName(speaker), name) << speaker;
}

TEST_F(GameManagerLanguageTest, FormatsAndCountries) {
  EXPECT_EQ(GameManager::FormattedLocalisedSting("Level {0} of {1}", "7"), "Level 7 of {1}");
  EXPECT_EQ(GameManager::FormattedLocalisedSting("no placeholder", "7"), "no placeholder");
  EXPECT_EQ(GameManager::GetCountryName(std::string("US")), "United States");
  // Lower case on purpose, to cover the conversion to upper case.
  EXPECT_EQ(GameManager::GetCountryName(std::string("de")), "Germany");
  EXPECT_EQ(GameManager::GetCountryName(std::string("KR")), "South Korea");
  EXPECT_EQ(GameManager::GetCountryName(std::nullopt), std::nullopt);
  // Has the form of a country code but is not in ICU's list, so it must give nothing and log the
  // error, instead of returning "QQ" as a name.
  EXPECT_EQ(GameManager::GetCountryName(std::string("QQ")), std::nullopt);
  EXPECT_TRUE(Logged("Country Name Not found"));
  // The test sets no country for the player, which must give an empty result and not an error.
  EXPECT_EQ(manager->GetcurrentPlayerCountryName(), std::nullopt);
}

}  // namespace
