// The world constants' soft caps of move speeds opened for one scope: the fen world's constants
// leave speeds no room, these let a definition's speed (up to 100) stand as it is.
#pragma once

#include "Game/World/WorldConst.h"

class UncappedMoveSpeeds
{
public:
    UncappedMoveSpeeds()
        : saved(g_worldConst->unit)
    {
        g_worldConst->unit.maxMoveSpeedLowSoftCapThreshold = 100.0f;
        g_worldConst->unit.maxMoveSpeedHighSoftCapThreshold = 100.0f;
        g_worldConst->unit.minMoveSpeedSoftCapThreshold = 0.0f;
    }
    ~UncappedMoveSpeeds() { g_worldConst->unit = saved; }
    UncappedMoveSpeeds(const UncappedMoveSpeeds&) = delete;
    UncappedMoveSpeeds& operator=(const UncappedMoveSpeeds&) = delete;

private:
    UnitConstData saved;
};
