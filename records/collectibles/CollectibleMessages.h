#pragma once
// Sticker messages published by those below the sticker books (the live events' reward panels)
// and read by the books' story controller.

namespace Harrowind::TQV {

// Published when a reward presentation that may have granted stickers has ended.
struct CollectibleRewardPresentationComplete {};

}  // namespace Harrowind::TQV
