// Every enumeration's name table: its count, its first and last names, and a
// full round trip of every value through the name lookups and through an
// archive; then the numbers that data files rely on.
#include "Core/Effect/EffectType.h"
#include "Core/Effect/Particle/ParticleEmitterEnums.h"
#include "Core/Effect/Particle/ParticleModifierEnums.h"
#include "Core/Effect/Particle/ParticleNodeEnums.h"
#include "Core/Math/ComparisonOperator.h"
#include "Core/Render/BillboardEnums.h"
#include "Core/Render/Brush/BrushStateSharing.h"
#include "Core/Render/Font/FontEnums.h"
#include "Core/Render/Mesh/MeshPointId.h"
#include "Core/Render/RenderDeviceWindowType.h"
#include "Core/Render/RenderQuality.h"
#include "Core/Render/Shader/ShaderId.h"
#include "Core/Render/Texture/TexturePoolType.h"
#include "Core/Sound/SoundType.h"
#include "Core/String/StringLanguage.h"
#include "Game/Command/Type/TryHeroModeActionType.h"
#include "Game/Effect/WorldEffectBasisSpace.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/Ability/AutoCastConditionType.h"
#include "Game/Entity/Addon/AddonEnums.h"
#include "Game/Entity/Buff/BuffActionTriggerEvent.h"
#include "Game/Entity/Buff/BuffEnums.h"
#include "Game/Entity/Buff/BuffUiEnums.h"
#include "Game/Entity/Damage/DamageEnums.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Item/ItemEnums.h"
#include "Game/Entity/Mission/MissionType.h"
#include "Game/Entity/Order/OrderEnums.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/Entity/Quest/QuestEnums.h"
#include "Game/Entity/Target/TargetEnums.h"
#include "Game/Entity/Unit/Hero/HeroEnums.h"
#include "Game/Entity/Unit/UnitAiEnums.h"
#include "Game/Entity/Unit/UnitAnimatorEnums.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Entity/Unit/UnitEventPhysicsEnums.h"
#include "Game/Entity/Unit/UnitFloatModifierType.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"
#include "Game/Entity/Unit/UnitTrait.h"
#include "Game/Input/Feedback/InputFeedbackContextType.h"
#include "Game/Input/Feedback/InputFeedbackId.h"
#include "Game/Input/UseAbilityInputCastBehavoir.h"
#include "Game/Network/Packets/KickReason.h"
#include "Game/Qor/Generated/QorEnums.h"
#include "Game/Qor/Resources/QorResourceEnums.h"
#include "Game/Qor/RestModels/QorStoreEnums.h"
#include "Game/Render/MainViewFloatingTextEnums.h"
#include "Game/Render/Unit/UnitDialogType.h"
#include "Game/Render/Unit/UnitPresentationEnums.h"
#include "Game/Steam/SteamAccountGameState.h"
#include "Game/Steam/SteamEnums.h"
#include "Game/UserInterface/StatusTextFormatEnums.h"
#include "Game/Window/FrontEnd/FloatingMenuAction.h"
#include "Game/Window/FrontEnd/FrontEndEnums.h"
#include "Game/Window/Hud/HudChatChannelReceiveListBoxEnums.h"
#include "Game/Window/Hud/HudEnums.h"
#include "Game/Window/InfoCard/GameInfoCardEnums.h"
#include "Game/Window/Options/OptionsDialogPageType.h"
#include "Game/Window/UiTips/UiTipEnums.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionKindEnums.h"
#include "Game/World/Action/WorldActionValueEnums.h"
#include "Game/World/Action/WorldActionValueType.h"
#include "Game/World/Goods/HeroGearConstraint.h"
#include "Game/World/Lobby/LobbyPlayerSlotActionState.h"
#include "Game/World/Lore/LoreBookPageType.h"
#include "Game/World/Ping/PingChatDisplayBehaviour.h"
#include "Game/World/PlayerSlots/PlayerSlotConfiguration.h"
#include "Game/World/Record/WorldRecordPlaybackSpeed.h"
#include "Game/World/Script/WorldScriptEnums.h"
#include "Game/World/Statistic/TeamStatisticBehaviour.h"
#include "Game/World/WorldEnums.h"
#include "Game/WorldClient/WorldClientAlertType.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr bool kInvalidNamed = true;
constexpr bool kInvalidUnnamed = false;
constexpr bool kUnnamedNull = true;
constexpr bool kUnnamedEmpty = false;

struct EnumCase
{
    const char* enumName;
    const EnumNames& table;
    int32_t count;
    const char* firstName;
    const char* lastName;
    bool isInvalidNamed;
    bool isUnnamedNull;
};

#define ENUM_CASE(E, count, first, last, invalidNaming, unnamedText)                 \
    EnumCase                                                                         \
    {                                                                                \
#E, GetEnumNames(E::Invalid), count, first, last, invalidNaming, unnamedText \
    }

std::vector<EnumCase> AllEnumerations()
{
    return {
        ENUM_CASE(EffectType, 1, "Particle", "Particle", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleEmitterType, 4, "Point", "Sphere", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleEmitterDetail, 4, "Low", "Ultra", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleEmitterRotationSource, 2, "Emitter", "Particle", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleEmitterRotationBehavior, 2, "Fixed", "RotateToParticleDirection", kInvalidUnnamed,
                  kUnnamedNull),
        ENUM_CASE(ParticleEmitterActiveEmitTime, 2, "PreCleanUp", "PostCleanUp", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleEmitterRateBehavior, 5, "Random", "DistanceNotTime", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleEmitterParticleType, 5, "Billboard", "Trail", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleEmitterTextureAnimationFirstFrame, 3, "First", "Random", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleEmitterTextureAnimationNextFrame, 4, "SequentialLoop", "PingPongLoop", kInvalidUnnamed,
                  kUnnamedNull),
        ENUM_CASE(AngleRangeBehavior, 2, "Random", "SequenceLoop", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleNodeOrbitAxis, 3, "X", "Z", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleNodeRotationMode, 3, "Normal", "IgnoreMeshPointRotation", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleModifierType, 7, "Alpha", "Oscillate", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleModifierActiveModifyTime, 3, "Always", "PostCleanUp", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleModifierTimeContext, 7, "Always", "RepeatWithInitialDelay", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleModifierTimeAnchor, 2, "Begin", "End", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ColorModifierDurationReference, 2, "EffectLifeTime", "ParticleLifeTime", kInvalidUnnamed,
                  kUnnamedNull),
        ENUM_CASE(PushModifierForceDirection, 8, "RandomStart", "ToPoint", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(BillboardAxisConstraints, 3, "None", "Double", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(BillboardAnchor, 9, "Center", "BottomRight", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ShaderId, 83, "Prim2DBrushStateNormal", "Font", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(MeshPointId, 41, "Addon0", "Flair3", kInvalidNamed, kUnnamedNull),
        ENUM_CASE(BrushStateSharing, 5, "AllShared", "PixelBoxUniqueAndTextureNameShared", kInvalidUnnamed,
                  kUnnamedNull),
        ENUM_CASE(TexturePoolType, 8, "Debug", "Font", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(FontMultiLineMode, 2, "Disabled", "EnabledWithWordWrap", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(FontAlignment, 9, "Left", "BottomRight", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(SoundType, 8, "Ambient", "VoiceChat", kInvalidNamed, kUnnamedNull),
        ENUM_CASE(HeroGearConstraint, 1, "MustHaveMana", "MustHaveMana", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(SteamAccountGameState, 5, "InFrontEnd", "SearchingForMatch", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(AbilityResourceType, 4, "Mana", "Energy", kInvalidNamed, kUnnamedEmpty),
        ENUM_CASE(AbilityContext, 9, "Attack", "WorldScript", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(AbilityLevelSource, 7, "FixedLevel0", "ParentItemLevel", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(AbilityCooldownRateScalarType, 3, "None", "Attack", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(AbilityPointTargetValidity, 3, "Always", "PointAndRadiusOnNavMesh", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(AbilityDebugTimeScalar, 3, "None", "HeroAbility", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(AbilityCooldownResetType, 2, "OnStartUseAbility", "OnSpawnedBuffMadeDead", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(AbilityStopUseType, 2, "OnStopTimeElapsed", "OnSpawnedBuffRemoved", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(AbilityCanUseWhileMoving, 4, "Always", "IfTargetIsInCastingRange", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(AbilityCanAnimateWhileMoving, 3, "Always", "IfTargetIsSelf", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(AbilityActionWhileAttacking, 2, "InterruptAttack", "UseDuringAttack", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(AbilitySmartCastTarget, 7, "AttackTarget", "SpawnPoint", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UseAbilityOrdersBehaviorType, 15, "Default", "GlyphPortal", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(AbilityUiDecal, 14, "None", "YShapedTargetedLine", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(AbilityCooldownReductionType, 5, "Set", "ReducePercentageOfTotal", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(AutoCastConditionType, 12, "None", "Or", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(OrderType, 7, "Move", "PickUp", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(OrderSourceType, 7, "UnitAi", "Quest", kInvalidNamed, kUnnamedEmpty),
        ENUM_CASE(BuffTimeActionExecutionType, 3, "Finite", "OncePerUpdate", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(BuffStackingOwnershipType, 2, "ForAllPlayers", "PerPlayer", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(BuffStackingFilterType, 4, "SameDefId", "SameFilterTrait", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(BuffStackingFilterTrait, 3, "Cripple", "SkirmishQuestVictory", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(BuffStackingOverLimitKeepType, 5, "PreferHigherLevelNewBuffs", "PreferOldBuffs", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(BuffTrait, 11, "Positive", "Quest", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(BuffWindowVisibility, 3, "Never", "BuffFloatValueGreaterThanZero", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(BuffNumberType, 5, "None", "BuffFloatValueIfGreaterThanOne", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(DurationBarVisibility, 3, "Never", "BuffFloatValueGreaterThanZero", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(DurationBarAlgorithm, 5, "CalculateFromFinishConditions", "CalculateFromSourceAbilityPassiveCooldown",
                  kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(BuffActionTriggerEvent, 39, "OnAbilityStarted", "OnExplicitTriggerEvent", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(WorldActionType, 41, "AddBonusDamage", "UsePointOperatorsAtPointsInRadiusOfEntity", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(WorldActionConstraintType, 36, "None", "Or", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldActionEntityOperatorType, 33, "ApplyBuff", "SetPriorityAutoAttackTarget", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(WorldActionPointOperatorType, 10, "ChangeBuffFloatValue", "TeleportEntity", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(WorldActionMathOperatorType, 14, "Add", "RandomInRange", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldActionInfoCardMathOperatorType, 4, "Add", "Divide", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldActionValueType, 99, "FixedNegativeOne", "TravelTime0", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldActionVector3ValueType, 20, "ParamsTargetPosition", "CustomDirection2", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(WorldActionVector3SourceType, 16, "ActorPosition", "MirrorPrimaryDirectionAlongSecondaryDirection",
                  kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldActionValueTransformType, 29, "Fixed", "PerSourceAbilityCharge", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldActionValueRatioType, 13, "UnitExperienceLevel", "BonusMagicArmor", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(WorldActionActor, 10, "Null", "Secondary", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldActionTargetingType, 4, "Untargeted", "DirectionTarget", kInvalidNamed, kUnnamedEmpty),
        ENUM_CASE(WorldActionTravelTimeSource, 4, "Instant", "SpeedAndDistance", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldActionChildBuffType, 3, "First", "All", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldActionCreatedEntityLinkType, 4, "OwnerPets", "OwnerCreepCamp", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldActionCreatedEntityBoundsType, 3, "EntityDefined", "BoundingBox", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(StartActorOrderType, 6, "AttackActor", "AttemptUseAbility", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(EntityOffsetPointType, 3, "MinMax", "RadiusWithRadialAndAngleOffset", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldActionAbilitiesType, 11, "SourceAbility", "RecallAbility", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldActionEffectVisibility, 7, "ForFirstSpawnerPlayer", "ForAllTeams", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(WorldActionTargetSortType, 6, "Random", "WorstOfLowestHitPointOrLeastLifeTimePercentage",
                  kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(DamageInfoContext, 2, "TriggerEvent", "ActorAttackAbility", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(DamageInfoProperty, 7, "AttackType", "TriggersSpellEffects", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitTrait, 130, "Hero", "PlayAddonAnimations", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(TargetFilterType, 29, "FriendlyHeroes", "CustomTargetFilter3", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(TargetFilterOwnership, 4, "Player", "Enemy", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(TargetConstraintType, 31, "HasUnitAbilityWithContext", "HasEntityDefId", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(ComparisonOperandType, 2, "Amount", "Percent", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitEventPhysicsEventType, 11, "Levitate", "Blink", kInvalidNamed, kUnnamedEmpty),
        ENUM_CASE(UnitEventPhysicsStopType, 11, "Released", "WorldActionSkillShotCollision", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(UnitEventPhysicsFacingType, 3, "OriginalOrientation", "OppositeTravelDirection", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(UnitEventPhysicsDisjoinType, 3, "Never", "AfterStartDelay", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitEventPhysicsCollisionType, 3, "None", "SkillShot", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitEventPhysicsCollideWithType, 4, "None", "SkillShotsAndTerrainOnly", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(UnitEventPhysicsMimicType, 5, "SyncToParent", "OrbitParent", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitMeshPointGroupId, 28, "Addon0", "Flair", kInvalidNamed, kUnnamedEmpty),
        ENUM_CASE(EntityType, 11, "Player", "Mission", kInvalidNamed, kUnnamedEmpty),
        ENUM_CASE(UnitTeamType, 6, "Owned", "Neutral", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitHealthBarType, 5, "Structure", "HeroPet", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitFootStepType, 4, "Walk", "Scuff", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitAttributeRatingType, 4, "AttackPower", "Difficulty", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitMeshShaderType, 6, "SI", "SurfaceBlend", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitFactionType, 11, "Imperial", "Fireboar", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitSearchTrait, 14, "Melee", "Magic", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitPostDeathBehavior, 3, "ReleaseAfterTime", "NeverRelease", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitDeathRewardRange, 3, "Local", "Assist", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitDeathRewardDistribution, 2, "SplitPerCandidate", "FullPerCandidate", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(UnitWaveMemberBehavior, 2, "RetreatWithoutMinions", "StayWithWaveMinionsInCombat", kInvalidNamed,
                  kUnnamedEmpty),
        ENUM_CASE(UnitCreepCampAggroCondition, 2, "OnDamageTaken", "OnNearbyOrDamagingTarget", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(UnitIconType, 3, "PixelBox", "DynamicPortrait", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitAttributeType, 26, "MaxHitPoints", "DerivedAttacksPerSecond", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitFloatModifierType, 85, "AbilityCooldownRateScalar", "GoldEarnedFromBountyScalar", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(UnitDynamicFloatModifierType, 15, "MaxMovementSpeedAdditive", "MagicArmorAdditive", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(UnitAnimatorState, 23, "Ability", "CustomBuff", kInvalidNamed, kUnnamedEmpty),
        ENUM_CASE(UnitAnimatorLookType, 2, "AngleToTarget", "DistanceToAttackTarget", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitAiType, 7, "WaveMinion", "QuestCreep", kInvalidNamed, kUnnamedEmpty),
        ENUM_CASE(AutoAttackTargetType, 9, "WaveMinion", "QuestCreep", kInvalidNamed, kUnnamedEmpty),
        ENUM_CASE(AutoAttackTargetterType, 7, "WaveMinion", "QuestCreep", kInvalidNamed, kUnnamedEmpty),
        ENUM_CASE(HeroAiRole, 2, "Carry", "Support", kInvalidNamed, kUnnamedEmpty),
        ENUM_CASE(HeroAiPosition, 2, "Mid", "Jungle", kInvalidNamed, kUnnamedEmpty),
        ENUM_CASE(HeroAttackType, 6, "PhysicalMelee", "HybridRanged", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(HeroAttackRangeType, 2, "Melee", "Ranged", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(HeroAttackDamageType, 3, "Physical", "Hybrid", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(HeroStrengthType, 8, "Durable", "Mobile", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(AddonAnimationBehavior, 3, "UseUnitAnimations", "SyncToUnitTraits", kInvalidNamed, kUnnamedEmpty),
        ENUM_CASE(AddonBasisBehaviour, 3, "SyncToUnit", "RotateUsingUnitInitialBasis", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(PlayerAiDifficulty, 2, "Easy", "Hard", kInvalidNamed, kUnnamedEmpty),
        ENUM_CASE(PlayerChangeType, 4, "Damage", "Debuff", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(ItemType, 6, "MetaGameGear", "Familiar", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(ItemTier, 4, "Common", "SpecialUpgrade", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(ItemGainType, 2, "Purchase", "UpgradeTransformation", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(ItemLevelSource, 3, "DefaultItemLevel", "ExternalLevel", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(ItemTrait, 20, "AttackPower", "Debug", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(ItemTraitGroup, 4, "Attack", "Utility", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(ItemGlyphType, 6, "Offense", "Jungle", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(ItemGearFilterTrait, 6, "Attack", "HeroSpecific", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(ItemGearSearchTrait, 21, "AttackPower", "Day", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(ItemSearchTrait, 18, "ActiveAbility", "Quest", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(ItemExclusivityType, 8, "Boots", "Jungle", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(ItemShopSortType, 2, "ItemModifier", "OverrideValue", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(DamageType, 4, "Physical", "SelfInflicted", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(AttackType, 2, "Melee", "Ranged", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(DamageTimeType, 2, "Instant", "OverTime", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(DamageSourceType, 5, "AttackAbility", "NeutralBuff", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(DamageTrait, 3, "SummonVsStructure", "WaveMinionVsHero", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(DamageResponderType, 5, "None", "Catapult", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(AbilityDamageVampLevel, 3, "None", "Low", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(HealContext, 4, "DamageVamp", "LevelUp", kInvalidNamed, kUnnamedEmpty),
        ENUM_CASE(DeathType, 11, "NoHitPoints", "PickUpFinished", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(QuestType, 11, "KillLaneTowers", "CaptureFaeWell", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(QuestObjectiveType, 3, "Friendly", "Neutral", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(InputFeedbackId, 135, "PurchaseFailedNotEnoughGold", "UnitSelectionModeSetToNonHeroNonStructureOnly",
                  kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldPingType, 6, "Alert", "HeroMissing", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldGroundMaterialType, 12, "Dirt", "Wood", kInvalidNamed, kUnnamedEmpty),
        ENUM_CASE(WorldGameOverType, 6, "KeepKill", "LastHitChallengeComplete", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldDayNightState, 2, "Day", "Night", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldTeamType, 2, "Friendly", "Enemy", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldPointType, 4, "Normal", "Anchor", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(TryHeroModeActionType, 4, "IncreaseHeroLevel", "ResetMap", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldClientAlertType, 4, "TeamStructureUnderAttack", "QuestObjectivePosition", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(MissionType, 14, "TrollBridgeTreasure", "DefendBase", kInvalidNamed, kUnnamedEmpty),
        ENUM_CASE(WorldScriptType, 5, "None", "LastHitChallenge", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(LastHitChallengeBonusPointType, 3, "AttackChains", "MultiKills", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldScriptKillLimitFilterType, 2, "UnitTraits", "ScriptLabel", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(PlayerSlotConfiguration, 8, "TwoTeams_FivePlayers", "LastHitChallenge", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(TeamStatisticBehaviour, 2, "CalculateTotals", "ShowMax", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(PingChatDisplayBehaviour, 7, "Always", "PositionOnly", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(LoreBookPageType, 3, "Title", "ContentBottomPicture", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(KickReason, 6, "HostKicked", "NoPickedHero", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(LobbyPlayerSlotActionState, 3, "Pick", "Trade", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldRecordPlaybackSpeed, 5, "Slowest", "Fastest", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(ComparisonOperator, 6, "LessThan", "GreaterThan", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(TextureQuality, 4, "Low", "Ultra", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(MeshQuality, 4, "Low", "Ultra", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(ParticleEmitterQuality, 4, "Low", "Ultra", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(ShadowQuality, 5, "Off", "Ultra", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WaterQuality, 5, "Off", "Ultra", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(RenderDeviceWindowType, 4, "Normal", "Child", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(StringLanguage, 10, "English", "Italian", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitAnimationType, 26, "Idle", "CustomBuff", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(DefenseResponderType, 10, "Flesh", "StoneStructure", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitFootType, 12, "Left", "Special3", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitDialogConstraintType, 8, "None", "Or", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UnitDialogType, 59, "Selected", "UseAbilityFailedCooldownNotExpired", kInvalidNamed, kUnnamedEmpty),
        ENUM_CASE(MainViewFloatingTextType, 21, "PhysicalCriticalDamage", "ChallengeKillUnderTowerEarned",
                  kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(MainViewFloatingTextPathType, 2, "Straight", "Arc", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(WorldEffectBasisSpace, 3, "World", "MeshPoint", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(InputFeedbackContextType, 2, "Game", "Shop", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UseAbilityInputCastBehavoir, 4, "Preference", "Smart", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(CompositeBarTextFormatType, 2, "Value", "ValueAndMax", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(CooldownOverlayTextFormatType, 2, "Value", "Percentage", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(Qor::MatchSearchQueueType, 5, "None", "Cooperative", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(Qor::MatchType, 7, "None", "Duel_OneVsAi", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(Qor::LobbyMode, 2, "OpenPick", "BlindPick", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(Qor::GameType, 3, "Custom", "LastHitChallenge", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(Qor::TutorialType, 2, "PracticeDuel", "PracticeSiege", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(Qor::WarningReason, 6, "None", "Spamming", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(Qor::BountyPointType, 6, "MatchWin", "LastHitChallengeScore", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(Qor::GoodType, 16, "Hero", "HeroFamiliarRecipe", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(Qor::Region, 8, "None", "SouthAfrica", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(QorCanActivateBountyResult, 5, "CanActivate", "BeingActivated", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(QorCanRateTwitchStreamResult, 5, "CanRate", "HasWarningLevel", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(QorCanWatchRecordedGameResult, 5, "CanWatch", "GameAlreadyStarted", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(QorMatchMakingGameMode, 2, "Siege", "Duel", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(QorMatchMakingPlayerMode, 6, "FiveVsFive", "OneVsAi", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(QorMatchMakingCanStartSearchingResult, 11, "CanStart", "PlayingGame", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(QorTwitchStreamCanGiveRewardResult, 6, "CanGive", "NotEnoughEligableViewers", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(QorLoginFailedReason, 8, "FailedServerStatusIsNotOnline", "FailedInternalServerError",
                  kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(QorChatMessageType, 7, "SenderName", "SystemWarning", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(QorChatMemberColorType, 7, "Self", "Default", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(QorTransactionType, 26, "SteamPurchase", "CollectBountyReward", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(QorStoreFeatureType, 3, "Banner", "BestSeller", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(QorGoodTag, 2, "OnSale", "New", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(SteamLeaderboardScope, 3, "GlobalHighest", "Friends", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(SteamCurrency, 18, "USD", "NZD", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(GameInfoCardAnchorType, 8, "TopLeft", "MainViewBottomRight", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(GameInfoCardTextFont, 5, "SubTitle", "GoodRarity", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(GameInfoCardTitleType, 3, "Standard", "TaskBarButton", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(GameInfoCardTextColor, 27, "Info", "PureDamage", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(UiTipType, 80, "FrontEndUiTipsDescription", "MatchMaking_StartMatchSearchButton", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(UiTipArrowAnchor, 2, "Top", "Bottom", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(HudChatChannelType, 4, "General", "Steam", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(DuelScoreRenderType, 3, "LowestHealth", "ProgressBar", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(GameEventLogEventType, 4, "Capture", "BossCreepKill", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(GameEventVisibilityBehaviour, 2, "Always", "PrimaryIsDetectedOrSecondaryAllied", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(MajorAlertNameRenderLocation, 3, "None", "SubText", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(PingRenderCategory, 3, "PreUnitMeshes", "PostMainViewOverlays", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(PingRenderType, 3, "Decal", "HeroName", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(PingOrientation, 3, "Static", "SteadyRotation", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(ShopWindowContext, 2, "FrontEnd", "Hud", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(ShopKeeperDialogItemGroupType, 8, "Adventurer", "Potion", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(PlayerGameRewardState, 7, "Yes", "NoGameDurationTooShort", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(HudChatChannelReceiveListBoxTextColorType, 34, "Help", "CombatLogChallengeKillUnderTowerEarned",
                  kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(HudChatChannelReceiveListBoxIconType, 10, "Help", "TwitchMessageFromViewer", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(LoadingScreenTipType, 6, "Generic", "VsAi", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(HeroKitAttributeBarType, 3, "Attack", "Defense", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(HeroPanelViewportType, 2, "AvatarLobby", "HeroSummaryDialog", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(BuyGoodPanelDisplayBehaviour, 2, "Hidden", "Visible", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(RudizozovuContentType, 1, "HeroOverview", "HeroOverview", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(RudizozovuHeroPageOpenType, 3, "HeroDef", "PlayerGood", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(RudizozovuCategoryType, 10, "Home", "Units", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(GameStatisticsPanelChartColumnType, 5, "Avatar", "HeroKit", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(PlayerSummaryHistoryStatType, 1, "MatchVictories", "MatchVictories", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(PlayerAssetsSortType, 4, "Alphabetical", "GearPointCost", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(PortalStoreSortType, 4, "Alphabetical", "Hero", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(PortalStoreFilterType, 11, "OnSale", "LimitedAvailability", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(PlayerTransactionFilterType, 8, "SteamPurchase", "Other", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(AccountStateIconType, 3, "HasActiveBoosts", "ActiveHoliday", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(QorRequestDialogUseGoodNotAvailableReason, 6, "CanNotUseGood", "LorePageMissing", kInvalidUnnamed,
                  kUnnamedEmpty),
        ENUM_CASE(CanPickQueueTypeResult, 2, "Yes", "NoNotImplemented", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(CanPickGameModeResult, 2, "Yes", "NoQueueTypeNotSupported", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(CanPickPlayerModeResult, 2, "Yes", "NoQueueTypeNotSupported", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(CanPickLobbyModeResult, 1, "Yes", "Yes", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(FloatingMenuAction, 35, "AddToIgnoreList", "GivePlayerWarning", kInvalidUnnamed, kUnnamedEmpty),
        ENUM_CASE(OptionsDialogPageType, 8, "Graphics", "Language", kInvalidUnnamed, kUnnamedEmpty),
    };
}
}

TEST(EnumNameTablesTest, EveryTableHasItsCountFirstAndLastName)
{
    for (const EnumCase& enumCase : AllEnumerations())
    {
        SCOPED_TRACE(enumCase.enumName);
        const EnumNames& table = enumCase.table;
        ASSERT_EQ(enumCase.count, table.count);
        EXPECT_STREQ(enumCase.firstName, table.names[0]);
        EXPECT_STREQ(enumCase.lastName, table.names[table.count - 1]);
    }
}

TEST(EnumNameTablesTest, EveryValueSurvivesTheNameLookupsAndAnArchive)
{
    OutputCapture capture;
    for (const EnumCase& enumCase : AllEnumerations())
    {
        SCOPED_TRACE(enumCase.enumName);
        const EnumNames& table = enumCase.table;
        RecordingArchive archive;
        for (int32_t value = 0; value < table.count; ++value)
        {
            const char* name = GetEnumName(table, value);
            ASSERT_NE(nullptr, name);
            EXPECT_EQ(value, FindEnumValue(table, name)) << name;
            WriteEnumValue(archive, "field", table, value);
            EXPECT_EQ(name, archive.Entries().back().value);
        }
        for (int32_t value = 0; value < table.count; ++value)
        {
            int32_t read = -2;
            ReadEnumValue(archive, "field", table, read);
            EXPECT_EQ(value, read);
        }
        EXPECT_TRUE(archive.IsAtEnd());
        EXPECT_TRUE(archive.Errors().empty());
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(EnumNameTablesTest, MinusOneIsNamedOnlyWhereTheEnumerationNamesIt)
{
    for (const EnumCase& enumCase : AllEnumerations())
    {
        SCOPED_TRACE(enumCase.enumName);
        OutputCapture capture;
        const char* name = GetEnumName(enumCase.table, -1);
        if (enumCase.isInvalidNamed)
        {
            EXPECT_STREQ("Invalid", name);
            EXPECT_TRUE(capture.Asserts().empty());
        }
        else
        {
            EXPECT_EQ(std::vector<std::string>{"false"}, capture.Asserts());
            if (enumCase.isUnnamedNull)
                EXPECT_EQ(nullptr, name);
            else
                EXPECT_STREQ("", name);
        }
        // "Invalid" is never matched, even where -1 carries that name.
        EXPECT_EQ(-1, FindEnumValue(enumCase.table, "Invalid"));
        EXPECT_EQ(-1, FindEnumValue(enumCase.table, ""));
    }
}

TEST(EnumNameTablesTest, TheNumberPastTheLastValueHasNoName)
{
    for (const EnumCase& enumCase : AllEnumerations())
    {
        SCOPED_TRACE(enumCase.enumName);
        OutputCapture capture;
        const char* name = GetEnumName(enumCase.table, enumCase.count);
        EXPECT_EQ(std::vector<std::string>{"false"}, capture.Asserts());
        if (enumCase.isUnnamedNull)
            EXPECT_EQ(nullptr, name);
        else
            EXPECT_STREQ("", name);
    }
}

namespace
{
struct PinnedCase
{
    const char* enumName;
    const EnumNames& table;
    const char* text;
    int32_t value;
};

#define PINNED(E, text, value)                    \
    PinnedCase                                    \
    {                                             \
#E, GetEnumNames(E::Invalid), text, value \
    }

// Names that data files use, with the numbers they must read as. Many of them stand in several
// enumerations with different numbers, or differ from a name of another enumeration by a letter.
std::vector<PinnedCase> PinnedNames()
{
    return {
        PINNED(ParticleEmitterType, "Point", 0),
        PINNED(ParticleEmitterType, "point", -1),
        PINNED(ParticleEmitterType, " Point", -1),
        PINNED(ParticleEmitterRateBehavior, "Billboard", -1),
        PINNED(ParticleEmitterParticleType, "Billboard", 0),
        PINNED(ShaderId, "Mesh_Static", 23),
        PINNED(ShaderId, "Font", 82),
        PINNED(MeshPointId, "Face", 20),
        PINNED(MeshPointId, "Flair3", 40),
        PINNED(SoundType, "Ambient", 0),
        PINNED(SoundType, "VoiceChat", 7),
        PINNED(AbilityResourceType, "Mana", 0),
        PINNED(AbilityResourceType, "Health", 1),
        PINNED(AbilityCanUseWhileMoving, "IfTargetIsInCastingRange", 3),
        PINNED(AbilityCanAnimateWhileMoving, "IfTargetIsInCastingRange", -1),
        PINNED(UseAbilityOrdersBehaviorType, "EntityTargetted", 1),
        PINNED(UseAbilityOrdersBehaviorType, "EntityTargeted", -1),
        PINNED(BuffActionTriggerEvent, "OnExplicitTriggerEvent", 38),
        PINNED(AbilityStopUseType, "OnStopTimeElapsed ", -1),
        PINNED(WorldActionType, "CreateSkillshotProjectile", 15),
        PINNED(WorldActionType, "CreateSkillShotProjectile", -1),
        PINNED(WorldActionType, "ChangeBuffFloatValue", 8),
        PINNED(WorldActionEntityOperatorType, "ChangeBuffFloatValue", 4),
        PINNED(WorldActionPointOperatorType, "ChangeBuffFloatValue", 0),
        PINNED(WorldActionActor, "Null", 0),
        PINNED(TargetFilterType, "EnemyDamagableHeroesMinionsStructures", 16),
        PINNED(TargetFilterType, "EnemyDamageableHeroesMinionsStructures", -1),
        PINNED(WorldActionValueType, "TravelTime0", 98),
        PINNED(WorldActionValueType, "TravelTime1", -1),
        PINNED(UnitTrait, "SkillShotTarget", 3),
        PINNED(UnitTrait, "PlayAddonAnimations", 129),
        PINNED(EntityType, "Player", 0),
        PINNED(EntityType, "Mission", 10),
        PINNED(EntityType, "player", -1),
        PINNED(HeroAttackDamageType, "Physical", 0),
        PINNED(HeroAttackDamageType, "Magic", 1),
        PINNED(UnitSearchTrait, "Physical", 12),
        PINNED(UnitSearchTrait, "Magic", 13),
        PINNED(ItemGlyphType, "Jungle", 5),
        PINNED(ItemGearFilterTrait, "Jungle", 4),
        PINNED(ItemExclusivityType, "Jungle", 7),
        PINNED(ItemSearchTrait, "Jungle", 16),
        PINNED(ItemExclusivityType, "Boots", 0),
        PINNED(ShopKeeperDialogItemGroupType, "Boots", 4),
        PINNED(DamageResponderType, "None", 0),
        PINNED(AbilityDamageVampLevel, "None", 0),
        PINNED(InputFeedbackId, "UnitSelectionModeSetToNonHeroNonStructureOnly", 134),
        PINNED(MissionType, "Lane", 11),
        PINNED(MissionType, "KillHero", 12),
        PINNED(WorldScriptKillLimitFilterType, "UnitTraits", 0),
        PINNED(TeamStatisticBehaviour, "ShowMax", 1),
        PINNED(LastHitChallengeBonusPointType, "AttackChains", 0),
        PINNED(LastHitChallengeBonusPointType, "MultiKills", 2),
        PINNED(WorldDayNightState, "day", -1),
        PINNED(TextureQuality, "Low", 0),
        PINNED(TextureQuality, "low", -1),
        PINNED(ShadowQuality, "Low", 1),
        PINNED(UnitDialogType, "Falldown", 20),
        PINNED(UnitAnimationType, "Falldown", -1),
        PINNED(UnitAnimationType, "FallDown", 8),
        PINNED(Qor::MatchType, "Siege_FiveVsFive", 1),
        PINNED(Qor::MatchType, "FiveVsFive", -1),
        PINNED(QorMatchMakingPlayerMode, "FiveVsFive", 0),
        PINNED(Qor::MatchSearchQueueType, "None", 0),
        PINNED(Qor::MatchType, "None", 0),
        PINNED(Qor::WarningReason, "None", 0),
        PINNED(Qor::MatchSearchQueueType, "ranked", -1),
        PINNED(QorTwitchStreamCanGiveRewardResult, "NotEnoughEligableViewers", 5),
        PINNED(GameInfoCardAnchorType, "Top", 2),
        PINNED(GameInfoCardAnchorType, "Bottom", 3),
        PINNED(UiTipArrowAnchor, "Top", 0),
        PINNED(UiTipArrowAnchor, "Bottom", 1),
        PINNED(HudChatChannelReceiveListBoxTextColorType, "QorGlobalChat", 3),
        PINNED(HudChatChannelReceiveListBoxIconType, "QorGlobalChat", 3),
        PINNED(HudChatChannelReceiveListBoxIconType, "SurrenderVoteFailed", 7),
        PINNED(HudChatChannelReceiveListBoxTextColorType, "SurrenderVoteFailed", 16),
        PINNED(CanPickQueueTypeResult, "Yes", 0),
        PINNED(CanPickGameModeResult, "Yes", 0),
        PINNED(CanPickPlayerModeResult, "Yes", 0),
        PINNED(CanPickLobbyModeResult, "Yes", 0),
        PINNED(CanPickGameModeResult, "NoNotImplemented", -1),
        PINNED(MajorAlertNameRenderLocation, "SubText", 2),
        PINNED(MajorAlertNameRenderLocation, "Subtext", -1),
    };
}
}

TEST(EnumNameTablesTest, PinnedNamesReadAsTheirNumbers)
{
    for (const PinnedCase& pinned : PinnedNames())
    {
        SCOPED_TRACE(std::string(pinned.enumName) + " \"" + pinned.text + "\"");
        EXPECT_EQ(pinned.value, FindEnumValue(pinned.table, pinned.text));
    }
}

TEST(EnumNameTablesTest, TypedLookupsAgreeWithTheDeclaredValues)
{
    EXPECT_EQ(AbilityResourceType::Health, FromString<AbilityResourceType>("Health"));
    EXPECT_EQ(ShadowQuality::Low, FromString<ShadowQuality>("Low"));
    EXPECT_EQ(Qor::Region::SouthAfrica, FromString<Qor::Region>("SouthAfrica"));
    EXPECT_EQ(UnitDialogType::Potion_Health, FromString<UnitDialogType>("Potion_Health"));
    EXPECT_EQ(HeroGearConstraint::MustHaveMana, FromString<HeroGearConstraint>("MustHaveMana"));
    EXPECT_STREQ("TwoTeams_FivePlayers_VsAi", ToString(PlayerSlotConfiguration::TwoTeams_FivePlayers_VsAi));
    EXPECT_STREQ("Invalid", ToString(OrderSourceType::Invalid));
}
