/*
 * Keeps the item guides as plain names and looks up a definition only when ItemAt is asked for
 * one. SetItemGuides replaces the whole list, while SetDefaultsIfMissing fills only an empty one,
 * so guides that came earlier win over the defaults. A name that fits no definition stays in the
 * list and is answered with null.
 */
#include "Game/WorldClient/WorldClientItemHints.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"

WorldClientItemHints::WorldClientItemHints(WorldClient& client_)
    : client(client_)
{
}

void WorldClientItemHints::SetItemGuides(const DynamicVector<Qor::ItemGuide>& guides)
{
    itemGuides = guides;
}

void WorldClientItemHints::SetDefaultsIfMissing()
{
    if (!itemGuides.IsEmpty())
        return;
    const Entity* hero = client.GetActivePlayer().HeroUnit();
    // Without a hero to take defaults from, the list stays empty and ItemAt answers null for every
    // index.
    if (hero == nullptr || hero->IUnit() == nullptr || hero->Def() == nullptr)
        return;
    OUTPUT_PRINT("Warning... No ItemGuides found (async Qor response not received in time?). Setting to defaults "
                 "for active hero : %s",
                 hero->Def()->entityDefId.GetName());
    // Each default guide as its strings: the guide's name, then its items' definition names.
    const DynamicVector<UnitItemGuide>& defaults = hero->IUnit()->Def()->items.itemGuides;
    DynamicVector<DynamicString> strings;
    for (int32_t i = 0; i < defaults.Count(); ++i)
    {
        defaults[i].ToStrings(strings);
        // The reference holds through this pass because nothing more is added to itemGuides until
        // the next pass takes a new one.
        Qor::ItemGuide& guide = itemGuides.PushBack();
        guide.guideName = strings[0];
        for (int32_t j = 1; j < strings.Count(); ++j)
            guide.itemNames.PushBack(strings[j]);
    }
}

EntityDef* WorldClientItemHints::ItemAt(int32_t guideIndex, int32_t itemIndex) const
{
    // The guide index is tested first, since the second test already uses it to reach the guide.
    if (!itemGuides.IsIndexValid(guideIndex) || !itemGuides[guideIndex].itemNames.IsIndexValid(itemIndex))
        return nullptr;
    const DynamicString& name = itemGuides[guideIndex].itemNames[itemIndex];
    // The names come from the online service: one too long for a definition name, or naming
    // none, is no item of this program's data.
    if (name.IsEmpty() || name.Length() > EntityDefId::kMaxNameLength)
        return nullptr;
    EntityDefId id;
    id.SetName(name.GetBuffer());
    return id.IsValid() ? id.EntityDef() : nullptr;
}
