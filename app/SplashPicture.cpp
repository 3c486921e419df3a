/*
 * Prints the caption, flushed at once, whenever the component is enabled.
 */
#include "app/SplashPicture.h"

#include <iostream>

namespace Dwimbles {

void SplashPicture::OnEnable() { std::cout << "splash picture shown: " << caption << std::endl; }

}  // namespace Dwimbles
