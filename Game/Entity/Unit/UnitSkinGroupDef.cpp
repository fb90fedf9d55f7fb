/*
 * Loads, saves and checks one named row of skins, and turns an index in that row into a skin
 * definition or an id. Validate covers the whole row and goes on past a bad entry, while the
 * look-ups answer for one skin and assert when the row cannot serve it.
 */
#include "Game/Entity/Unit/UnitSkinGroupDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Skin/ISkin.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/UnitDialog.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitSkinGroupDef)

template <typename Io>
void UnitSkinGroupDef::Visit(Io& io)
{
    io.String("groupName", groupName.GetBuffer(), groupName.Capacity());
    io.Object("ui", ui);
    io.Object("skins", _skins);
}

void UnitSkinGroupDef::Validate(const EntityDef* entityDef) const
{
    EntityDefId::ResolveAllForDef(_skins.ids, entityDef);
    if (!ASSERT_AS(entityDef != NULL && entityDef->entityType == EntityType::Unit,
                   "entityDef->entityType == EntityType::Unit"))
        return;
    ASSERT_AS(_skins.ids.Count() > 0, "_skins.Count() > 0");
    for (const EntityDefId& id : _skins.ids)
    {
        // An invalid id becomes null here, so it fails the same assert as an entity that is no
        // skin.
        Entity* skin = id.IsValid() ? id.GetProxyEntity() : nullptr;
        if (!ASSERT_AS(skin != NULL && skin->ISkin() != NULL, "skin != NULL && skin->ISkin() != NULL"))
            continue;
        ISkinDef& skinDef = *skin->ISkin()->Def();
        skinDef.abilities.ValidateForUnit(skin, entityDef->proxyEntity);
        // The skin's animator is checked against the unit with the game view's parts.
        UnitDialog::Validate(skinDef.dialog, *entityDef);
    }
}

ISkinDef* UnitSkinGroupDef::GetSkinDef(int32_t skinIndex) const
{
    // -1 means that no skin is chosen, which is no error, so it returns before the assert.
    if (skinIndex == -1)
        return nullptr;
    if (!ASSERT_AS(_skins.ids.IsIndexValid(skinIndex), "_skins.IsIndexValid(_skinIndex)"))
        return nullptr;
    Entity* skinEntity = _skins.ids[skinIndex].GetProxySkin();
    if (!ASSERT_AS(skinEntity != NULL, "skinEntityDef != NULL"))
        return nullptr;
    return skinEntity->ISkin()->Def();
}

const EntityDefId& UnitSkinGroupDef::GetFirstSkinDefId() const
{
    // Static because the method returns a reference: the empty id has to outlive the call.
    static const EntityDefId kNone;
    if (!ASSERT_AS(_skins.ids.Count() > 0, "_skins.Count() > 0"))
        return kNone;
    return _skins.ids[0];
}
