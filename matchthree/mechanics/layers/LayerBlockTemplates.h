#pragma once
// The engine templates the board builds its back, cover and child blocks from ("BackBlock",
// "CoverBlock", "ChildBlock"): each an object with the block component and its own animation
// controller. The view takes the board's tile asset when the board initialises the block.
namespace Harrowind::TQV::MatchThree {

namespace LayerBlockTemplates {
inline constexpr const char* Back = "BackBlock";
inline constexpr const char* Cover = "CoverBlock";
inline constexpr const char* Child = "ChildBlock";
}  // namespace LayerBlockTemplates

// Registers the three templates once; later calls change nothing.
void RegisterLayerBlockTemplates();

}  // namespace Harrowind::TQV::MatchThree
