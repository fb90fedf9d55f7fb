/*
 * Supplies the printable names of the enums that describe who a world action concerns, how it
 * targets, travels, creates, sorts and tests damage. Each enum has a static_assert that ties its
 * last enumerator to its count, followed by a list of strings in the same order as the enumerators
 * in the header. A change to an enum therefore touches three places: the value list, the assert
 * when the last enumerator changes, and the strings here.
 */
#include "Game/World/Action/WorldActionEnums.h"

// Holds only while Secondary is the last enumerator. With ten actors it is 9, and 9 + 1 gives the
// count. The assert cannot notice two strings that changed places, so their order has to be kept
// by hand.
static_assert(static_cast<int32_t>(WorldActionActor::Secondary) + 1 == kWorldActionActorCount);
// Null is a listed actor with a name of its own at position 0, not the Invalid value.
DEFINE_ENUM_NAMES(WorldActionActor, kWorldActionActorCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Null",
                  "CurrentSpawner", "Target", "FirstSpawner", "FirstSpawnerCachedState", "PreviousSpawner",
                  "BuffCompareUnit", "DamageDealer", "Primary", "Secondary")

static_assert(static_cast<int32_t>(WorldActionTargetingType::DirectionTarget) + 1 == kWorldActionTargetingTypeCount);
// The one enum here that passes kEnumInvalidNamed, matching its declaration in the header; the
// others leave the invalid value unnamed.
DEFINE_ENUM_NAMES(WorldActionTargetingType, kWorldActionTargetingTypeCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty,
                  "Untargeted", "EntityTarget", "PointTarget", "DirectionTarget")

static_assert(static_cast<int32_t>(WorldActionTravelTimeSource::SpeedAndDistance) + 1 ==
              kWorldActionTravelTimeSourceCount);
// WorldActionEntityOperatorList::ValidateTravelTime groups Instant, at position 0, with Invalid as
// sources that take no time, so a new source has to be considered there too.
DEFINE_ENUM_NAMES(WorldActionTravelTimeSource, kWorldActionTravelTimeSourceCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Instant", "ActionParamsTimeToDamage", "ExplicitTime", "SpeedAndDistance")

static_assert(static_cast<int32_t>(WorldActionChildBuffType::All) + 1 == kWorldActionChildBuffTypeCount);
// First and LeastDurationRemainingPercentage come before All, which must stay last for the assert
// above to hold.
DEFINE_ENUM_NAMES(WorldActionChildBuffType, kWorldActionChildBuffTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "First", "LeastDurationRemainingPercentage", "All")

static_assert(static_cast<int32_t>(WorldActionCreatedEntityLinkType::OwnerCreepCamp) + 1 ==
              kWorldActionCreatedEntityLinkTypeCount);
// Four names, so OwnerCreepCamp is at position 3.
DEFINE_ENUM_NAMES(WorldActionCreatedEntityLinkType, kWorldActionCreatedEntityLinkTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "OwnerPets", "OwnerFamiliars", "ClosestWaveSpawner", "OwnerCreepCamp")

static_assert(static_cast<int32_t>(WorldActionCreatedEntityBoundsType::BoundingBox) + 1 ==
              kWorldActionCreatedEntityBoundsTypeCount);
// EntityDefined comes first, then the two explicit shapes; BoundingBox is at position 2.
DEFINE_ENUM_NAMES(WorldActionCreatedEntityBoundsType, kWorldActionCreatedEntityBoundsTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "EntityDefined", "BoundingRadius", "BoundingBox")

static_assert(static_cast<int32_t>(StartActorOrderType::AttemptUseAbility) + 1 == kStartActorOrderTypeCount);
// Six orders, from AttackActor at 0 to AttemptUseAbility at 5.
DEFINE_ENUM_NAMES(StartActorOrderType, kStartActorOrderTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "AttackActor", "MoveAwayFromActor", "MoveTowardsActor", "MoveTowardsWorldActionVector3",
                  "MoveInRandomDirections", "AttemptUseAbility")

static_assert(static_cast<int32_t>(EntityOffsetPointType::RadiusWithRadialAndAngleOffset) + 1 ==
              kEntityOffsetPointTypeCount);
// The last two names share the prefix Radius, but each is a separate value, at positions 1 and 2.
DEFINE_ENUM_NAMES(EntityOffsetPointType, kEntityOffsetPointTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "MinMax", "Radius", "RadiusWithRadialAndAngleOffset")

static_assert(static_cast<int32_t>(WorldActionAbilitiesType::RecallAbility) + 1 == kWorldActionAbilitiesTypeCount);
// Eleven names. The two Proxy entries each follow their plain counterpart, at positions 7 and 9,
// and RecallAbility closes the list at 10.
DEFINE_ENUM_NAMES(WorldActionAbilitiesType, kWorldActionAbilitiesTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "SourceAbility", "SourceAbilitySecondaryAbility", "AllSpecialAbilities", "SpecialAbilityAtIndex",
                  "AllSpecialAbilitiesButSourceAbility", "AttackAbility", "RootTriggerEventAbility",
                  "ProxyRootTriggerEventAbility", "CurrentTriggerEventAbility", "ProxyCurrentTriggerEventAbility",
                  "RecallAbility")

static_assert(static_cast<int32_t>(WorldActionEffectVisibility::ForAllTeams) + 1 == kWorldActionEffectVisibilityCount);
// Two parallel runs of player, team and enemy team, first for the first spawner at 0 to 2, then
// for the owner at 3 to 5, with ForAllTeams at 6.
DEFINE_ENUM_NAMES(WorldActionEffectVisibility, kWorldActionEffectVisibilityCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "ForFirstSpawnerPlayer", "ForFirstSpawnerTeam", "ForFirstSpawnerEnemyTeam",
                  "ForOwnerPlayer", "ForOwnerTeam", "ForOwnerEnemyTeam", "ForAllTeams")

static_assert(static_cast<int32_t>(WorldActionTargetSortType::WorstOfLowestHitPointOrLeastLifeTimePercentage) + 1 ==
              kWorldActionTargetSortTypeCount);
// The final entry names a combination of the two before it, yet it is a value of its own at
// position 5, not a set of flags.
DEFINE_ENUM_NAMES(WorldActionTargetSortType, kWorldActionTargetSortTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Random", "ClosestToActor", "ClosestToExplicitUnit", "LowestHitPointPercentage",
                  "LeastLifeTimePercentage", "WorstOfLowestHitPointOrLeastLifeTimePercentage")

static_assert(static_cast<int32_t>(DamageInfoContext::ActorAttackAbility) + 1 == kDamageInfoContextCount);
// Only two contexts, at positions 0 and 1.
DEFINE_ENUM_NAMES(DamageInfoContext, kDamageInfoContextCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "TriggerEvent",
                  "ActorAttackAbility")

static_assert(static_cast<int32_t>(DamageInfoProperty::TriggersSpellEffects) + 1 == kDamageInfoPropertyCount);
// Seven names: four type properties at 0 to 3, then three yes-or-no properties at 4 to 6.
DEFINE_ENUM_NAMES(DamageInfoProperty, kDamageInfoPropertyCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "AttackType",
                  "DamageType", "DamageTimeType", "DamageSourceType", "IsAreaOfEffect", "TriggersOnHitEffects",
                  "TriggersSpellEffects")
