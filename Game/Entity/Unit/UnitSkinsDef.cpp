/*
 * Combines, for each skin index of the first group, that skin's data with the data of the skins at
 * the same index in the later groups. OnLoaded walks the indexes and handles effect aliases, feet,
 * voice lines and animators through one builder each, then the ability black lists in its own
 * body. The builders share one order: stop if the first group's skin is already built, build it
 * from its own data, then build the later skins on top of it. Results are stored in the skin
 * definitions, which several units can share, and not in this object.
 */
#include "Game/Entity/Unit/UnitSkinsDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Skin/ISkin.h"
#include "Game/Entity/Skin/ISkinDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitSkinsDef)

template <typename Io>
void UnitSkinsDef::Visit(Io& io)
{
    io.DynamicList("skinGroupCount", "skinGroup", skinGroupDefs);
}

void UnitSkinsDef::OnLoaded()
{
    if (!ASSERT(skinGroupDefs.Count() > 0))
        return;
    // The first group's count drives everything below. If it has 3 skins, a fourth skin in a later
    // group is not reached, and a later group with only 2 asserts in LaterGroupSkin at index 2.
    const int32_t skinIndexCount = skinGroupDefs[0]._skins.ids.Count();
    if (!ASSERT(skinIndexCount > 0))
        return;
    for (int32_t i = 0; i < skinIndexCount; ++i)
    {
        // Without the first group's skin there is no base to build on, so the whole index is
        // passed over, later groups included.
        Entity* defaultSkin = skinGroupDefs[0]._skins.ids[i].GetProxySkin();
        if (defaultSkin == nullptr)
            continue;
        ISkinDef& defaultDef = *defaultSkin->ISkin()->Def();
        // Each builder tests for itself whether its data is already built, so one that returns
        // early does not hold back the others.
        BuildEffectAliasTables(i, *defaultSkin, &UnitEffectsDef::builtAliasTable, &UnitEffectsDef::aliasTable,
                               "EffectAliasTable");
        BuildEffectAliasTables(i, *defaultSkin, &UnitEffectsDef::builtGroundTypeAliasTable,
                               &UnitEffectsDef::groundTypeAliasTable, "GroundTypeEffectAliasTable");
        BuildFootDefs(i, *defaultSkin);
        BuildDialogTables(i, *defaultSkin);
        BuildAnimators(i, *defaultSkin);
        UnitSkinAbilitiesDef& defaultAbilities = defaultDef.abilities;
        // Entries in the list mark it as built. The continue in this block ends the work on the
        // current skin index, so a step meant for every skin belongs above it.
        if (defaultAbilities.blacklistedAbilities.Count() > 0)
        {
            // Shared: built when an earlier unit definition loaded, and not merged again.
            if (!defaultDef.ignoreShareWarnings)
                OUTPUT_PRINT("*** Warning: Skin abilitiesDef has already been built. This should only occur if the "
                             "skin is shared between multiple units for placeholder purposes : %s",
                             defaultSkin->ToString().GetBuffer());
            continue;
        }
        // Filled before the loop, since later groups without a list of their own copy this one.
        defaultAbilities.blacklistedAbilities = defaultAbilities.blacklistedAbilitiesFromData;
        for (int32_t g = 1; g < skinGroupDefs.Count(); ++g)
        {
            Entity* currentSkin = LaterGroupSkin(g, i);
            if (currentSkin == nullptr)
                continue;
            UnitSkinAbilitiesDef& abilities = currentSkin->ISkin()->Def()->abilities;
            if (!ASSERT_AS(abilities.blacklistedAbilities.Count() == 0, "blacklistedAbilities.Count() == 0"))
                continue;
            // Lists are replaced and not joined: if the first group's skin has A and B, a later
            // skin with only C ends up with C, and one with an empty list gets A and B.
            abilities.blacklistedAbilities = abilities.blacklistedAbilitiesFromData.Count() > 0
                                                 ? abilities.blacklistedAbilitiesFromData
                                                 : defaultAbilities.blacklistedAbilities;
        }
    }
}

template <typename Table>
void UnitSkinsDef::BuildEffectAliasTables(int32_t skinIndex, Entity& defaultSkin, Table UnitEffectsDef::*builtTable,
                                          Table UnitEffectsDef::*dataTable, const char* tableName)
{
    ISkinDef& defaultDef = *defaultSkin.ISkin()->Def();
    Table& defaultBuilt = defaultDef.effects.*builtTable;
    // The version serves as the built mark: 0 means that the table has yet to be built.
    if (defaultBuilt.Version() > 0)
    {
        // Shared: built when an earlier unit definition loaded, and not merged again.
        if (!defaultDef.ignoreShareWarnings)
            OUTPUT_PRINT("*** Warning: Skin %s has already been built. This should only occur if the skin is shared "
                         "between multiple units for placeholder purposes : %s",
                         tableName, defaultSkin.ToString().GetBuffer());
        return;
    }
    // The first group's skin has nothing to inherit, so its own data is the base and an empty
    // table takes the place of the overrides. In the loop the finished table becomes the base,
    // which is why this build has to come first.
    defaultBuilt.Build(defaultDef.effects.*dataTable, Table{});
    for (int32_t g = 1; g < skinGroupDefs.Count(); ++g)
    {
        Entity* currentSkin = LaterGroupSkin(g, skinIndex);
        if (currentSkin == nullptr)
            continue;
        UnitEffectsDef& effects = currentSkin->ISkin()->Def()->effects;
        // The same skin listed in two groups is already built.
        if ((effects.*builtTable).Version() == 0)
            (effects.*builtTable).Build(defaultBuilt, effects.*dataTable);
    }
}

void UnitSkinsDef::BuildFootDefs(int32_t skinIndex, Entity& defaultSkin)
{
    ISkinDef& defaultDef = *defaultSkin.ISkin()->Def();
    UnitFootstepsDef& defaultFeet = defaultDef.footsteps;
    // Here the number of feet is the built mark, for lack of a version.
    if (defaultFeet.footDefs.Count() > 0)
    {
        // Shared: built when an earlier unit definition loaded, and not merged again.
        if (!defaultDef.ignoreShareWarnings)
            OUTPUT_PRINT("*** Warning: Skin FootDefs vector has already been built. This should only occur if the "
                         "skin is shared between multiple units for placeholder purposes : %s",
                         defaultSkin.ToString().GetBuffer());
        return;
    }
    // Group 0 has no base, so its feet are a plain copy of its data; later groups are then merged
    // against this copy.
    defaultFeet.CopyFootDefs(defaultFeet.footDefsFromData);
    for (int32_t g = 1; g < skinGroupDefs.Count(); ++g)
    {
        Entity* currentSkin = LaterGroupSkin(g, skinIndex);
        if (currentSkin == nullptr)
            continue;
        // The address test covers a first skin without any feet. Its list can still be empty after
        // the copy, and the count alone would let the skin be merged onto itself when a later
        // group lists it again.
        UnitFootstepsDef& feet = currentSkin->ISkin()->Def()->footsteps;
        // The same skin listed in two groups is already built.
        if (&feet != &defaultFeet && feet.footDefs.Count() == 0)
            feet.BuildFootDefs(defaultFeet.footDefs, feet.footDefsFromData);
    }
}

void UnitSkinsDef::BuildDialogTables(int32_t skinIndex, Entity& defaultSkin)
{
    ISkinDef& defaultDef = *defaultSkin.ISkin()->Def();
    if (!defaultDef.dialogTable.IsEmpty())
    {
        // Shared: built when an earlier unit definition loaded, and not merged again.
        if (!defaultDef.ignoreShareWarnings)
            OUTPUT_PRINT("*** Warning: Skin dialog has already been built. This should only occur if the skin is "
                         "shared between multiple units for placeholder purposes : %s",
                         defaultSkin.ToString().GetBuffer());
        return;
    }
    // Later groups merge against this finished table and not against the first skin's dialog, so
    // it must be filled before the loop.
    defaultDef.dialogTable.BuildFromDef(&defaultDef.dialog);
    for (int32_t g = 1; g < skinGroupDefs.Count(); ++g)
    {
        Entity* currentSkin = LaterGroupSkin(g, skinIndex);
        if (currentSkin == nullptr)
            continue;
        // The whole definition is needed here, as the table to fill and the dialog to fill it from
        // are separate members of it. Comparing addresses keeps the first group's skin from
        // becoming its own base, even if its table is still empty.
        ISkinDef& skinDef = *currentSkin->ISkin()->Def();
        // The same skin listed in two groups is already built.
        if (&skinDef != &defaultDef && skinDef.dialogTable.IsEmpty())
            skinDef.dialogTable.BuildMerged(&defaultDef.dialogTable, &skinDef.dialog);
    }
}

void UnitSkinsDef::BuildAnimators(int32_t skinIndex, Entity& defaultSkin)
{
    UnitAnimatorDef& defaultAnimator = defaultSkin.ISkin()->Def()->animator;
    if (defaultAnimator.IsResolvedBuilt())
    {
        // Shared: built when an earlier unit definition loaded, and not merged again.
        if (!defaultSkin.ISkin()->Def()->ignoreShareWarnings)
            OUTPUT_PRINT("*** Warning: Skin animatorDef has already been built. This should only occur if the skin "
                         "is shared between multiple units for placeholder purposes : %s",
                         defaultSkin.ToString().GetBuffer());
        return;
    }
    // The animator is passed to itself: with no earlier group to draw on, its own data is all that
    // its resolved form is made from.
    defaultAnimator.CopyResolved(defaultAnimator);
    for (int32_t g = 1; g < skinGroupDefs.Count(); ++g)
    {
        Entity* currentSkin = LaterGroupSkin(g, skinIndex);
        if (currentSkin == nullptr)
            continue;
        UnitAnimatorDef& animator = currentSkin->ISkin()->Def()->animator;
        // The same skin listed in two groups is already resolved.
        if (&animator != &defaultAnimator && !animator.IsResolvedBuilt())
            animator.BuildResolved(defaultAnimator, animator);
    }
}

Entity* UnitSkinsDef::LaterGroupSkin(int32_t groupIndex, int32_t skinIndex) const
{
    // groupIndex is not checked here. The callers loop from 1 up to the group count, and a new
    // caller must keep to that range.
    const EntityDefIdList& skins = skinGroupDefs[groupIndex]._skins;
    if (!ASSERT_AS(skins.ids.IsIndexValid(skinIndex), "IsIndexValid(i)"))
        return nullptr;
    // A group that is too short fails the assert above, and an id that yields no skin fails the
    // one below. The callers treat both alike: they skip this group and go on with the next.
    Entity* currentSkin = skins.ids[skinIndex].GetProxySkin();
    if (!ASSERT(currentSkin != NULL))
        return nullptr;
    return currentSkin;
}

void UnitSkinsDef::Validate(const EntityDef* entityDef) const
{
    // A group that gives up early returns only from its own check, so the groups after it are
    // still validated.
    for (const UnitSkinGroupDef& group : skinGroupDefs)
        group.Validate(entityDef);
}

ISkinDef* UnitSkinsDef::GetFirstSkinDefOfGroup(const char* groupName) const
{
    // An empty name finds nothing here, whereas UnitSkins::SetSkinWithGroupNameAndSkinIndex takes
    // it as the first group.
    if (groupName == nullptr || groupName[0] == '\0')
        return nullptr;
    for (const UnitSkinGroupDef& group : skinGroupDefs)
    {
        // The first group of that name decides the answer: if its skin 0 gives null, a second
        // group with the same name is not tried.
        if (AreStringsEqual(group.groupName.GetBuffer(), groupName))
            return group.GetSkinDef(0);
    }
    return nullptr;
}
