#pragma once
// The advert wing's place in the running scene: the consent flow and its texts. The adverts
// themselves answer through the adverts port (services/AdvertsService.h).

namespace AdServices {

// The consent flow, kept for the whole run; the consent forms take their texts from the game's.
void PlaceInScene();

}  // namespace AdServices
