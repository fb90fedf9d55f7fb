/*
 * Holds a unit's animation data in two layers: data, which is what the archive reads and writes,
 * and resolved, which the lookups, checks and resource loading use. CopyResolved or BuildResolved
 * fills resolved from the data layer of one or two animators. Validate, WarnAbilitiesNotOnUnit,
 * LoadResources, FindAbilityAnimations and ResolvedGroup look only at resolved, so they have to
 * come after that step. Resources are refreshed on the resolved copies, so filling resolved again
 * calls for another LoadResources. Abilities are matched by definition id, and an id that names no
 * definition matches nothing.
 */
#include "Game/Entity/Unit/UnitAnimatorDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Archive/CountedElements.h"
#include "Core/Type/ArchiveElement.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/UnitAbilitiesDef.h"
#include "Game/World/Action/WorldActionProperty.h"
#include "Game/World/Action/WorldActionPropertyQuery.h"

namespace
{
// Indexed by position in ForEachAbilityGroup: entry i must name the group visited i-th, or
// validation reports the wrong group.
const char* const kAbilityGroupContexts[] = {"Ability.standard", "Ability.firstUse", "Ability.criticalAttack",
                                             "Ability.specialAttack0", "Ability.specialAttack1"};

template <typename Step>
void ForEachAbilityGroup(const UnitAbilityAnimationDef& entry, Step visit)
{
    visit(entry.standard, kAbilityGroupContexts[0]);
    visit(entry.firstUse, kAbilityGroupContexts[1]);
    visit(entry.criticalAttack, kAbilityGroupContexts[2]);
    visit(entry.specialAttack0, kAbilityGroupContexts[3]);
    visit(entry.specialAttack1, kAbilityGroupContexts[4]);
}

// Two ids name the same ability only when both name a definition (two unknown names are not alike).
bool NameSameDefinition(const EntityDefId& a, const EntityDefId& b)
{
    return a.IsValid() && b.IsValid() && a == b;
}
} // namespace

// Looks at the animation type groups only; moves and abilities do not count. BuildResolved relies
// on this to decide whose groups a skin uses.
bool UnitAnimatorDef::Animations::HasAnyGroup() const
{
    for (const UnitAnimationSequenceGroup& group : groups)
    {
        if (!group.IsEmpty())
            return true;
    }
    return false;
}

bool UnitAnimatorDef::Animations::IsEmpty() const
{
    return !HasAnyGroup() && moves.standardMoves.Count() == 0 && moves.alternateMoves.Count() == 0 &&
           abilities.Count() == 0;
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAnimatorDef)

template <typename Io>
void UnitAnimatorDef::Visit(Io& io)
{
    // Reading and writing both run through this one list, so a field added, moved or made
    // conditional here changes both directions together.
    io.Float("blendTime", blendTime);
    io.Float("fidgetMinWaitTime", fidgetMinWaitTime);
    io.Float("fidgetMaxWaitTime", fidgetMaxWaitTime);
    io.Float("stumbleAnimationSpeed", stumbleAnimationSpeed);
    io.Float("lookSpeed", lookSpeed);
    io.Enum("lookType", lookType);
    io.Bool("canLookForAbilityUse", canLookForAbilityUse);
    io.Bool("shouldMoveStartOnRandomFrame", shouldMoveStartOnRandomFrame);
    io.Bool("shouldMoveBlendWithIdle", shouldMoveBlendWithIdle);
    // Overloaded on the io type: the reader and the writer each have their own version. It must
    // come before the Spawn test below, which when reading depends on the groups just read.
    VisitAnimationTypes(io);
    io.Object("moves", data.moves);
    io.List("abilityCount", "ability", data.abilities);
    // The spawn fields are archived only along with a Spawn group. When reading without one, the
    // three members keep the values they had.
    if (data.groups[static_cast<int32_t>(UnitAnimationType::Spawn)].IsEmpty())
        return;
    io.Field("spawnEffect", spawnEffect);
    io.Enum("spawnMeshPoint", spawnMeshPoint);
    io.Field("spawnSoundId", spawnSoundId);
}

void UnitAnimatorDef::VisitAnimationTypes(FieldReader& io)
{
    // Only groups with content are written, so a type absent from the archive would otherwise keep
    // its old sequences.
    for (UnitAnimationSequenceGroup& group : data.groups)
        group.sequences.Clear();
    ReadCountedElements(
        io.archive, "animationTypeCount", ElementCountOptions{}, [](int32_t) { return true; },
        [&] {
            UnitAnimationType type = UnitAnimationType::Invalid;
            ReadEnum(io.archive, "type", type);
            if (!ASSERT_AS(type != UnitAnimationType::Invalid, "type != UnitAnimationType::Invalid"))
                return;
            data.groups[static_cast<int32_t>(type)].Read(io.archive);
        });
}

void UnitAnimatorDef::VisitAnimationTypes(FieldWriter& io)
{
    // The count goes ahead of the elements, so the groups with content are counted in a pass of
    // their own.
    int32_t count = 0;
    for (const UnitAnimationSequenceGroup& group : data.groups)
        count += group.IsEmpty() ? 0 : 1;
    // A cursor into groups that lives across the callback's calls. With content in groups 0, 3 and
    // 5 the count is 3: the first call writes 0 and leaves the cursor at 1, the second skips to 3,
    // the third to 5.
    int32_t written = 0;
    WriteCountedElements(io.archive, "animationTypeCount", count, ElementCountOptions{}, [&](int32_t) {
        // Needs no bounds check as long as the callback runs at most count times, since a group
        // with content is then still ahead.
        while (data.groups[written].IsEmpty())
            ++written;
        UnitAnimationType type = static_cast<UnitAnimationType>(written);
        WriteEnum(io.archive, "type", type);
        data.groups[written++].Write(io.archive);
    });
}

void UnitAnimatorDef::CopyResolved(const UnitAnimatorDef& source)
{
    // Takes the source's archived layer, not its resolved one, so nothing the source itself merged
    // carries over.
    resolved = source.data;
}

void UnitAnimatorDef::BuildResolved(const UnitAnimatorDef& base, const UnitAnimatorDef& skin)
{
    // Expects moves and abilities that have not been resolved yet; the groups are not checked, as
    // each is overwritten below.
    ASSERT_AS(resolved.moves.standardMoves.Count() == 0, "moves.standardMoves.Count() == 0");
    ASSERT_AS(resolved.moves.alternateMoves.Count() == 0, "moves.alternateMoves.Count() == 0");
    ASSERT_AS(resolved.abilities.Count() == 0, "abilities.Count() == 0");
    // All or nothing: a skin with a single group of its own supplies every type, and its empty
    // groups are not filled from the base. A skin with only moves or abilities keeps the base's
    // groups.
    const Animations& groupSource = skin.data.HasAnyGroup() ? skin.data : base.data;
    for (int32_t type = 0; type < kUnitAnimationTypeCount; ++type)
        resolved.groups[type] = groupSource.groups[type];
    // Each move list falls back separately, so a skin may replace the standard moves and still use
    // the base's alternate ones.
    resolved.moves.standardMoves =
        skin.data.moves.standardMoves.Count() > 0 ? skin.data.moves.standardMoves : base.data.moves.standardMoves;
    resolved.moves.alternateMoves =
        skin.data.moves.alternateMoves.Count() > 0 ? skin.data.moves.alternateMoves : base.data.moves.alternateMoves;
    resolved.abilities.Clear();
    // The base's list decides which abilities appear and in what order. With base A, B and skin B,
    // C the result is base A, skin B; C is dropped. A skin entry replaces the base entry whole,
    // including any group it leaves empty.
    for (const UnitAbilityAnimationDef& baseEntry : base.data.abilities)
    {
        const UnitAbilityAnimationDef* chosen = &baseEntry;
        for (const UnitAbilityAnimationDef& skinEntry : skin.data.abilities)
        {
            if (NameSameDefinition(skinEntry.abilityDefId, baseEntry.abilityDefId))
            {
                chosen = &skinEntry;
                break;
            }
        }
        // Stops at the list's capacity; the base entries left over get no animations.
        if (!ASSERT(resolved.abilities.CanPushBack()))
            break;
        resolved.abilities.PushBack(*chosen);
    }
}

void UnitAnimatorDef::Validate(const char* entity) const
{
    for (int32_t type = 0; type < kUnitAnimationTypeCount; ++type)
        resolved.groups[type].Validate(entity, ToString(static_cast<UnitAnimationType>(type)));
    for (const UnitAnimationMoveDef& move : resolved.moves.alternateMoves)
        move.sequenceGroup.Validate(entity, "Moves.AlternateMoves");
    for (const UnitAnimationMoveDef& move : resolved.moves.standardMoves)
        move.sequenceGroup.Validate(entity, "Moves.StandardMoves");
    for (const UnitAbilityAnimationDef& entry : resolved.abilities)
    {
        entry.abilityDefId.ResolveOrFail(entity);
        ForEachAbilityGroup(entry, [&](const UnitAnimationSequenceGroup& group, const char* context) {
            group.Validate(entity, context);
        });
    }
}

void UnitAnimatorDef::ValidateAttackSets(const UnitAbilitiesDef& abilitiesDef) const
{
    for (const UnitAbilitySetDef& setDef : abilitiesDef.abilitySets)
    {
        if (!ASSERT(setDef.attackIndex != -1))
            continue;
        // The index is checked before the element is touched, and the element before its
        // definition is fetched; failing either gives null.
        const EntityDef* attackDef = abilitiesDef.abilities.IsIndexValid(setDef.attackIndex) &&
                                             abilitiesDef.abilities[setDef.attackIndex].IsValid()
                                         ? abilitiesDef.abilities[setDef.attackIndex].EntityDef()
                                         : nullptr;
        const IAbilityDef* attackAbility = IAbilityDef::FromDef(attackDef);
        if (!ASSERT(attackAbility != NULL))
            continue;
        // The look overlay reads the attack's range.
        WorldActionPropertyQuery query;
        attackAbility->activeAction.QueryProperty(query, WorldActionProperty::Range, nullptr);
        ASSERT_AS(query.found, "query.wasPropertyFound");
    }
}

void UnitAnimatorDef::WarnAbilitiesNotOnUnit(const UnitAbilitiesDef& abilitiesDef, const char* skinName,
                                             bool ignoreShareWarnings) const
{
    if (ignoreShareWarnings)
        return;
    // Reports only and changes nothing. An entry whose id names no definition matches no ability,
    // so it is reported too.
    for (const UnitAbilityAnimationDef& entry : resolved.abilities)
    {
        bool onUnit = false;
        for (const EntityDefId& ability : abilitiesDef.abilities)
            onUnit = onUnit || NameSameDefinition(ability, entry.abilityDefId);
        if (!onUnit)
            OUTPUT_PRINT("*** Warning: UnitAnimations attempting to link to an ability that isn't on the unit. "
                         "Skin:%s , ability:%s",
                         skinName, entry.abilityDefId.GetName());
    }
}

void UnitAnimatorDef::LoadResources()
{
    for (UnitAnimationSequenceGroup& group : resolved.groups)
        group.RefreshResources();
    for (UnitAnimationMoveDef& move : resolved.moves.standardMoves)
        move.sequenceGroup.RefreshResources();
    for (UnitAnimationMoveDef& move : resolved.moves.alternateMoves)
        move.sequenceGroup.RefreshResources();
    for (UnitAbilityAnimationDef& entry : resolved.abilities)
    {
        entry.standard.RefreshResources();
        entry.firstUse.RefreshResources();
        entry.criticalAttack.RefreshResources();
        entry.specialAttack0.RefreshResources();
        entry.specialAttack1.RefreshResources();
    }
}

// Returns the first match, or null when the ability has no entry. The pointer refers into
// resolved.abilities, so it must not be kept across a rebuild of that list.
const UnitAbilityAnimationDef* UnitAnimatorDef::FindAbilityAnimations(const EntityDefId& abilityDefId) const
{
    for (const UnitAbilityAnimationDef& entry : resolved.abilities)
    {
        if (NameSameDefinition(entry.abilityDefId, abilityDefId))
            return &entry;
    }
    return nullptr;
}

const UnitAnimationSequenceGroup& UnitAnimatorDef::ResolvedGroup(UnitAnimationType type) const
{
    const int32_t index = static_cast<int32_t>(type);
    // An out-of-range type, such as a negative one, asserts and yields group 0, so the caller
    // still gets a reference to a real group.
    if (!ASSERT(index >= 0 && index < kUnitAnimationTypeCount))
        return resolved.groups[0];
    return resolved.groups[index];
}
