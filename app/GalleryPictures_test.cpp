// The screen gallery over the real scenes: every screen and popup in each of its states, at both
// screen sizes in English and at the phone size in the other seven languages, shows with no text
// overlapped or cut, no missing key, no stand-in picture and every switch showing its state; and
// the checks themselves find a text put over another, a missing key and a stand-in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppOptions.h"
#include "app/GalleryRun.h"
#include "app/testing/TempDataFolder.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/GameManager.h"
#include "tools/gallery/GalleryStage.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Dwimbles {
namespace {

// Gives a test a temporary folder, dataDir, that receives the gallery's pictures, index.html and
// gallery.log. The game's own saved data goes elsewhere, into a second folder that RunGallery
// makes and removes itself.
class GalleryPictures : public Testing::TempDataFolderTest {
 protected:
  GalleryPictures() : TempDataFolderTest("dwimbles-gallery-test") {}

  GalleryResult Run(const Gallery::GalleryScreens& screens, int width, int height, const std::string& language) {
    AppOptions options;
    options.gallery = dataDir;
    // The text form ends up in the index page's heading; the canvas is sized from the two numbers
    // below, so all three have to agree.
    options.gallerySize = std::to_string(width) + "x" + std::to_string(height);
    options.galleryWidth = width;
    options.galleryHeight = height;
    options.galleryLanguage = language;
    return RunGallery(options, screens);
  }

  // Every state shown, its picture written, nothing found on it.
  void ExpectClean(const GalleryResult& result, const Gallery::GalleryScreens& screens) {
    // ASSERT macros return from the function they stand in, which is why this returns void. A
    // failure here ends this check but not the calling test.
    ASSERT_TRUE(result.error.empty()) << result.error;
    ASSERT_EQ(result.shots.size(), screens.all().size());
    for (const GalleryResult::Shot& shot : result.shots) {
      // RunGallery leaves the file name empty for a state that never came up, and puts what it
      // waited for into that shot's faults, so the loop below reports the reason too.
      EXPECT_FALSE(shot.file.empty()) << shot.name << " never showed";
      if (!shot.file.empty()) {
        EXPECT_GT(std::filesystem::file_size(std::filesystem::path(dataDir) / shot.file), 0u);
      }
      for (const std::string& fault : shot.faults) ADD_FAILURE() << shot.name << ": " << fault;
    }
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataDir) / "index.html"));
  }
};

TEST_F(GalleryPictures, EveryScreenAtThePhoneSizeInEnglishShowsWithoutFault) {
  ASSERT_FALSE(dataDir.empty());
  const Gallery::GalleryScreens screens = Gallery::AllScreens();
  ExpectClean(Run(screens, 1080, 1920, "en"), screens);
}

TEST_F(GalleryPictures, EveryScreenAtTheTabletSizeInEnglishShowsWithoutFault) {
  ASSERT_FALSE(dataDir.empty());
  const Gallery::GalleryScreens screens = Gallery::AllScreens();
  ExpectClean(Run(screens, 1536, 2048, "en"), screens);
}

// Takes over Run and ExpectClean from the fixture and adds the language code as the parameter, so
// each language is a test of its own with its own folder.
class GalleryLanguage : public GalleryPictures, public ::testing::WithParamInterface<const char*> {};

TEST_P(GalleryLanguage, EveryScreenAtThePhoneSizeShowsWithoutFault) {
  ASSERT_FALSE(dataDir.empty());
  const Gallery::GalleryScreens screens = Gallery::AllScreens();
  ExpectClean(Run(screens, 1080, 1920, GetParam()), screens);
}

// English is left out because the two tests above cover it. A code added here must also be in
// GalleryLanguages, since RunGallery treats an unknown code as English.
INSTANTIATE_TEST_SUITE_P(OtherLanguages, GalleryLanguage, ::testing::Values("fr", "de", "es", "it", "pt", "ko", "ja"));

// Faults put into the menu on purpose, each in a state of its own.
Engine::RectTransform* Planted(const char* name) {
  // Makes an empty object beside the play button's text, with the same parent, position and size,
  // so whatever is added to it lands on that text. It needs a live MainMenuPopup, hence the Menu
  // place of the planted states. Unplant finds the object again by its name.
  Engine::Text* play = Harrowind::TQV::MainMenuPopup::Instance()->playButtonTxt.get();
  Engine::RectTransform* rect = Engine::CreateUiObject(name, play->transform()->parent());
  rect->SetAnchoredPosition(play->rectTransform()->anchoredPosition());
  rect->SetSizeDelta(play->rectTransform()->sizeDelta());
  return rect;
}

Engine::Routine PlantOverlap(Gallery::GalleryStage& stage) {
  const Engine::Text* play = Harrowind::TQV::MainMenuPopup::Instance()->playButtonTxt.get();
  // Same words, alignment and font size in the same rectangle, so the two texts cover the same
  // spot.
  auto* text = Planted("PlantedText")->gameObject()->AddComponent<Engine::Text>();
  text->text = play->text;
  text->alignment = play->alignment;
  text->fontSize = play->fontSize;
  co_await stage.Seconds(0.1f);
}

// Puts nothing on the menu: the looked-up text is thrown away, and the lookup alone has to lead to
// the fault.
Engine::Routine PlantMissingKey(Gallery::GalleryStage& stage) {
  (void)GameManager::Instance()->GetlocalizeString("id_ui_planted_nowhere");
  co_await stage.Seconds(0.1f);
}

Engine::Routine PlantStandIn(Gallery::GalleryStage& stage) {
  auto* image = Planted("PlantedImage")->gameObject()->AddComponent<Engine::Image>();
  image->sprite = Engine::SpriteCatalog::Find("Planted_InNoCatalogue");
  co_await stage.Seconds(0.1f);
}

// Shared by all three planted states. A name that isn't there is skipped, as after the missing
// key, which creates no object.
void Unplant() {
  for (const char* name : {"PlantedText", "PlantedImage"}) {
    if (Engine::GameObject* go = Engine::GameObject::Find(name)) Engine::Object::Destroy(go);
  }
}

TEST_F(GalleryPictures, TheChecksFindAnOverlappedTextAMissingKeyAndAStandIn) {
  ASSERT_FALSE(dataDir.empty());
  Gallery::GalleryScreens screens;
  // The ordinary menu states run along with the planted ones, so menu_home can show that the
  // checks stay quiet on a menu with nothing planted.
  Gallery::AddMenuScreens(screens);
  screens.Add({"planted_overlap", "A text over the play button's", Gallery::GalleryPlace::Menu, PlantOverlap, Unplant});
  screens.Add({"planted_missing_key", "A key in no table", Gallery::GalleryPlace::Menu, PlantMissingKey, Unplant});
  screens.Add({"planted_stand_in", "A sprite in no catalogue", Gallery::GalleryPlace::Menu, PlantStandIn, Unplant});
  const GalleryResult result = Run(screens, 1080, 1920, "en");
  ASSERT_TRUE(result.error.empty()) << result.error;
  const auto faultsOf = [&](const std::string& name) {
    for (const GalleryResult::Shot& shot : result.shots) {
      if (shot.name == name) return shot.faults;
    }
    // A name with no shot gives a made-up fault instead of an empty list; otherwise the menu_home
    // check would pass without a picture.
    return std::vector<std::string>{"no such screen"};
  };
  const auto has = [](const std::vector<std::string>& faults, const std::string& part) {
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(part) != std::string::npos; });
  };
  // The message after << is evaluated only on failure, so front() is never called on an empty
  // list.
  EXPECT_TRUE(faultsOf("menu_home").empty()) << faultsOf("menu_home").front();
  EXPECT_TRUE(has(faultsOf("planted_overlap"), "PlantedText")) << ::testing::PrintToString(faultsOf("planted_overlap"));
  EXPECT_TRUE(has(faultsOf("planted_missing_key"), "id_ui_planted_nowhere"))
      << ::testing::PrintToString(faultsOf("planted_missing_key"));
  EXPECT_TRUE(has(faultsOf("planted_stand_in"), "Planted_InNoCatalogue"))
      << ::testing::PrintToString(faultsOf("planted_stand_in"));
}

}  // namespace
}  // namespace Dwimbles
