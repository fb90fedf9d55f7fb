// What a running map event draws on the minimap: markers of the world constants' quest icons at
// ground positions, and brushes of its own centred on ground positions. The minimap implements it while it paints and
// hands it to the map event, so the quest types mark their places without knowing the map's area or painter. Main
// thread only.
#pragma once

#include "Game/Entity/Quest/QuestEnums.h"

class Brush;
struct Point;
struct Vector3;

class QuestMiniMapMarkers
{
public:
    // The quest icon of owner at position: its primary or secondary icon, in its active or
    // passive look.
    virtual void RenderQuestMinimapMarker(const Vector3& position, QuestObjectiveType owner, bool isPrimary,
                                          bool isActive) = 0;
    // The brush (null draws nothing) of size pixels centred on position's minimap pixel.
    virtual void RenderMinimapOverlay(const Vector3& position, Brush* brush, const Point& size) = 0;

protected:
    ~QuestMiniMapMarkers() = default;
};
