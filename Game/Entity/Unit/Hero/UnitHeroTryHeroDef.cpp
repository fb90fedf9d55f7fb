/*
 * Archives the try-hero match, checks its hero ids and finds its game mode. Reading and writing
 * both run through Visit, so they share one key order and one condition; Validate and
 * GetWorldModeName then work on the fields without changing them.
 */
#include "Game/Entity/Unit/Hero/UnitHeroTryHeroDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/WorldMetaData.h"
#include "Game/World/WorldPackageSystem.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitHeroTryHeroDef)

template <typename Io>
void UnitHeroTryHeroDef::Visit(Io& io)
{
    io.String("worldName", worldName.GetBuffer(), kTextCapacity);
    io.Bool("hasAlly", hasAlly);
    // The flag must be visited before this test: on a read it decides whether the ally's key is
    // expected, and when false the member keeps its earlier value.
    if (hasAlly)
        io.Field("friendlyHeroDefId", friendlyHeroDefId);
    io.Field("enemyHeroDefId", enemyHeroDefId);
}

namespace
{
// Whether the id names a unit whose definition makes it a hero; an id naming nothing asserts.
bool IsHeroDef(const EntityDefId& id, const char* assertion)
{
    const Entity* proxy = id.IsValid() ? id.GetProxyUnit() : nullptr;
    if (!ASSERT_AS(proxy != NULL, assertion))
        return false;
    return proxy->IUnit()->Def()->traits.HasStaticTrait(UnitTrait::Hero);
}
} // namespace

void UnitHeroTryHeroDef::Validate(const char* defName) const
{
    // An empty id passes, while one that resolves to no unit asserts and is also reported here.
    // The ally is checked even when hasAlly is false.
    if (!friendlyHeroDefId.IsEmpty() && !IsHeroDef(friendlyHeroDefId, "friendlyHero != NULL"))
        REPORT_ERROR("%s tryHero friendlyHeroDefId does not have the Hero UnitTrait", defName);
    if (!enemyHeroDefId.IsEmpty() && !IsHeroDef(enemyHeroDefId, "enemyHero != NULL"))
        REPORT_ERROR("%s tryHero enemyHeroDefId does not have the Hero UnitTrait", defName);
}

const char* UnitHeroTryHeroDef::GetWorldModeName() const
{
    if (worldName.IsEmpty() || g_worldPackageSystem == nullptr)
        return "";
    const WorldMetaData* world = g_worldPackageSystem->GetWorldMetaData(worldName.GetBuffer());
    if (world == nullptr)
        return "";
    const WorldGameMode* mode = world->FindGameModeBySlotConfiguration(
        hasAlly ? PlayerSlotConfiguration::TryHero_WithAlly : PlayerSlotConfiguration::TryHero_NoAlly);
    // The text stays owned by the world's mode record.
    return mode != nullptr ? mode->id.GetBuffer() : "";
}
