/*
 * Stores the proxy unit and first basis, and sets the skin group name explicitly.
 */
#include "Game/World/Entities/CreateUnitParams.h"

CreateUnitParams::CreateUnitParams(Entity* proxyUnit, const Vector3& position, const Matrix33& rotation)
    : proxyUnit(proxyUnit)
    , position(position)
    , rotation(rotation)
{
    skinGroupName.SetName("");
}
