#pragma once
// Blended copies of kept rasters and blended fills straight into a memory surface, for the
// offscreen canvas: the very pixels SDL's software renderer gives (checked against it once before
// first use), four or eight at a time where SDL blends one by one.
#include <SDL.h>

namespace Engine::Sdl {

// True when BlendCopy gives SDL_BlitSurface's pixels for blended ARGB8888 copies, and BlendFill
// the software renderer's for its blended rectangles, on this machine. Checked once, on a pattern
// of every alpha over many colours.
bool BlendMatchesSdl();

// Blends `src` onto `dst` with its top-left corner at (x, y), inside `clip` (which must lie in
// `dst`), as SDL_BlitSurface does with SDL_BLENDMODE_BLEND and no colour or alpha mod. Both
// surfaces are ARGB8888 and need no lock.
void BlendCopy(const SDL_Surface& src, SDL_Surface& dst, int x, int y, const SDL_Rect& clip);

// Fills `rect` of `dst` (ARGB8888, no lock needed) inside `clip` with `color` blended over it, as
// the software renderer fills a rectangle with SDL_BLENDMODE_BLEND.
void BlendFill(SDL_Surface& dst, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Color color);

}  // namespace Engine::Sdl
