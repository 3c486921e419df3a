// Writes the built-in levels: every "<name>.txt" source in the source folder becomes
// "<data folder>/Levels/<category>/<name>.bytes" and its JSON copy, through the game's own writer.
//
//   dwimbles_levelgen <source folder> <data folder>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "matchthree/board/levelgen/LevelSource.h"
#include "platform/system/AtomicFile.h"

// Returns 2 for wrong arguments, 1 if at least one source failed and 0 otherwise, which includes a
// folder with no sources.
int main(int argc, char** argv) {
  namespace MatchThree = Harrowind::TQV::MatchThree;
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <source folder> <data folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path sources = argv[1];
  // Replaces a value already in the environment, and has to come before the first save, which
  // writes under this root.
  setenv("DW_DATA_ROOT", argv[2], 1);
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(sources)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the printed report the same from run to run.
  std::sort(files.begin(), files.end());
  int failures = 0;
  for (const auto& file : files) {
    const std::string name = file.stem().string();
    // Each source has its own try, so a bad one is reported and counted while the rest are still
    // written.
    try {
      std::string text;
      if (!System::AtomicFile::Read(file.string(), text)) throw std::runtime_error("cannot read " + file.string());
      const MatchThree::LevelData level = MatchThree::LevelSource::Parse(text, file.filename().string());
      // If the first save fails the JSON copy isn't attempted, and the throw joins parse errors in
      // the handler below.
      if (!level.SaveLevel(name) || !level.SaveLevelJSON(name)) throw std::runtime_error("cannot write " + name);
      std::printf("%s/%s: %dx%d, %d moves, %zu goals, %d colours\n", level.category.c_str(), name.c_str(),
                  level.gridX(), level.gridY(), level.setting.limit, level.victoryConditions.size(), level.colorLevels);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
