#pragma once
// Points the localised texts (tuning) at the application singleton: the current language, the
// language change, the text lookup into components and the level editor's switch. The
// application calls it once at start-up; the account service and the store add the player's
// country and the currency reset to the same hooks when they start.
void ConnectLocalizationHooks();
