/*
 * Runs a language change from request to redrawn texts, with hooks in place of the session and the
 * asset loader. The fixture's `language` string links the two: the save hook writes it, and the
 * next table build reads it back through currentLanguage. The loader hook hands over its text
 * before returning, so a test can check results straight after a load. Save, load and publish
 * steps land in one list, which lets a test compare their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "foundation/data/TimeLocalizationTimeTextInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/MessageBroker.h"
#include "tuning/localization/GetLocalizeText.h"
#include "tuning/localization/LanguageChange.h"
#include "tuning/localization/LocalizationRegistration.h"
#include "tuning/localization/Localizationdata.h"
#include "tuning/titledata/TuningData.h"

namespace Harrowind::TQV {
namespace {

using Languages = Localizationdata::Languages;

// German has no timer texts here and most timer ids are absent, so English texts and built-in
// words have to fill in. The id_timer_1 record must stay: without it no duration words are
// registered and the "{0}j" check fails.
constexpr const char* kTexts = R"([
  {"id": "id_string_27", "English": "Retry", "French": "Réessayer", "German": "Wiederholen"},
  {"id": "id_timer_1", "English": "{0} week", "French": "{0} semaine"},
  {"id": "id_timer_14", "English": "{0}d", "French": "{0}j"}
])";

// The session's side as the table sees it: a language that saving changes, and the table's
// lookup into components.
class LanguageSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    TimeLocalizationTimeTextInfo::Reset();
    RegisterLocalization(TuningData::Instance());
    TuningData::Hooks store;
    store.loadTextAsset = [this](const std::string& address, auto done) {
      steps.push_back("load " + address);
      done(std::string(kTexts), "");
    };
    TuningData::SetHooks(store);

    Localizationdata::Hooks hooks;
    hooks.currentLanguage = [this] { return language; };
    // Changing `language` here is what makes the load that follows build a French table.
    hooks.saveLanguage = [this](const std::string& name) {
      steps.push_back("save " + name);
      language = name;
    };
    // The table is fetched anew for each lookup, because a reload builds a different object.
    hooks.localizeText = [](const std::string& id, Engine::Text* component) {
      if (auto texts = TuningData::Instance().Get<Localizationdata>()) texts->LocalizeText(id, component);
    };
    Localizationdata::SetHooks(hooks);
  }
  void TearDown() override {
    // The hooks capture this fixture, so they are emptied before it is destroyed.
    Localizationdata::SetHooks({});
    TuningData::SetHooks({});
    TuningData::Destroy();
    TimeLocalizationTimeTextInfo::Reset();
  }
  // Call only after a load, as the stored table is used directly; a missing text reads as an empty
  // string.
  std::string Retry() const {
    return TuningData::Instance().Get<Localizationdata>()->GetlocalizeString("id_string_27").value_or("");
  }

  Engine::HeadlessRuntime runtime;
  Utilities::Testing::TestLogCapture log;
  std::string language = "English";
  std::vector<std::string> steps;
};

TEST_F(LanguageSwitch, SavesRebuildsThenPublishes) {
  TuningData::Instance().LoadLocalizationTextAsset({});
  EXPECT_EQ(Retry(), "Retry");
  // The first load has recorded its own step, which would otherwise head the list compared below.
  steps.clear();

  Rx::MessageBroker::Default().Receive<LanguageChange::LanguageChanged>().Subscribe(
      [this](const LanguageChange::LanguageChanged& message) {
        // Listeners already read the new table and the new duration words.
        steps.push_back("published " + Retry() + " " + TimeLocalizationTimeTextInfo::SelectedInfo().d);
        EXPECT_EQ(message.language, Languages::French);
      });
  LanguageChange::CheatChangeLanguage(Languages::French);
  // "{0}j" is the id_timer_14 text, still a template: the duration words were replaced before the
  // message went out.
  EXPECT_EQ(steps, (std::vector<std::string>{"save French", "load TextFiles/Localizationdata", "published Réessayer {0}j"}));
  EXPECT_TRUE(log.Has(" TuningData :: LoadLocalizationTextAsset", Engine::LogType::Log));
}

TEST_F(LanguageSwitch, ButtonsHighlightTheChosenLanguage) {
  TuningData::Instance().LoadLocalizationTextAsset({});
  std::vector<LanguageChange*> buttons;
  for (Languages l : {Languages::English, Languages::French, Languages::German}) {
    auto* go = Engine::GameObject::Create("Language");
    auto* button = go->AddComponent<LanguageChange>();
    button->specialBg = Engine::GameObject::Create("Highlight");
    button->title = Engine::GameObject::Create("Title")->AddComponent<Engine::Text>();
    button->languageButton = go->AddComponent<Engine::Button>();
    button->Initialize(l);
    buttons.push_back(button);
  }
  EXPECT_EQ(buttons[1]->title->text, "Français");
  EXPECT_TRUE(buttons[0]->specialBg->activeSelf());
  EXPECT_FALSE(buttons[1]->specialBg->activeSelf());

  auto* label = Engine::GameObject::Create("Label");
  label->AddComponent<Engine::Text>();
  label->AddComponent<GetLocalizeText>("id_string_27");
  runtime.RunFrames(1);
  EXPECT_EQ(label->GetComponent<Engine::Text>()->text, "Retry");

  // No frame runs between the click and the checks, so highlights and label must change within the
  // click itself.
  buttons[1]->languageButton->onClick.Invoke();
  EXPECT_EQ(language, "French");
  EXPECT_FALSE(buttons[0]->specialBg->activeSelf());
  EXPECT_TRUE(buttons[1]->specialBg->activeSelf());
  EXPECT_FALSE(buttons[2]->specialBg->activeSelf());
  EXPECT_EQ(label->GetComponent<Engine::Text>()->text, "Réessayer");
}

}  // namespace
}  // namespace Harrowind::TQV
