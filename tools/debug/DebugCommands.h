#pragma once
// The console commands the auto-player runs: "tutorial off" and "tutorial on" stop and resume
// tutorials, "setmoves N" sets the level's remaining moves, "win" and "Lose" end the current level
// at once in victory (into the level-complete popup) or failure (into the try-again popup), and
// "loadworldmap" loads the world map. "playhint" makes the resting board's hinted move, for the
// play-out runs that test the board. The debug tools: "debug on|off" sets the game's debug mode,
// "debugmenu on|off" switches the running level's debug menu, "fps on|off" the frame-rate window,
// "memory on|off" the memory read-out, "popuptest on|off" the popup test of the next start, and
// "bundlereward" opens the reward popup with the test bundle; the event cheats are in
// EventCheatCommands.h.
namespace Harrowind::TQV {

class DebugCommands {
 public:
  static void Register();
};

}  // namespace Harrowind::TQV
