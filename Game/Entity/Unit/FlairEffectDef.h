// An effect a skin keeps on its wearer at a mesh point (a glow, a trail): the same record as the
// status effects of the world constants.
#pragma once

#include "Game/World/Const/UnitConstEffect.h"

class FlairEffectDef : public UnitConstEffect
{
};
