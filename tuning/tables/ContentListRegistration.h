#pragma once
// Joins the content lists to the tuning store: the tutorial list and the rescued characters under
// their title-data keys, and the story, filter words and avatars from their text assets (each of
// these three falls back to an empty table when its download fails and the player closes the box).
namespace Harrowind::TQV {

class TuningData;

void RegisterContentLists(TuningData& store);

}  // namespace Harrowind::TQV
