#pragma once
// Plugs the advert registry into the session's seams for the screens below this folder (whether a
// placement has an advert, showing it, interstitials, whether this run's adverts are below the cap)
// and into the start-up step for adverts.
#include <cstdint>

struct SessionServices;
struct StartupServices;

namespace AdServices {

void Install(SessionServices& services);
void Install(StartupServices& services);
// Adverts watched to the end or displayed in this run, for the advert cap.
int32_t ShownThisRun();
// The consent flow, kept for the whole run; the consent forms take their texts from the game's.
void PlaceInScene();

}  // namespace AdServices
