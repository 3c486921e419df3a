// Turns a tutorial table between its JSON authoring form and the byte form the game reads; the
// direction follows the input's extension (".json" in, ".bytes" out, or the other way).
//
//   dwimbles_tutorialgen steps|blocks <input> <output>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/system/AtomicFile.h"
#include "tutorial/data/tool/TutorialTableFiles.h"

int main(int argc, char** argv) {
  namespace Files = Harrowind::TQV::TutorialTableFiles;
  const std::string kind = argc == 4 ? argv[1] : "";
  if (kind != "steps" && kind != "blocks") {
    std::fprintf(stderr, "usage: %s steps|blocks <input> <output>\n", argv[0]);
    return 2;
  }
  const std::string input = argv[2];
  const std::string output = argv[3];
  try {
    std::string text;
    if (!System::AtomicFile::Read(input, text)) throw std::runtime_error("cannot read " + input);
    const bool fromJson = std::filesystem::path(input).extension() == ".json";
    std::string written;
    if (kind == "steps") {
      written = fromJson ? Files::StepsToBytes(Files::StepsFromJson(text)) : Files::StepsToJson(Files::StepsFromBytes(text)) + "\n";
    } else {
      written = fromJson ? Files::BlocksToBytes(Files::BlocksFromJson(text)) : Files::BlocksToJson(Files::BlocksFromBytes(text)) + "\n";
    }
    System::AtomicFile::Write(output, written);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", input.c_str(), error.what());
    return 1;
  }
  return 0;
}
