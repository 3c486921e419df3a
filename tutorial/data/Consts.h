/*
 * Holds fixed texts as inline constants, so that code on both ends of a channel shares one
 * spelling. They are plain character pointers: comparing two with == compares addresses, so
 * convert one to a string or string_view to compare the text.
 */
#pragma once
// The texts of the tutorial's two channels: watch-event keys and the named step events.
namespace Harrowind::TQV::Consts {

inline constexpr const char* EVT_TUTORIAL = "tut.evt";
inline constexpr const char* EVT_SYSTEM_LOADED_SUCCESS = "system.loaded.success";
inline constexpr const char* EVT_START_GAME_TIMER = "start.game.timer";
// Underscore here but dots in "start.game.timer": the separators belong to the text and cannot be
// normalised.
inline constexpr const char* EVT_START_GAME = "start_game";
inline constexpr const char* EVT_ENTER_WORLDMAP = "enter_world_map";
inline constexpr const char* EVT_LOADED_WORLDMAP = "loaded_world_map";
inline constexpr const char* EVT_INTRO_STROY = "intro_story";
inline constexpr const char* EVT_FIRST_STICKER = "first-sticker";
inline constexpr const char* EVT_AUTOSKIP = "autoskip";
// Also the beginning of "enter_world_map", so a prefix match would take one for the other; compare
// whole texts.
inline constexpr const char* EVT_ENTER = "enter";
inline constexpr const char* EVT_START_LEVEL = "start_level";
inline constexpr const char* EVT_START_PRACTICE = "start_practice";
inline constexpr const char* EVT_FIRST_TIME = "first_time";
inline constexpr const char* EVT_ENTER_LEVEL_START = "EnterLevelStart";
inline constexpr const char* IDC_TUTORIAL_SKIP = "TUT_SKIP";
// Easily confused with IDC_NEXT_STEP, whose text is "tut.next.step".
inline constexpr const char* IDC_WATCH_STEP = "tut.do.next";
inline constexpr const char* IDC_SHOW_STEP = "tut.show.step";
inline constexpr const char* IDC_NEXT_STEP = "tut.next.step";
inline constexpr const char* IDC_SKIP_TUT = "tut.skip";
inline constexpr const char* IDC_DESTROY_STEP = "tut.step.destroy";
inline constexpr const char* IDC_FIRST_TUTORIAL_ID = "tut_001_01";
inline constexpr const char* IDC_FIRST_TUTORIAL_SHOWN = "firstTutorialShown";
inline constexpr const char* IDC_HIGHLIGHT_GRIDS = "highlightGrids";
inline constexpr const char* IDC_SPAWN_BLOCK = "spawn_block";

}  // namespace Harrowind::TQV::Consts
