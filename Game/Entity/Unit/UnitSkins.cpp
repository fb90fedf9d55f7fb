/*
 * Keeps the pair of indexes that says which skin a unit wears, and maps between that pair, skin
 * ids and group names. The static look-ups work on a definition passed in, the other methods on
 * the unit's own. Setting by id or by name first finds an index pair and then ends in SetSkin,
 * which checks it against the definition's lists. A real change goes on to OnSkinChanged, which
 * marks the kept checksum and rebuilds the parts of the unit that show the skin.
 */
#include "Game/Entity/Unit/UnitSkins.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Game/Entity/Unit/UnitSkinsDef.h"

#include <cstdint>

namespace
{
const char* const kGroupIndexValid = "skinGroupDefs.IsIndexValid(skinGroupIndex)";
} // namespace

// The definition is held by reference and the entity by plain pointer, so both must outlive this
// component.
UnitSkins::UnitSkins(Entity* thisEntity, const UnitSkinsDef& def)
    : thisEntity(thisEntity)
    , def(def)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitSkins)

template <typename Io>
void UnitSkins::Visit(Io& io)
{
    // A state names a skin of the unit's own definition or none (-1): any other index is refused as
    // it is read rather than asserted at every look-up of the skin.
    io.Int("skinGroupIndex", skinGroupIndex, -1, def.skinGroupDefs.Count() - 1);
    // The group index has to be visited first, as it picks the list that bounds the skin index: a
    // group of 3 skins allows -1 to 2. Without a group there is no list to count, and INT32_MAX
    // leaves the upper end practically open.
    const int32_t skinCount = def.skinGroupDefs.IsIndexValid(skinGroupIndex)
                                  ? def.skinGroupDefs[skinGroupIndex]._skins.ids.Count()
                                  : INT32_MAX;
    io.Int("skinIndex", skinIndex, -1, skinCount - 1);
    // Reading sets the indexes without going through OnSkinChanged, so the kept sum is marked
    // here. The unit's mesh, add-ons and other parts are not rebuilt on this path.
    indexesSum.MarkChanged();
}

int32_t UnitSkins::FindSkinGroupIndex(const UnitSkinsDef& def, const EntityDefId& skinDefId)
{
    for (int32_t g = 0; g < def.skinGroupDefs.Count(); ++g)
    {
        for (const EntityDefId& skin : def.skinGroupDefs[g]._skins.ids)
        {
            // The first match ends the search, so a skin listed in groups 1 and 2 answers 1.
            if (skin == skinDefId)
                return g;
        }
    }
    return -1;
}

const UnitSkinGroupDef* UnitSkins::GetSkinGroupDef(const UnitSkinsDef& def, int32_t skinGroupIndex)
{
    if (!ASSERT_AS(def.skinGroupDefs.IsIndexValid(skinGroupIndex), kGroupIndexValid))
        return nullptr;
    return &def.skinGroupDefs[skinGroupIndex];
}

const UnitSkinGroupDef* UnitSkins::FindSkinGroupDef(const UnitSkinsDef& def, const EntityDefId& skinDefId)
{
    if (!skinDefId.IsValid())
        return nullptr;
    const int32_t index = FindSkinGroupIndex(def, skinDefId);
    return index != -1 ? &def.skinGroupDefs[index] : nullptr;
}

ISkinDef* UnitSkins::GetSkinDef(const UnitSkinsDef& def, int32_t skinGroupIndex, int32_t skinIndex)
{
    // Tested ahead of GetSkinGroupDef, which would assert on -1: a unit that wears no skin yet is
    // a normal case.
    if (skinGroupIndex == -1 || skinIndex == -1)
        return nullptr;
    const UnitSkinGroupDef* skinGroupDef = GetSkinGroupDef(def, skinGroupIndex);
    if (!ASSERT(skinGroupDef != NULL))
        return nullptr;
    return skinGroupDef->GetSkinDef(skinIndex);
}

const UnitSkinGroupDef* UnitSkins::GetSkinGroupDefOrFirst(const UnitSkinsDef& def, int32_t skinGroupIndex)
{
    if (def.skinGroupDefs.IsIndexValid(skinGroupIndex))
        return &def.skinGroupDefs[skinGroupIndex];
    if (!ASSERT_AS(def.skinGroupDefs.Count() > 0, "skinGroupDefs.Count() > 0"))
        return nullptr;
    return &def.skinGroupDefs[0];
}

const UnitSkinGroupDef* UnitSkins::GetCurrentSkinGroupDef() const
{
    if (skinGroupIndex == -1)
        return nullptr;
    return GetSkinGroupDef(def, skinGroupIndex);
}

ISkinDef* UnitSkins::GetCurrentSkinDef() const
{
    return GetSkinDef(def, skinGroupIndex, skinIndex);
}

int32_t UnitSkins::GetCurrentSkinDefIndex() const
{
    const UnitSkinGroupDef* group = GetSkinGroupDefOrFirst(def, skinGroupIndex);
    if (group == nullptr)
        return -1;
    // The fallbacks for group and skin work separately. Skin 5 of a group with 3 skins gives skin
    // 0 of that same group, while group -1 with skin 2 gives skin 2 of the first group if it has
    // one.
    const int32_t index = group->_skins.ids.IsIndexValid(skinIndex) ? skinIndex : 0;
    // The index is either valid or 0 by now, so this fails only for a group with no skins at all.
    if (!ASSERT_AS(group->_skins.ids.IsIndexValid(index), "_skins.IsIndexValid(_skinIndex)"))
        return -1;
    return group->_skins.ids[index].Index();
}

EntityDefId UnitSkins::GetCurrentSkinDefId() const
{
    // Both range checks are silent, where GetCurrentSkinDef asserts on an index outside the lists
    // other than -1.
    if (!def.skinGroupDefs.IsIndexValid(skinGroupIndex))
        return EntityDefId();
    const EntityDefIdList& skins = def.skinGroupDefs[skinGroupIndex]._skins;
    if (!skins.ids.IsIndexValid(skinIndex))
        return EntityDefId();
    return skins.ids[skinIndex];
}

bool UnitSkins::SetSkin(int32_t newSkinGroupIndex, int32_t newSkinIndex)
{
    // The group has to be checked first, because the next check uses it to reach the list of
    // skins.
    if (!ASSERT_AS(def.skinGroupDefs.IsIndexValid(newSkinGroupIndex),
                   "ThisDef()->skinGroupDefs.IsIndexValid(newSkinGroupIndex)"))
        return false;
    if (!ASSERT_AS(def.skinGroupDefs[newSkinGroupIndex]._skins.ids.IsIndexValid(newSkinIndex),
                   "ThisDef()->skinGroupDefs.At(newSkinGroupIndex)._skins.IsIndexValid(newSkinIndex)"))
        return false;
    // Choosing the skin already worn stops here, so nothing is rebuilt for it.
    if (newSkinGroupIndex == skinGroupIndex && newSkinIndex == skinIndex)
        return false;
    // Both indexes are stored before the single call to OnSkinChanged. The parts are thus rebuilt
    // once, and not in between for the new group paired with the old skin index.
    skinGroupIndex = newSkinGroupIndex;
    skinIndex = newSkinIndex;
    OnSkinChanged();
    return true;
}

bool UnitSkins::SetSkinGroupIndex(int32_t newSkinGroupIndex)
{
    if (!ASSERT_AS(def.skinGroupDefs.IsIndexValid(newSkinGroupIndex),
                   "ThisDef()->skinGroupDefs.IsIndexValid(newSkinGroupIndex)"))
        return false;
    // The skin index is carried over, so the new group must have it too: skin 2 can move to a
    // group of 3 skins but not to a group of 2. A unit with no skin yet (-1) is refused as well
    // and needs SetSkin.
    if (!ASSERT_AS(def.skinGroupDefs[newSkinGroupIndex]._skins.ids.IsIndexValid(skinIndex),
                   "ThisDef()->skinGroupDefs.At(newSkinGroupIndex)._skins.IsIndexValid(skinIndex)"))
        return false;
    if (newSkinGroupIndex == skinGroupIndex)
        return false;
    skinGroupIndex = newSkinGroupIndex;
    OnSkinChanged();
    return true;
}

bool UnitSkins::SetSkinIndex(int32_t newSkinIndex)
{
    // Null when no valid group is set, which the assert below then reports: a group must be chosen
    // before a skin index can be.
    const UnitSkinGroupDef* group = SkinGroupDef();
    if (!ASSERT_AS(group != nullptr && group->_skins.ids.IsIndexValid(newSkinIndex),
                   "SkinGroupDef()->_skins.IsIndexValid(newSkinIndex)"))
        return false;
    if (newSkinIndex == skinIndex)
        return false;
    skinIndex = newSkinIndex;
    OnSkinChanged();
    return true;
}

void UnitSkins::SetSkinByDefId(const EntityDefId& skinDefId)
{
    if (!skinDefId.IsValid())
    {
        SetSkin(0, 0);
        return;
    }
    // FindSkinGroupIndex would give the group alone; this walk also yields the position within it,
    // which SetSkin needs.
    for (int32_t g = 0; g < def.skinGroupDefs.Count(); ++g)
    {
        const EntityDefIdList& skins = def.skinGroupDefs[g]._skins;
        for (int32_t s = 0; s < skins.ids.Count(); ++s)
        {
            if (skins.ids[s] == skinDefId)
            {
                // The result is ignored on purpose of the search: a skin already worn counts as
                // found, so the error below is reached only by an id that no group lists.
                SetSkin(g, s);
                return;
            }
        }
    }
    REPORT_ERROR("Hero:%s does not have Skin:%s", UnitDefName(), skinDefId.GetName());
    SetSkin(0, 0);
}

void UnitSkins::SetSkinWithGroupName(const char* groupName)
{
    ProfilerScope scope("SetSkinWithGroupName");
    SetSkinWithGroupNameAndSkinIndex(groupName, 0);
}

bool UnitSkins::SetSkinWithGroupNameAndSkinIndex(const char* groupName, int32_t newSkinIndex)
{
    ProfilerScope scope("SetSkinWithGroupNameAndSkinIndex");
    // Null is treated like an empty name, which skips the search and leaves the group at 0.
    const char* name = groupName != nullptr ? groupName : "";
    int32_t groupIndex = 0;
    if (name[0] != '\0')
    {
        groupIndex = -1;
        // The index doubles as the stop condition: the loop ends once it is no longer -1, so the
        // first of two groups with the same name wins.
        for (int32_t g = 0; g < def.skinGroupDefs.Count() && groupIndex == -1; ++g)
        {
            if (AreStringsEqual(def.skinGroupDefs[g].groupName.GetBuffer(), name))
                groupIndex = g;
        }
        if (groupIndex == -1)
        {
            OUTPUT_PRINT("Unit:%s does not have SkinGroup with the name:%s so setting it to the default skin group.",
                         UnitDefName(), name);
            groupIndex = 0;
        }
    }
    // Checked after the group is settled, so both fallbacks can apply in one call: an unknown name
    // with skin 4, where the first group has 2 skins, ends as group 0, skin 0. With no groups at
    // all this is skipped, and SetSkin reports the index.
    if (def.skinGroupDefs.IsIndexValid(groupIndex) &&
        !def.skinGroupDefs[groupIndex]._skins.ids.IsIndexValid(newSkinIndex))
    {
        OUTPUT_PRINT("Unit:%s 's SkinGroup:%s does not have a skin in skinIndex:%d so setting it to the default skin.",
                     UnitDefName(), def.skinGroupDefs[groupIndex].groupName.GetBuffer(), newSkinIndex);
        newSkinIndex = 0;
    }
    return SetSkin(groupIndex, newSkinIndex);
}

void UnitSkins::ApplyDefaultSkinToProxy()
{
    if (!thisEntity->IsProxy())
        return;
    // Both indexes must still be -1, so a repeated call, or one after a skin was chosen, leaves
    // the skin alone. The counts come first because SetSkin would assert on a definition without
    // skins.
    if (def.skinGroupDefs.Count() > 0 && def.skinGroupDefs[0]._skins.ids.Count() > 0 && skinGroupIndex == -1 &&
        skinIndex == -1)
        SetSkin(0, 0);
}

const UnitSkinGroupDef* UnitSkins::SkinGroupDef() const
{
    // Quiet for an invalid index, unlike GetCurrentSkinGroupDef, so the caller decides what to
    // report.
    return def.skinGroupDefs.IsIndexValid(skinGroupIndex) ? &def.skinGroupDefs[skinGroupIndex] : nullptr;
}

void UnitSkins::ForEachSkinDef(bool currentSkinGroupOnly, const std::function<void(ISkinDef&)>& visit) const
{
    if (currentSkinGroupOnly)
    {
        if (!ASSERT_AS(skinGroupIndex != -1, "skinGroupIndex != -1"))
            return;
        if (!ASSERT_AS(def.skinGroupDefs.IsIndexValid(skinGroupIndex), "skinGroupDefs.IsIndexValid(skinGroupIndex)"))
            return;
    }
    for (int32_t group = 0; group < def.skinGroupDefs.Count(); ++group)
    {
        if (currentSkinGroupOnly && group != skinGroupIndex)
            continue;
        for (int32_t skin = 0; skin < def.skinGroupDefs[group]._skins.ids.Count(); ++skin)
        {
            // An entry that is no skin definition gives null after its assert and is left out, as
            // visit takes a reference.
            ISkinDef* skinDef = GetSkinDef(def, group, skin);
            if (skinDef != nullptr)
                visit(*skinDef);
        }
    }
}

// ReapplyDef comes here too, with the indexes unchanged, so nothing in this method may assume that
// the skin differs from the one before.
void UnitSkins::OnSkinChanged()
{
    // Marked outside the unit check below, because the indexes count towards the checksum even
    // where the entity has no unit.
    indexesSum.MarkChanged();
    // The mesh follows the skin on a proxy or a client world only, the voice lines are the new
    // skin's, the animator starts afresh on it, the effects wear the new skin's flairs and the
    // add-ons are the new skin's, drawn from the unit's seed.
    if (thisEntity->IUnit() != nullptr)
    {
        // Release goes before create, so that the add-ons of the former skin do not stay beside
        // the new ones.
        thisEntity->IUnit()->addons.ReleaseAddons();
        thisEntity->IUnit()->addons.CreateAddons();
        thisEntity->IUnit()->mesh.RecreateMesh();
        thisEntity->IUnit()->dialog.Setup();
        thisEntity->IUnit()->animator.OnSkinChanged();
        thisEntity->IUnit()->effects.OnSkinChanged();
    }
}

const char* UnitSkins::UnitDefName() const
{
    // The name goes into %s in the log texts, so an entity without a definition gives an empty
    // string and not null.
    return thisEntity->Def() != nullptr ? thisEntity->Def()->entityDefId.GetName() : "";
}
