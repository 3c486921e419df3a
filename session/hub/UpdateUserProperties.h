#pragma once
// A broker message asking the analytics hub to send the player's user properties again; the main
// menu publishes it, with the player-data flag set, when it opens.
struct UpdateUserProperties {
  bool setPlayerData = false;
};
