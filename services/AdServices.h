#pragma once
// Plugs the rewarded adverts into the session's seams for the screens below this folder: whether
// a placement has an advert, showing it, and whether this run's adverts are below the cap.
struct SessionServices;

namespace AdServices {

void Install(SessionServices& services);

}  // namespace AdServices
