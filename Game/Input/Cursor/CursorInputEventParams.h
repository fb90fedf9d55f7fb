// What lies under the cursor at a press of a cursor input: where the cursor is, the entity under it
// (or none) and, when there is one, the terrain point under it. Filled by CursorInput's
// BuildEventParams, read by the cursor action and the inputs.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Input/Cursor/CursorInputEventLocation.h"

class Entity;

class CursorInputEventParams
{
public:
    CursorInputEventLocation GetLocation() const { return location; }
    void SetLocation(CursorInputEventLocation newLocation) { location = newLocation; }
    // The entity under the cursor, dead or alive; null for none.
    Entity* GetUnit() const { return unit; }
    void SetUnit(Entity* newUnit) { unit = newUnit; }
    // The entity under the cursor when it is a unit of a running world that is not dead, else null.
    Entity* GetLiveUnit() const;

    bool HasTerrainPosition() const { return _hasTerrainPosition; }
    // Asserts "_hasTerrainPosition"; the origin without one.
    const Vector3& GetTerrainPosition() const;
    void SetTerrainPosition(const Vector3& position);

    // Back to empty params: no location, no entity, no terrain point.
    void Clear() { *this = CursorInputEventParams(); }

private:
    CursorInputEventLocation location = CursorInputEventLocation::Invalid;
    Entity* unit = nullptr;
    bool _hasTerrainPosition = false;
    Vector3 terrainPosition;
};
