/*
 * Narrows the raw entity under the cursor to a live unit on each call, so a unit that dies after
 * the press stops counting, and guards the terrain point with a flag.
 */
#include "Game/Input/Cursor/CursorInputEventParams.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"

Entity* CursorInputEventParams::GetLiveUnit() const
{
    // An entity without an IUnit part is no unit; the death test below relies on this check.
    if (unit == nullptr || unit->IUnit() == nullptr)
        return nullptr;
    const World* world = unit->World();
    if (world == nullptr || !world->IsStateValid() || unit->IUnit()->death.IsDead())
        return nullptr;
    return unit;
}

const Vector3& CursorInputEventParams::GetTerrainPosition() const
{
    // Callers ask HasTerrainPosition first.
    ASSERT_AS(_hasTerrainPosition, "_hasTerrainPosition");
    return terrainPosition;
}

void CursorInputEventParams::SetTerrainPosition(const Vector3& position)
{
    terrainPosition = position;
    _hasTerrainPosition = true;
}
