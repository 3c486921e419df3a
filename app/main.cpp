// dwimbles: reads the command line, picks the back end that drives the frames, and runs the game.
#include <exception>
#include <iostream>

#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"

int main(int argc, char** argv) {
  Dwimbles::AppOptions options;
  if (const auto exitCode = Dwimbles::ParseOptions(argc, argv, options)) return *exitCode;

  try {
    if (!options.headless) {
      // The window back end plugs in here (RunWindow) once it exists.
      std::cout << "dwimbles: no window back end in this build, running headless" << std::endl;
    }
    return Dwimbles::RunHeadless(options);
  } catch (const std::exception& e) {
    std::cerr << "dwimbles: stopped by an error: " << e.what() << "\n";
    return 1;
  }
}
