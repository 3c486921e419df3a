#include "platform/engine/ui/SpriteCatalog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/ui/UiStyle.h"

namespace Engine {
namespace {

class SpriteCatalogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("sprite_catalog_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // No catalogues of the data folder join the ones a test reads.
    previousData = Application::dataPath();
    Application::SetDataPath(folder.string());
    SpriteCatalog::Clear();
  }
  void TearDown() override {
    SpriteCatalog::Clear();
    Application::SetDataPath(previousData);
    std::filesystem::remove_all(folder);
  }
  bool Load(const std::string& text) {
    const std::string path = (folder / "catalogue.json").string();
    std::ofstream(path) << text;
    return SpriteCatalog::LoadFile(path);
  }
  std::filesystem::path folder;
  std::string previousData;
};

// Each field is read by its name whatever the order, with its default when it is missing or of
// the wrong kind; an entry repeated takes its last form; an entry that is no object is a stand-in.
TEST_F(SpriteCatalogTest, EntriesTakeTheirFieldsByNameAndKind) {
  ASSERT_TRUE(Load(R"({
    "Full": {"pivot": [0, 1], "rect": [1, 2, 30], "size": [40, 50], "border": [1, 2, 3, 4],
             "pixelsPerUnit": 50, "shape": "circle", "color": "#102030", "file": "a.svg", "pressed": "FullDown"},
    "Odd": {"size": "big", "rect": [1, "x", [2], {"a": 3}], "pixelsPerUnit": -1, "color": 7, "shape": "rect",
            "border": {"left": 5}, "pivot": [0.25], "file": ["b.svg"], "extra": {"file": "c.svg", "deep": [[1]]}},
    "Twice": {"file": "first.svg"},
    "Twice": {"file": "second.svg", "file": "third.svg"},
    "Plain": 12,
    "Listed": [{"file": "d.svg"}],
    "Empty": {}
  })"));
  const auto full = SpriteCatalog::Find("Full");
  EXPECT_EQ(full->texturePath, "a.svg");
  EXPECT_EQ(full->rect.x, 1.0f);
  EXPECT_EQ(full->rect.y, 2.0f);
  EXPECT_EQ(full->rect.width, 30.0f);
  EXPECT_EQ(full->rect.height, 50.0f);  // the rectangle's missing height is the size's
  EXPECT_EQ(full->border.left, 1.0f);
  EXPECT_EQ(full->border.top, 4.0f);
  EXPECT_EQ(full->pixelsPerUnit, 50.0f);
  EXPECT_EQ(full->shape, SpriteShape::Circle);
  EXPECT_EQ(full->pressed, "FullDown");
  EXPECT_EQ(full->pivot.x, 0.0f);
  EXPECT_EQ(full->pivot.y, 1.0f);
  EXPECT_NE(full->color, UiStyle::standInColor);

  const auto odd = SpriteCatalog::Find("Odd");
  EXPECT_EQ(odd->texturePath, "");
  EXPECT_EQ(odd->rect.x, 1.0f);
  EXPECT_EQ(odd->rect.y, 0.0f);
  EXPECT_EQ(odd->rect.width, 100.0f);
  EXPECT_EQ(odd->rect.height, 100.0f);
  EXPECT_TRUE(odd->border.IsZero());
  EXPECT_EQ(odd->pixelsPerUnit, 100.0f);
  EXPECT_EQ(odd->color, UiStyle::standInColor);
  EXPECT_EQ(odd->shape, SpriteShape::Rect);
  EXPECT_EQ(odd->pivot.x, 0.25f);
  EXPECT_EQ(odd->pivot.y, 0.5f);

  EXPECT_EQ(SpriteCatalog::Find("Twice")->texturePath, "third.svg");
  for (const char* standIn : {"Plain", "Listed", "Empty"}) {
    const auto sprite = SpriteCatalog::Find(standIn);
    EXPECT_TRUE(sprite->known) << standIn;
    EXPECT_EQ(sprite->texturePath, "") << standIn;
    EXPECT_EQ(sprite->color, UiStyle::standInColor) << standIn;
    EXPECT_EQ(sprite->shape, SpriteShape::RoundedRect) << standIn;
  }
}

// A file that does not read whole, or is no object of sprites, adds none of its entries.
TEST_F(SpriteCatalogTest, ABadFileAddsNothing) {
  for (const char* text : {R"({"A": {"file": "a.svg"}, "B": )", R"({"A": {"file": "a.svg"}} trailing)",
                           R"([{"A": {"file": "a.svg"}}])", R"("A")", ""}) {
    EXPECT_FALSE(Load(text)) << text;
    EXPECT_FALSE(SpriteCatalog::Contains("A")) << text;
  }
  EXPECT_FALSE(SpriteCatalog::LoadFile((folder / "missing.json").string()));
}

}  // namespace
}  // namespace Engine
