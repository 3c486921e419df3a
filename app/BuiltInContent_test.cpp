// The built-in content behind the names the game uses: every sprite that the block catalogue, the
// asset containers and the code look up is a catalogue entry with a picture file, and every sound
// clip the game plays has a sound file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "matchthree/mechanics/power/PowerSounds.h"
#include "matchthree/mechanics/well/WellPatternSet.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/SpriteDrawer.h"
#include "ui/framework/popups/PopupLayout.h"

namespace Dwimbles {
namespace {

namespace fs = std::filesystem;
namespace M3 = Harrowind::TQV::MatchThree;

// Asks for the data path on each call, so it follows any change of that setting.
fs::path Data() { return fs::path(Engine::Application::dataPath()); }

nlohmann::json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  // With exceptions turned off, a missing or malformed file yields a discarded value. That is no
  // string, array or object, so CollectSpriteNames takes nothing from it, and the count in the
  // test has to notice.
  return nlohmann::json::parse(in, nullptr, false);
}

// Every text under a key that names sprites ("sprite", "sprites", "GridSprites", ...).
void CollectSpriteNames(const nlohmann::json& j, bool underSpriteKey, std::set<std::string>& out) {
  // Walks the document recursively. The flag passes unchanged through arrays but is decided anew
  // at each object key: {"sprites": ["a", "b"]} gives both names, while {"sprite": {"id": "a"}}
  // gives none, because "id" clears it.
  if (j.is_string()) {
    // An empty text means no sprite and is skipped; the set folds repeated names into one.
    if (underSpriteKey && !j.get<std::string>().empty()) out.insert(j.get<std::string>());
  } else if (j.is_array()) {
    for (const auto& e : j) CollectSpriteNames(e, underSpriteKey, out);
  } else if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      // find is case-sensitive, hence the two searches: "GridSprites" matches the second and
      // "sprites" the first.
      const bool spriteKey = key.find("sprite") != std::string::npos || key.find("Sprite") != std::string::npos;
      // "SpriteDefault" of the tile setting is a material's sprite, empty in our catalogue.
      CollectSpriteNames(value, spriteKey, out);
    }
  }
}

// Returns an empty text when all is well and otherwise the reason, so comparing with "" prints
// what is wrong with a sprite.
std::string PictureOf(const std::string& name) {
  // Checked ahead of Find, whose result is dereferenced below.
  if (!Engine::SpriteCatalog::Contains(name)) return "not in any sprite catalogue";
  const auto sprite = Engine::SpriteCatalog::Find(name);
  if (sprite->texturePath.empty()) return "no picture file named";
  const std::string file = Engine::SpriteDrawer::PicturePath(*sprite);
  std::error_code error;
  // The overload with an error code does not throw; a path that cannot be examined counts as no
  // file.
  return fs::is_regular_file(file, error) ? std::string() : "no file " + file;
}

// The runtime is a member, so each test has an engine of its own, already built when the
// constructor's body silences the console.
class BuiltInContentTest : public ::testing::Test {
 protected:
  BuiltInContentTest() { Engine::Debug::SetConsoleOutput(false); }
  Engine::HeadlessRuntime runtime;
};

// Gathers the names from three places, the JSON files, the popup layout and the well pattern, and
// then checks each name once.
TEST_F(BuiltInContentTest, EverySpriteTheGameLooksUpHasAPicture) {
  std::set<std::string> names;
  // Starts with false because the document's root stands under no key.
  CollectSpriteNames(ReadJson(Data() / "Blocks" / "BlockCatalogue.json"), false, names);
  for (const auto& entry : fs::directory_iterator(Data() / "Addressables" / "Containers")) {
    CollectSpriteNames(ReadJson(entry.path()), false, names);
  }
  // Stands before the names from the code are added, so they cannot make up for files that were
  // not read.
  ASSERT_GT(names.size(), 150u) << "the block catalogue was not read";
  namespace L = UISystem::PopupLayout;
  for (const char* name : {L::kPanelSprite, L::kBannerSprite, L::kCloseSprite, L::kIconSprite, L::kYesSprite,
                           L::kNoSprite, L::kItemFrameSprite, L::kSpinnerSprite}) {
    names.insert(name);
  }
  const M3::WellPatternSet well = M3::WellPatternSet::Default();
  // The list holds the addresses of the pattern's sprite pointers, which is why each is
  // dereferenced twice to reach the name.
  for (const auto* piece : {&well.tileFill, &well.tileBottomLong, &well.tileLeftLong, &well.tileInnerNW,
                            &well.tileBottomShortW}) {
    ASSERT_NE(*piece, nullptr);
    names.insert((*piece)->name);
  }
  // EXPECT lets the loop go on, so one run reports all the sprites without a picture.
  for (const std::string& name : names) EXPECT_EQ(PictureOf(name), "") << name;
}

// The sound table's clips (the fields of the "Prefabs/AudioClips" template), the level's clips
// and the two music loops, by the names the audio layer loads them under.
TEST_F(BuiltInContentTest, EveryClipTheGamePlaysHasASoundFile) {
  std::vector<std::string> clips;
  for (const char* field :
       {"ConfirmSound", "CancelSound", "ErrorSound", "ButtonSound", "ViewChangeSound", "PurchasedCoins",
        "PurchasedStars", "SpendCoins", "SpendStars", "ObstacleFixedSound", "Flower1Sound", "Flower2Sound",
        "Flower3Sound", "LevelActivate", "LevelAppear", "LevelSelected", "EpisodeComplete", "BloomTime1",
        "FlowerEarned", "ShuffleBoard", "UnlockBooster", "coinAddClip", "coinsAppearClip", "starAppearClip",
        "starAddClip", "episodeCompleteClip", "fireWorkclip", "mordquillHitClip", "rescueDwimbleClip",
        "habitatItemUnlock", "homingbombRotateClip", "stroyDialogueClip", "wheelRotateClip", "whellRewardClip",
        "scooterClip", "boosterRocket", "messageClose", "giftOpenClip", "explosionClip", "homingbombCreate",
        "rocketCreate", "smallBombCreate", "bigBombCreate", "spellBookThrow", "CardTap", "cardCreate",
        "levelfailClip", "cardsFly", "cardsAdds", "openMiniGamePopup"}) {
    clips.push_back(std::string("Sfx/") + field);
  }
  // Guards the list above: a field dropped or added by mistake is noticed here, before other clips
  // join.
  ASSERT_EQ(clips.size(), 50u);
  namespace S = M3::PowerSounds;
  // These names come from the game's own constants, so a renamed clip is checked under its new
  // name without a change here.
  for (const char* clip : {S::rocketSound, S::powerSoundSpellBook, S::powerSoundTNTExplode, S::powerSoundTNTFling,
                           S::blockBreakSound, S::birdsFly}) {
    clips.push_back(std::string("Level/") + clip);
  }
  for (const char* clip :
       {"swipeGood", "swipeBad", "blockBreakSound_2", "blockBreakSound_3", "blockBreakSound_4", "blockBreakSound_5",
        "tileConvertSound", "matchFourSound", "matchFiveSound", "matchIntersectionSound", "gameStartSound",
        "gameWinSound", "gameLostSound", "partyTimeSound", "clearRubbleSound", "gardenSeed", "gardenHalfGrown",
        "gardenFullGrown", "gardenHarvest", "clearFloodSound", "clearAntsSound", "clearFlowerSound", "clearHourglass",
        "collectItem", "uiFlyStarSnd", "bloomAppear", "bloomGrow"}) {
    clips.push_back(std::string("Level/") + clip);
  }
  // Clips the tile-effect rows ask for by text id.
  std::ifstream sheet(Data() / "Sheets" / "TQV-DataSheets - TileEffects.csv");
  ASSERT_TRUE(sheet);
  std::string line;
  // The first line holds the column headings and is dropped.
  std::getline(sheet, line);
  while (std::getline(sheet, line)) {
    std::vector<std::string> cells;
    std::stringstream row(line);
    // Splits at every comma and knows no quoting. An empty cell after the last comma is not
    // produced: "a,b," gives two cells, so rows can come out shorter than the heading.
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    // Seven cells are needed before index 6 may be read. A row counts only if its sixth cell is
    // "StringId" and its seventh is not empty; that seventh cell is the clip's name.
    if (cells.size() >= 7 && cells[5] == "StringId" && !cells[6].empty()) clips.push_back("Level/" + cells[6]);
  }
  clips.push_back("Music/MenuLoop");
  clips.push_back("Music/LevelLoop");
  for (const std::string& name : clips) {
    const auto clip = Engine::AudioClip::Load(name);
    // Ends the test at the first clip that does not load, as the checks below dereference it.
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_FALSE(clip->file().empty()) << name << " has no sound file";
    // A file alone is not enough: the clip must also have a length above zero.
    EXPECT_GT(clip->length(), 0.0f) << name;
  }
}

}  // namespace
}  // namespace Dwimbles
