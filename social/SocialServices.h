#pragma once
// Plugs the social layer into the seams below it: the social-network start-up step, the menu's
// login seam, and the older social server's client that the session hub builds.
struct SessionServices;
struct StartupServices;

namespace SocialServices {

void Install(StartupServices& services);
void Install(SessionServices& services);

}  // namespace SocialServices
