/*
 * Fills target filters and checks their definitions. A filter is filled once, either from an
 * archive through Visit or in code through SetUpStandard, and both ways set isValid. SetUpStandard
 * first calls SetUp for the object traits and the side, then appends constraints with the Add
 * helpers. The object traits are alternatives, while the constraints must all hold, so whatever
 * narrows a preset goes into a constraint.
 */
#include "Game/Entity/Target/TargetFilter.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/EntityDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(TargetFilter)

template <typename Io>
void TargetFilter::Visit(Io& io)
{
    // isValid says that the filter has been filled, not that its content is right; it is set
    // before the lists are read. Writing leaves it alone.
    if (io.IsReading())
        isValid = true;
    io.List("traitCount", "trait", objects);
    io.List("ownershipCount", "ownership", ownership);
    io.List("constraintCount", "constraint", constraints);
    io.Bool("respectCannotBeTargetedTraits", respectCannotBeTargetedTraits);
    // Can only be tested once the trait list has been read.
    if (io.IsReading())
        ASSERT(objects.Count() > 0);
}

void TargetFilter::Validate(const EntityDef& def) const
{
    const char* defName = def.entityDefId.GetName();
    if (objects.Count() == 0)
        REPORT_ERROR("Target filter needs objects: %s", defName);
    for (const TargetConstraint& constraint : constraints)
        constraint.Validate(def);
    for (const UnitTrait trait : objects)
    {
        if (IsObjectTrait(trait))
            continue;
        // The range is checked before the value is turned into a name for the report.
        ASSERT(static_cast<int32_t>(trait) < kUnitTraitCount);
        REPORT_ERROR("Target filter has invalid UnitTrait %s in objects: %s", ToString(trait), defName);
    }
}

bool TargetFilter::IsObjectTrait(UnitTrait trait)
{
    // Relies on the order of UnitTrait: a trait inserted between Hero and Familiar becomes an
    // object trait without any change here.
    return trait >= UnitTrait::Hero && trait <= UnitTrait::Familiar;
}

void TargetFilter::SetUpStandard(TargetFilterType type)
{
    using T = UnitTrait;
    using Side = TargetFilterOwnership;
    using Kind = TargetConstraintType;
    using Type = TargetFilterType;
    // Twin presets share one case, and comparing type with the living twin decides on NotDead.
    // FriendlyHeroes gets Hero, Friendly and NotDead; FriendlyHeroesAllowDead gets the same
    // without a constraint.
    switch (type)
    {
    case Type::FriendlyHeroes:
    case Type::FriendlyHeroesAllowDead:
        SetUp({T::Hero}, Side::Friendly);
        AddNotDeadIf(type == Type::FriendlyHeroes);
        break;
    case Type::FriendlyMinions:
    case Type::FriendlyMinionsAllowDead:
        SetUp({T::Minion}, Side::Friendly);
        AddNotDeadIf(type == Type::FriendlyMinions);
        break;
    case Type::FriendlyStructures:
        SetUp({T::Structure}, Side::Friendly);
        AddNotDeadIf(true);
        break;
    case Type::FriendlyAbilityLocations:
        SetUp({T::Hero, T::Minion, T::Structure}, Side::Friendly);
        // As a fourth object trait this would widen the filter to anything with the trait. As a
        // constraint it demands the trait of the hero, minion or structure. This is the only
        // preset that passes true for includeSuppression.
        AddTraitConstraint(Kind::HasTraits, T::AbilityTargetLocation, true);
        AddNotDeadIf(true);
        break;
    case Type::FriendlyHeroesMinions:
    case Type::FriendlyHeroesMinionsAllowDead:
        SetUp({T::Hero, T::Minion}, Side::Friendly);
        AddNotDeadIf(type == Type::FriendlyHeroesMinions);
        break;
    case Type::EnemyHeroes:
    case Type::EnemyHeroesAllowDead:
        SetUp({T::Hero}, Side::Enemy);
        AddNotDeadIf(type == Type::EnemyHeroes);
        break;
    case Type::EnemyMinions:
    case Type::EnemyMinionsAllowDead:
        SetUp({T::Minion}, Side::Enemy);
        AddNotDeadIf(type == Type::EnemyMinions);
        break;
    case Type::EnemyStructures:
        SetUp({T::Structure}, Side::Enemy);
        AddNotDeadIf(true);
        break;
    case Type::EnemyHeroesMinions:
    case Type::EnemyHeroesMinionsAllowDead:
        SetUp({T::Hero, T::Minion}, Side::Enemy);
        AddNotDeadIf(type == Type::EnemyHeroesMinions);
        break;
    case Type::EnemyHeroesMinionsStructures:
    case Type::EnemyHeroesMinionsStructuresAllowDead:
        SetUp({T::Hero, T::Minion, T::Structure}, Side::Enemy);
        AddNotDeadIf(type == Type::EnemyHeroesMinionsStructures);
        break;
    case Type::EnemyHeroesSkillShotTargets:
        SetUp({T::Hero, T::SkillShotTarget}, Side::Enemy);
        AddNotDeadIf(true);
        break;
    case Type::EnemyHeroesMinionsSkillShotTargets:
        SetUp({T::Hero, T::Minion, T::SkillShotTarget}, Side::Enemy);
        AddNotDeadIf(true);
        break;
    case Type::EnemyDamagableHeroesMinionsStructuresWards:
        SetUp({T::Hero, T::Minion, T::Structure, T::Ward}, Side::Enemy);
        AddTraitConstraint(Kind::HasTraits, T::CanBeDamaged, false);
        AddNotDeadIf(true);
        break;
    case Type::EnemyDamagableHeroesMinionsStructures:
        SetUp({T::Hero, T::Minion, T::Structure}, Side::Enemy);
        AddTraitConstraint(Kind::HasTraits, T::CanBeDamaged, false);
        AddNotDeadIf(true);
        break;
    case Type::EnemyDamagableHeroesMinionsStructuresIgnoreCritters:
        SetUp({T::Hero, T::Minion, T::Structure}, Side::Enemy);
        AddTraitConstraint(Kind::HasTraits, T::CanBeDamaged, false);
        AddNotDeadIf(true);
        // The longest standard list, with three of the five constraint slots used.
        AddTraitConstraint(Kind::DoesNotHaveTraits, T::Critter, false);
        break;
    case Type::EnemyHeroesMinionsStructuresWardsAllowDead:
        // There is no twin that asks for living targets, so no constraint is added at all.
        SetUp({T::Hero, T::Minion, T::Structure, T::Ward}, Side::Enemy);
        break;
    case Type::NeutralMinions:
    case Type::NeutralMinionsAllowDead:
        // Units without a team count as enemies of every side.
        SetUp({T::Minion}, Side::Enemy);
        // The Enemy side also lets in the minions of the opposing team; this constraint leaves
        // only those without a team.
        AddConstraint(Kind::HasNoTeam);
        AddNotDeadIf(type == Type::NeutralMinions);
        break;
    default:
        // SetUp has not run on this path, so isValid stays false and the lists stay empty.
        ASSERT(false);
        break;
    }
}

void TargetFilter::SetUp(std::initializer_list<UnitTrait> objectTraits, TargetFilterOwnership side)
{
    // The lists are appended to and not cleared, so a second call would mix two presets. The
    // largest presets pass four traits, which is exactly kMaxObjectCount.
    ASSERT(!isValid);
    isValid = true;
    for (const UnitTrait trait : objectTraits)
        objects.PushBack(trait);
    ownership.PushBack(side);
}

TargetConstraint& TargetFilter::AddConstraint(TargetConstraintType kind)
{
    // A full list reports "CanPushBack()" and hands out a spare slot that is not part of it.
    TargetConstraint& constraint = constraints.PushBack();
    // Replaces whatever the slot held; the returned reference lets the caller fill in the fields
    // of the kind in place.
    constraint = TargetConstraint(kind);
    return constraint;
}

void TargetFilter::AddTraitConstraint(TargetConstraintType kind, UnitTrait trait, bool includeSuppression)
{
    TargetConstraint& constraint = AddConstraint(kind);
    // Every kind other than HasTraits ends up in doesNotHaveTraits, so only these two kinds may be
    // passed. The fields filled must belong to the constraint's kind.
    TraitListConstraintAtomic& atomic =
        kind == TargetConstraintType::HasTraits ? constraint.hasTraits : constraint.doesNotHaveTraits;
    atomic.includeSuppression = includeSuppression;
    atomic.traits.PushBack(trait);
}

void TargetFilter::AddNotDeadIf(bool requireAlive)
{
    if (requireAlive)
        AddConstraint(TargetConstraintType::NotDead);
}
