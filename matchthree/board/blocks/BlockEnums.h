#pragma once
// The block model's own numbered kinds: the drawing layers of block views, sprite anchors in a
// cell, the block states and the view animations a damage step asks for.
#include <cstdint>

#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {

// Drawing layers, nearest first; the value times 0.1 is the view's depth.
DW_ENUM(ELayerZ, int32_t, ScoreParticle = -8, FrontParticle = -7, GridProp = -6, Fore = -5, Well = -4,
        BackParticle = -3, FakeMesh = -2, Unmask = -1, Block = 0, BackGrid = 1, HiddenGrid = 2, CoverGrid = 3)

DW_ENUM(Anchor, int32_t, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
        LowerCenter, LowerRight)

DW_ENUM(BlockState, int32_t, None, Detonate, Destroyed, Invincible)

DW_ENUM(BlockAniType, int32_t, None, Idle, Destroy, DestroyBig, DestroyForced, DamageMega, Execute, Reset, Disabled)

}  // namespace Harrowind::TQV::MatchThree
