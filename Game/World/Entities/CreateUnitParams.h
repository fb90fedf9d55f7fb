// The one record through which every part of the program creates a unit in a world
// (WorldEntities::CreateUnit); spawners copy it member by member. Each field starts at its
// "none" value, which leaves the unit as its definition makes it.
#pragma once

#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector3.h"
#include "Game/Entity/Skin/SkinGroupName.h"
#include "Game/Entity/Unit/UnitEnums.h"

#include <cstdint>

class Entity;
class WorldMetaEntity;

struct CreateUnitParams
{
    CreateUnitParams(Entity* proxyUnit, const Vector3& position, const Matrix33& rotation);

    // The proxy unit of the definition to create; required.
    Entity* proxyUnit;
    // The first basis of the unit.
    Vector3 position;
    Matrix33 rotation;
    // The owning team when no player is given; -1 for none.
    int32_t teamIndex = -1;
    // The owning player, 0 to 15; -1 for none. The player's team wins over teamIndex.
    int32_t playerIndex = -1;
    // 0 or more: overrides the movement and render bounding radius.
    float boundingRadius = -1.0f;
    // A length above 0: overrides the movement bounding box, its length both radii.
    Vector3 boundingBoxExtents;
    // For the mesh part.
    float meshValue = 0.0f;
    // Shown when no placed-entity record names a group; empty shows the default group.
    SkinGroupName skinGroupName;
    // The unit becomes its player's hero.
    bool isHero = false;
    // Overrides the definition's post-death behaviour unless Invalid.
    UnitPostDeathBehavior postDeathBehavior = UnitPostDeathBehavior::Invalid;
    // Seconds; above 0 the unit dies when it runs out.
    float lifetime = 0.0f;
    // The first experience level when not 0.
    int32_t level = 0;
    // Ties the unit to its placed map entity.
    WorldMetaEntity* metaEntity = nullptr;
    // The first switch of the animator part.
    bool animatorFlag = false;
    // The proxy of an ability the unit has besides its definition's.
    Entity* extraAbility = nullptr;
    // For the unit's quest part.
    bool questFlag = false;
    // No detection and visibility update at creation; the spawner runs it later.
    bool skipDetectionUpdate = false;
};
