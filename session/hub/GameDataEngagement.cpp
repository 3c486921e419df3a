/*
 * Keeps one set of engagement fields for the whole run, built on the first call.
 */
#include "session/hub/GameDataEngagement.h"

GameDataEngagement& GameDataEngagement::Session() {
  static GameDataEngagement fields;
  return fields;
}
