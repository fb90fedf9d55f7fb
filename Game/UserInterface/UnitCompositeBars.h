// The composite bars of units drawn from their values (UnitUserInterface): a unit's health bar and
// the bar of one of its resource slots with the caller's bar record, the capture bar over a unit
// being captured, and a bar at 1 of 1. On the main thread while the painter is started.
#pragma once

#include "Core/Math/Rect.h"

class CompositeBar;
class CompositeBarRenderData;
class Entity;
class Painter;
class UserInterfaceConstData;

class UnitCompositeBars
{
public:
    // The unit's hit points of the maximum plus its shields, its lagging part and shields as the
    // bar's parts; all 0 for no unit.
    static void RenderCompositeUnitHealthBar(Painter& painter, const CompositeBar& bar, const Entity* unit);
    // The bar of the unit's resource slot bar.resourceIndex; nothing, reported, where the slot's
    // values are refused. True when it drew.
    static bool RenderCompositeUnitResourceBar(Painter& painter, const CompositeBar& bar, const Entity* unit);
    // With the non-hero status's capture bar look at the scale; nothing while the unit's capture
    // target shows no progress.
    static void RenderCaptureBar(const Entity* unit, UserInterfaceConstData& constData, Painter& painter, float scale);
    // A composite bar of the look over area at 1 of 1.
    static void RenderFullBar(CompositeBarRenderData& renderData, const Rect& area, Painter& painter);
};
