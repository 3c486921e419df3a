#pragma once
// Points the localised texts (tuning) at the application singleton: the current language, the
// language change, the text lookup into components, the level editor's switch and the player's
// country from the account service. The application calls it once at start-up.
void ConnectLocalizationHooks();
