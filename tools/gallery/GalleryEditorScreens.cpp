// The level editor: a fresh level, and two shipped levels with fences, covers and groups.
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "tools/leveleditor/LevelDesigner.h"

namespace Dwimbles::Gallery {

namespace {

using Harrowind::TQV::LevelDesigner;

Engine::Routine ShowLevel(GalleryStage& stage, const char* name) {
  LevelDesigner* editor = LevelDesigner::Instance();
  editor->currentCategory = "Episodes";
  editor->LoadLevel(name, true);
  co_await stage.Seconds(0.2f);
}

}  // namespace

void AddEditorScreens(GalleryScreens& screens) {
  screens.Add({"level_editor", "Level editor with a fresh level", GalleryPlace::Editor,
               [](GalleryStage& stage) -> Engine::Routine {
                 LevelDesigner::Instance()->ResetLevel();
                 co_await stage.Seconds(0.2f);
               }});
  screens.Add({"level_editor_fences", "Level editor showing Level0023: fences, rubble covers and stone backs",
               GalleryPlace::Editor, [](GalleryStage& stage) -> Engine::Routine { co_await ShowLevel(stage, "Level0023"); }});
  screens.Add({"level_editor_groups", "Level editor showing Level0024: a beehive and a bed frame over several cells",
               GalleryPlace::Editor, [](GalleryStage& stage) -> Engine::Routine { co_await ShowLevel(stage, "Level0024"); }});
}

}  // namespace Dwimbles::Gallery
