// dwimbles: reads the command line, picks the back end that drives the frames, and runs the game.
#include <malloc.h>

#include <exception>
#include <iostream>

#include "app/AppOptions.h"
#include "app/GalleryRun.h"
#include "app/HeadlessRunner.h"
#include "app/QuitSignals.h"
#include "app/WindowRunner.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/FolderLock.h"

int main(int argc, char** argv) {
  // Pictures, their rasters and the frame are blocks of tens of kilobytes and more that come and
  // go with the screens: each is given its own mapping, returned when freed. By default the
  // threshold climbs to the largest block freed so far, and they are then cut from the heap, whose
  // free holes stay resident. From 64 KB: the lines of text and middling rasters too, whose holes
  // the heap kept from level to level.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  Dwimbles::AppOptions options;
  if (const auto exitCode = Dwimbles::ParseOptions(argc, argv, options)) return *exitCode;
  // One copy of the game per data folder, held until the program ends.
  const System::FolderLock lock(options.dataDir);
  if (!lock.held()) {
    std::cerr << "dwimbles: --data-dir: cannot use folder " << options.dataDir << ": " << lock.error() << "\n";
    return 2;
  }
  // What writes of an earlier run left when it was killed; the lock keeps every other writer out.
  System::AtomicFile::RemoveStaleTemporariesIn(options.dataDir);
  Dwimbles::InstallQuitSignals();
  // The start saves its files again and again until the loading screen goes; they reach the disk
  // together then (or when the run ends first).
  System::AtomicFile::DeferFlushes();
  struct FlushAtEnd {
    ~FlushAtEnd() { System::AtomicFile::FlushDeferred(); }
  } flushAtEnd;

  try {
    if (!options.gallery.empty()) return Dwimbles::RunGalleryCommand(options);
    return options.headless ? Dwimbles::RunHeadless(options) : Dwimbles::RunInWindow(options);
  } catch (const std::exception& e) {
    std::cerr << "dwimbles: stopped by an error: " << e.what() << "\n";
    return 1;
  }
}
