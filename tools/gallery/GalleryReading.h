#pragma once
// What a player reads wrong on a drawn screen, from its UI tree as the frame draws it (texts and
// pictures, their screen rectangles, opacity and drawing order), each fault one line:
// - a text partly covered by an opaque picture drawn over it;
// - a text whose lines run out of the picture it is written on (its frame, ribbon or button);
// - a reward frame, slot or box with nothing in it but a placeholder, a list that shows no row;
// - two counts of the same goal, or of the stars just earned, that differ;
// - a text that is a localisation key, a debug label, an error code, a build number or a bare
//   counter, a placeholder ("?", "#8") or a number with a leading zero;
// - two dialogs shown at once;
// - a sale or event title of another season than the pictures beside it;
// - a countdown of more than a year.
#include <cstddef>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/engine/Rect.h"
#include "platform/engine/ui/CanvasDrawing.h"

namespace Dwimbles::Gallery {

// One graphic as the frame draws it, in screen points.
struct SeenGraphic {
  // From the root: "Canvas/Panel/Title".
  std::string path;
  // The objects from the root down to its own, as ids: two objects of one name stay apart.
  std::vector<size_t> line;
  bool isText = false;
  // A text's words as written (tags included); empty for a picture.
  std::string text;
  // A picture's sprite name; empty for a plain fill.
  std::string sprite;
  // A picture stretched by its border (a panel, a dialog box): opaque up to its edges.
  bool sliced = false;
  Engine::Rect box;
  // A text's drawn lines; the box for a picture.
  Engine::Rect ink;
  // The opacity it is drawn with (its colour and the groups above it).
  float alpha = 1.0f;
  bool button = false;
  // A scroll list's viewport, not drawn itself: its rows are what it shows.
  bool list = false;
};

struct SeenScreen {
  // In drawing order.
  std::vector<SeenGraphic> graphics;
  // What lies under the last veil over the whole screen is not read: the first graphic above it.
  size_t firstSeen = 0;
};

// What the checks need of the current language's texts.
struct Wording {
  // Every text id of the table.
  std::unordered_set<std::string> keys;
  // Texts that name a season or festival, with it ("summer", "Summer Sale").
  std::vector<std::pair<std::string, std::string>> themed;
  // The count formats of days and of weeks ("{0}d", "{0} days").
  std::vector<std::string> dayFormats, weekFormats;
};

SeenScreen SeeDrawn(const std::vector<Engine::DrawnGraphic>& drawn);
// From the game's table of localised texts, for the language of that name ("German").
Wording WordingOf(const std::string& languageName);

std::vector<std::string> ReadingFaults(const SeenScreen& screen, const Wording& wording);

}  // namespace Dwimbles::Gallery
