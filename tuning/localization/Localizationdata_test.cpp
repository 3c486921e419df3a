/*
 * Checks how a translation table built from JSON answers lookups, fills text components, maps
 * language names to locales and supplies the words for durations. A case installs hooks that name
 * the current language, usually builds a table with Create, then compares the texts it gives and,
 * in places, the lines it logged. The hooks and the registered duration words are static and
 * outlive a case, so the fixture clears them. The editor hook is asked at lookup time, which lets
 * a case switch it on after its table is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "foundation/data/DateUtils.h"
#include "foundation/data/TimeLocalizationTimeTextInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/ui/Text.h"
#include "tuning/localization/Localizationdata.h"

namespace Harrowind::TQV {
namespace {

using Languages = Localizationdata::Languages;
using Utilities::Testing::TestLogCapture;

class LocalizationTest : public ::testing::Test {
 protected:
  // Resetting before as well as after keeps out duration words that another test in the same
  // program left registered.
  void SetUp() override { TimeLocalizationTimeTextInfo::Reset(); }
  void TearDown() override {
    Localizationdata::SetHooks({});
    TimeLocalizationTimeTextInfo::Reset();
  }
  // Replaces the whole set of hooks, so a country code set earlier is gone after this call. The
  // lambdas hold copies because they run long after the arguments have ended.
  void UseLanguage(std::string name, bool editor = false) {
    Localizationdata::Hooks hooks;
    hooks.currentLanguage = [name] { return name; };
    hooks.isLevelEditorEnabled = [editor] { return editor; };
    Localizationdata::SetHooks(hooks);
  }
  TestLogCapture log;
};

// An empty German text falls back to English, and an id with neither text gets no key. Among rows
// with the same id a later German text replaces an earlier one, but an empty one does not: Erst,
// Zweit and an empty cell leave Zweit.
TEST_F(LocalizationTest, CurrentLanguageOverEnglish) {
  UseLanguage("German");
  const auto table = Localizationdata::Create(R"([
    {"id": "hello", "English": "Hello", "German": ""},
    {"id": "bye", "English": "Bye", "German": "Tschüss"},
    null,
    {"id": "only_german", "English": "", "German": "Nur"},
    {"id": "none", "English": "", "German": ""},
    {"id": "dup", "English": "First", "German": "Erst"},
    {"id": "dup", "English": "Second", "German": "Zweit"},
    {"id": "dup", "English": "Third", "German": ""}
  ])");
  EXPECT_EQ(table->GetlocalizeString("hello"), "Hello");
  EXPECT_EQ(table->GetlocalizeString("bye"), "Tschüss");
  EXPECT_EQ(table->GetlocalizeString("only_german"), "Nur");
  EXPECT_FALSE(table->HasLocalizationKey("none"));
  EXPECT_EQ(table->GetlocalizeString("dup"), "Zweit");
  // The count is of array elements, not of usable texts: the null, the textless row and all three
  // dup rows are among the 8.
  EXPECT_TRUE(log.Has(" TuningData :: Language Contains8--German", Engine::LogType::Log));

  UseLanguage("English");
  // English texts follow the opposite rule for a repeated id: the first one stays.
  EXPECT_EQ(Localizationdata::Create(R"([{"id": "dup", "English": "First"}, {"id": "dup", "English": "Second"}])")
                ->GetlocalizeString("dup"),
            "First");
  // A name that is no language of the list counts as English.
  UseLanguage("Klingon");
  EXPECT_EQ(Localizationdata::Create(R"([{"id": "bye", "English": "Bye", "French": "Salut"}])")->GetlocalizeString("bye"),
            "Bye");
  // Valid JSON whose root is an object is refused with a format error; for broken JSON only the
  // fact that it throws is fixed.
  EXPECT_THROW(Localizationdata::Create(R"({"id": "x"})"), System::FormatException);
  EXPECT_ANY_THROW(Localizationdata::Create("[{"));

  // Tables laid out otherwise read as before: keys in another case, a number for a text, a
  // record inside a record, a key twice.
  UseLanguage("French");
  const auto odd = Localizationdata::Create(R"([
    {"id": "lower", "english": "Lower", "FRENCH": "Bas"},
    {"id": "number", "English": 7, "French": "Sept"},
    {"id": "nested", "English": "Outer", "Notes": {"x": 1}},
    {"id": "twice", "English": "One", "English": "Two"},
    {"id": "plain", "English": "Plain"}
  ])");
  EXPECT_EQ(odd->GetlocalizeString("lower"), "Bas");
  EXPECT_EQ(odd->GetlocalizeString("number"), "Sept");
  EXPECT_EQ(odd->GetlocalizeString("nested"), "Outer");
  // Only the presence of the id is checked here, not which of the two English texts is kept.
  EXPECT_TRUE(odd->HasLocalizationKey("twice"));
  EXPECT_EQ(odd->GetlocalizeString("plain"), "Plain");
  EXPECT_TRUE(log.Has(" TuningData :: Language Contains5--French", Engine::LogType::Log));
}

// The filler always adds up to 17 letters, more than two groups of eight, and the mark moves
// through every offset. With 7 letters before it, a two-byte escape takes bytes 7 and 8 of the
// text and so straddles the edge of its first eight.
TEST_F(LocalizationTest, TextsReadTheSameWhereverAnEscapeOrLetterFallsInThem) {
  UseLanguage("English");
  // Plain runs of every length before and after: the reader takes plain bytes eight at a time.
  const struct {
    std::string written;
    // Escapes differ between the two fields, while the two- and three-byte UTF-8 letters and the
    // tilde must come through unchanged.
    std::string read;
  } marks[] = {{R"(\")", "\""}, {R"(\n)", "\n"}, {"\xC3\xBC", "\xC3\xBC"}, {"\xED\x95\x9C", "\xED\x95\x9C"}, {"~", "~"}};
  for (size_t before = 0; before <= 17; ++before) {
    for (const auto& mark : marks) {
      const std::string head(before, 'a');
      const std::string tail(17 - before, 'b');
      const auto table = Localizationdata::Create(R"([{"id": "t", "English": ")" + head + mark.written + tail + R"("}])");
      EXPECT_EQ(table->GetlocalizeString("t"), head + mark.read + tail) << before << " " << mark.written;
    }
    // A raw control character is no JSON text at all.
    EXPECT_ANY_THROW(Localizationdata::Create(R"([{"id": "t", "English": ")" + std::string(before, 'a') + "\t" +
                                              std::string(17 - before, 'b') + R"("}])"))
        << before;
  }
}

TEST_F(LocalizationTest, LookupsAndFallbacks) {
  UseLanguage("English");
  const auto table = Localizationdata::Create(R"([
    {"id": "two_lines", "English": "Top\\nBottom"},
    {"id": "quoted", "English": "Say \\\\dhi\\\\d"}
  ])");
  // The raw string holds an escaped backslash, so the stored text has a backslash and an n, which
  // the lookup turns into a line break.
  EXPECT_EQ(table->GetlocalizeString("two_lines"), "Top\nBottom");
  EXPECT_EQ(table->GetlocalizeString("quoted"), "Say \\\\dhi\\\\d");  // only the components resolve quotes

  // An empty id returns the fallback untouched, with its backslash and n, while an unknown id
  // below has them resolved to a line break. Both log an error, and without a fallback an unknown
  // id gives no value.
  EXPECT_EQ(table->GetlocalizeString("", std::string("A\\nB")), "A\\nB");
  EXPECT_TRUE(log.Has("Loc id is null", Engine::LogType::Error));
  EXPECT_EQ(table->GetlocalizeString("id_ui_999", std::string("A\\nB")), "A\nB");
  EXPECT_TRUE(log.Has("Loc Text Missingid_ui_999", Engine::LogType::Error));
  EXPECT_EQ(table->GetlocalizeString("id_ui_999"), std::nullopt);

  UseLanguage("English", true);
  // With the level editor on, even an id the table holds gives no value, and the fallback is not
  // used either.
  EXPECT_EQ(table->GetlocalizeString("two_lines", std::string("x")), std::nullopt);
}

TEST_F(LocalizationTest, TextComponents) {
  Engine::HeadlessRuntime runtime;
  auto* text = Engine::GameObject::Create("Label")->AddComponent<Engine::Text>();
  UseLanguage("English");
  const auto table = Localizationdata::Create(R"([
    {"id": "quoted", "English": "Say \\\\dhi\\\\d\\nnow"},
    {"id": "moves", "English": "{0} moves"}
  ])");

  table->LocalizeText("quoted", text);
  // For a component, two backslashes and a d become a double quote, in addition to the line break.
  EXPECT_EQ(text->text, "Say \"hi\"\nnow");
  table->LocalizeText("missing", text, std::string("Keep\\n"));
  // Unlike GetlocalizeString, LocalizeText writes the fallback for an unknown id as it stands.
  // With no fallback the component keeps its old text.
  EXPECT_EQ(text->text, "Keep\\n");
  table->LocalizeText("missing", text);
  EXPECT_EQ(text->text, "Keep\\n");
  // A null component must be accepted without a crash.
  table->LocalizeText("quoted", nullptr);

  table->LocalizeTextFormat("moves", text, "5");
  EXPECT_EQ(text->text, "5 moves");
  table->LocalizeTextFormat("", text, "7", std::string("{0} left"));
  // The argument is filled into the fallback when the id is empty, but for an unknown id the
  // fallback is written with its placeholder still in it.
  EXPECT_EQ(text->text, "7 left");
  table->LocalizeTextFormat("missing", text, "7", std::string("{0} left"));
  EXPECT_EQ(text->text, "{0} left");

  UseLanguage("English", true);
  text->text = "designed";
  table->LocalizeText("quoted", text);
  EXPECT_EQ(text->text, "designed");
}

TEST_F(LocalizationTest, LanguageNamesAndLocales) {
  // The name asked for decides, whatever the current language is.
  UseLanguage("German");
  // Matching is exact: french in lower case and the number 3 both count as English, as does an
  // empty name.
  const std::vector<std::tuple<std::string, Languages, std::string>> cases = {
      {"English", Languages::English, "en"},   {"French", Languages::French, "fr"},
      {"German", Languages::German, "de"},     {"Spanish", Languages::Spanish, "es"},
      {"Italian", Languages::Italian, "it"},   {"Portuguese", Languages::Portuguese, "pt"},
      {"Korean", Languages::Korean, "ko"},     {"Japanese", Languages::Japanese, "ja"},
      {"Dutch", Languages::English, "en"},     {"french", Languages::English, "en"},
      {"", Languages::English, "en"},          {"3", Languages::English, "en"}};
  for (const auto& [name, language, locale] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Localizationdata::ConvertToLanguage(name), language);
    EXPECT_EQ(Localizationdata::GetLocale(name), locale);
  }
  // Values cast from outside the enumeration must be answered too: the locale falls back to en and
  // the title to an empty text.
  EXPECT_EQ(Localizationdata::GetLocale(static_cast<Languages>(99)), "en");
  EXPECT_EQ(Localizationdata::GetTitle(Languages::Korean), "한국어");
  EXPECT_EQ(Localizationdata::GetTitle(Languages::French), "Français");
  EXPECT_EQ(Localizationdata::GetTitle(static_cast<Languages>(-1)), "");

  // Without a country code there is no full locale, and the game locale is en although the current
  // language is German.
  EXPECT_EQ(Localizationdata::GetLangLocale(), std::nullopt);
  EXPECT_EQ(Localizationdata::GetGameLangLocale(), "en");
  // Starting from a copy of the installed hooks keeps German as the language while the country is
  // added.
  Localizationdata::Hooks hooks = Localizationdata::CurrentHooks();
  hooks.playerCountryCode = [] { return std::optional<std::string>("AT"); };
  Localizationdata::SetHooks(hooks);
  EXPECT_EQ(Localizationdata::GetLangLocale(), "de-AT");
  EXPECT_EQ(Localizationdata::GetGameLangLocale(), "de");
}

TEST_F(LocalizationTest, DurationWordsFollowTheTable) {
  UseLanguage("Korean");
  // Without the first timer id nothing is registered and the selection stays.
  Localizationdata::Create(R"([{"id": "id_timer_14", "English": "{0}d", "Korean": "{0}일"}])")->RegisterTimeTexts();
  EXPECT_EQ(TimeLocalizationTimeTextInfo::SelectedInfo().languageCode, "en");

  Localizationdata::Create(R"([
    {"id": "id_timer_1", "English": "{0} week", "Korean": "{0}주"},
    {"id": "id_timer_14", "English": "{0}d", "Korean": "{0}일"},
    {"id": "id_timer_15", "English": "{0}h", "Korean": "{0}시간"}
  ])")->RegisterTimeTexts();
  const TimeUnitTexts& words = TimeLocalizationTimeTextInfo::SelectedInfo();
  EXPECT_EQ(words.languageCode, "ko");
  EXPECT_EQ(words.week.singular, "{0}주");
  EXPECT_EQ(words.week.plural, "{0} weeks");  // missing ids give the English default
  EXPECT_EQ(words.lessThan, "less than {0}");
  // 93600 seconds are 86400 + 7200, so one day and two hours, worded with ids 14 and 15 of the
  // table.
  EXPECT_EQ(DateUtils::GetCompactReadableTimeDuration(93600), "1일 2시간");

  // An unknown language name registers the table's English words under "en".
  UseLanguage("Klingon");
  Localizationdata::Create(R"([{"id": "id_timer_1", "English": "{0} wk"}, {"id": "id_timer_14", "English": "{0} dy"}])")
      ->RegisterTimeTexts();
  EXPECT_EQ(TimeLocalizationTimeTextInfo::SelectedInfo().languageCode, "en");
  // Words registered again under a language code take the place of those there before, here the
  // defaults for en.
  EXPECT_EQ(TimeLocalizationTimeTextInfo::SelectedInfo().d, "{0} dy");
}

}  // namespace
}  // namespace Harrowind::TQV
