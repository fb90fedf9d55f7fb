// Every name table of the program, by the name of its enumeration.
#include "Support/EnumNameTableList.h"

#include "Core/Archive/ArchiveFormat.h"
#include "Core/Data/DataProvider.h"
#include "Core/Debug/CallstackEntryType.h"
#include "Core/Debug/DebugSymbolType.h"
#include "Core/Effect/EffectType.h"
#include "Core/Effect/Particle/ParticleEmitterEnums.h"
#include "Core/Effect/Particle/ParticleModifierEnums.h"
#include "Core/Effect/Particle/ParticleNodeEnums.h"
#include "Core/Input/InputDeviceType.h"
#include "Core/Input/InputModifiers.h"
#include "Core/Input/KeyboardKey.h"
#include "Core/Input/MouseAxis.h"
#include "Core/Input/MouseButton.h"
#include "Core/Math/ComparisonOperator.h"
#include "Core/Network/RestMethod.h"
#include "Core/Reflect/ReflectionValueAttribute.h"
#include "Core/Reflect/ReflectionValueType.h"
#include "Core/Render/BillboardEnums.h"
#include "Core/Render/Brush/BrushSlice.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Brush/BrushStateSharing.h"
#include "Core/Render/ColorId.h"
#include "Core/Render/Font/FontEnums.h"
#include "Core/Render/Mesh/MeshPointId.h"
#include "Core/Render/Mesh/MeshResourceVertexContent.h"
#include "Core/Render/Paint/PainterRenderState.h"
#include "Core/Render/Prim/Prim3DShape.h"
#include "Core/Render/RenderDeviceWindowType.h"
#include "Core/Render/RenderFormat.h"
#include "Core/Render/RenderQuality.h"
#include "Core/Render/Shader/ShaderId.h"
#include "Core/Render/Shader/ShaderParam.h"
#include "Core/Render/Shader/ShaderTechnique.h"
#include "Core/Render/Texture/TexturePoolType.h"
#include "Core/Render/Texture/TextureType.h"
#include "Core/Sound/SoundType.h"
#include "Core/String/StringLanguage.h"
#include "Core/Type/FloatFormat.h"
#include "Core/Utility/ErrorBoxCallback.h"
#include "CorePlatform/Asio/AsioCompletionPortClientEventType.h"
#include "CorePlatform/Asio/AsioOperationUsage.h"
#include "CorePlatform/Curl/CurlWorkerStatus.h"
#include "CorePlatform/OpenGl/GlDeviceType.h"
#include "CorePlatform/OpenGl/GlPresentInterval.h"
#include "CorePlatform/OpenGl/GlSwapEffect.h"
#include "CorePlatform/Posix/LocalTicketTextResult.h"
#include "CorePlatform/Posix/SendState.h"
#include "Game/AI/NavMesh/NavTriangleEdgeType.h"
#include "Game/Command/CommandClickFeedback.h"
#include "Game/Command/CommandId.h"
#include "Game/Command/Type/ExecuteDebugActionType.h"
#include "Game/Command/Type/TryHeroModeActionType.h"
#include "Game/Debug/EventCaptureType.h"
#include "Game/Effect/WorldEffectBasisSpace.h"
#include "Game/Effect/WorldEffectClientVisibility.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/Ability/AutoCastConditionType.h"
#include "Game/Entity/Ability/AutoCastStance.h"
#include "Game/Entity/Addon/AddonEnums.h"
#include "Game/Entity/Buff/BuffActionTriggerEvent.h"
#include "Game/Entity/Buff/BuffEnums.h"
#include "Game/Entity/Buff/BuffState.h"
#include "Game/Entity/Buff/BuffUiEnums.h"
#include "Game/Entity/Damage/DamageEnums.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Item/ItemEnums.h"
#include "Game/Entity/Mission/MissionType.h"
#include "Game/Entity/Order/OrderEnums.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/Entity/Quest/ActivePlayerQuestStatus.h"
#include "Game/Entity/Quest/QuestEnums.h"
#include "Game/Entity/Target/TargetEnums.h"
#include "Game/Entity/Unit/Hero/HeroEnums.h"
#include "Game/Entity/Unit/Movement/UnitBoundingType.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysicsEnums.h"
#include "Game/Entity/Unit/UnitAiEnums.h"
#include "Game/Entity/Unit/UnitAnimatorEnums.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Entity/Unit/UnitEventPhysicsEnums.h"
#include "Game/Entity/Unit/UnitFloatModifierType.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"
#include "Game/Entity/Unit/UnitTrait.h"
#include "Game/Entity/Unit/UnitTraitType.h"
#include "Game/Input/Cursor/CursorInputEventLocation.h"
#include "Game/Input/Feedback/InputFeedbackContextType.h"
#include "Game/Input/Feedback/InputFeedbackId.h"
#include "Game/Input/UseAbilityInputCastBehavoir.h"
#include "Game/Network/Packets/JoinGameResult.h"
#include "Game/Network/Packets/KickReason.h"
#include "Game/Network/Packets/PlayerEventType.h"
#include "Game/Network/Packets/QuitGameReason.h"
#include "Game/Network/Packets/SendChatDestination.h"
#include "Game/Qor/Generated/MessageId.h"
#include "Game/Qor/QorLoginState.h"
#include "Game/Qor/QorSignalType.h"
#include "Game/Render/MainViewFloatingTextEnums.h"
#include "Game/Render/Unit/UnitDialogType.h"
#include "Game/Render/Unit/UnitPresentationEnums.h"
#include "Game/ServiceRecords/QorEnums.h"
#include "Game/ServiceRecords/QorResourceEnums.h"
#include "Game/ServiceRecords/QorStoreEnums.h"
#include "Game/ServiceRecords/SteamEnums.h"
#include "Game/Steam/SteamAccountGameState.h"
#include "Game/Steam/SteamFriendState.h"
#include "Game/UserInterface/StatusTextFormatEnums.h"
#include "Game/Window/FrontEnd/FloatingMenuAction.h"
#include "Game/Window/FrontEnd/FrontEndEnums.h"
#include "Game/Window/Hud/Chat/HudChatActivateType.h"
#include "Game/Window/Hud/Chat/HudChatMessageType.h"
#include "Game/Window/Hud/Chat/HudChatTextAction.h"
#include "Game/Window/Hud/HudChatChannelReceiveListBoxEnums.h"
#include "Game/Window/Hud/HudEnums.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertType.h"
#include "Game/Window/InfoCard/GameInfoCardEnums.h"
#include "Game/Window/Options/OptionsDialogPage.h"
#include "Game/Window/UiTips/UiTipEnums.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionKindEnums.h"
#include "Game/World/Action/WorldActionValueEnums.h"
#include "Game/World/Action/WorldActionValueType.h"
#include "Game/World/CombatLog/CombatLogEventKind.h"
#include "Game/World/Detect/DetectGridDebugView.h"
#include "Game/World/Detect/DetectType.h"
#include "Game/World/Goods/HeroGearConstraint.h"
#include "Game/World/Lobby/LobbyCountdownType.h"
#include "Game/World/Lobby/LobbyJoinResult.h"
#include "Game/World/Lobby/LobbyPlayerSlotActionState.h"
#include "Game/World/Lobby/LobbyState.h"
#include "Game/World/Lore/LoreBookPageType.h"
#include "Game/World/Ping/PingChatDisplayBehaviour.h"
#include "Game/World/PlayerSlots/PlayerSlotConfiguration.h"
#include "Game/World/PlayerSlots/PlayerSlotStatus.h"
#include "Game/World/Record/WorldRecordPlaybackSpeed.h"
#include "Game/World/Script/WorldScriptEnums.h"
#include "Game/World/Statistic/TeamStatisticBehaviour.h"
#include "Game/World/Statistic/WorldStatisticType.h"
#include "Game/World/WorldEnums.h"
#include "Game/WorldClient/WorldClientAlertType.h"
#include "Game/WorldClient/WorldClientChatSendResult.h"
#include "Game/WorldClient/WorldClientPostGameBehavoir.h"
#include "Game/WorldClient/WorldClientSetupType.h"
#include "Game/WorldServer/WorldServerSetupType.h"

// Turns an enumeration's name into one brace-initialised entry: first the name as text, then
// whatever GetEnumNames gives for that enumeration. E::Invalid is passed so that the argument's
// type selects the right GetEnumNames, so an enumeration can be listed only if it has an Invalid
// enumerator and a GetEnumNames that accepts it. This has to be a macro because #E needs the
// spelling of the argument, which a function would not receive. The text keeps any qualifier:
// TABLE(Qor::GameType) is named "Qor::GameType" and TABLE(InputModifiers::Value) is named
// "InputModifiers::Value", so a lookup by name must use the qualified form.
#define TABLE(E)                     \
    NamedEnumTable                   \
    {                                \
#E, GetEnumNames(E::Invalid) \
    }

// Hands out one shared, read-only list that is kept by hand. An enumeration appears in it only
// through its own TABLE line below, which also needs the header that declares the enumeration
// among the includes. Renaming an enumeration changes the text of its entry along with the code,
// since both come from the same token, while removing one stops this function from compiling until
// its line goes too.
const std::vector<NamedEnumTable>& EveryEnumNameTable()
{
    // Built on the first call rather than at program start, so the GetEnumNames calls do not
    // depend on the order in which other source files initialise their globals. The language runs
    // this initialisation once even when several threads arrive together, and later calls skip it.
    // Entries stay in the order written, from BillboardAxisConstraints at index 0 to
    // CommandClickEffect at the end; they are grouped loosely by area and not sorted by name, so
    // finding one by name takes a scan. Nothing here merges repeats: an enumeration listed twice
    // would give two entries with the same name.
    static const std::vector<NamedEnumTable> kTables = {
        TABLE(BillboardAxisConstraints),
        TABLE(BillboardAnchor),
        TABLE(RenderDeviceWindowType),
        TABLE(RenderFormat),
        TABLE(ColorId),
        TABLE(TextureQuality),
        TABLE(MeshQuality),
        TABLE(ParticleEmitterQuality),
        TABLE(ShadowQuality),
        TABLE(WaterQuality),
        TABLE(ShaderId),
        TABLE(ShaderParam),
        TABLE(ShaderTechnique),
        TABLE(Prim3DShape),
        TABLE(MeshPointId),
        TABLE(MeshResourceVertexContent),
        TABLE(BrushSlice),
        TABLE(BrushState),
        TABLE(BrushStateSharing),
        TABLE(PainterRenderState),
        TABLE(TexturePoolType),
        TABLE(TextureType),
        TABLE(FontMultiLineMode),
        TABLE(FontAlignment),
        TABLE(StringLanguage),
        TABLE(ComparisonOperator),
        TABLE(EffectType),
        TABLE(ParticleEmitterType),
        TABLE(ParticleEmitterDetail),
        TABLE(ParticleEmitterRotationSource),
        TABLE(ParticleEmitterRotationBehavior),
        TABLE(ParticleEmitterActiveEmitTime),
        TABLE(ParticleEmitterRateBehavior),
        TABLE(ParticleEmitterParticleType),
        TABLE(ParticleEmitterTextureAnimationFirstFrame),
        TABLE(ParticleEmitterTextureAnimationNextFrame),
        TABLE(AngleRangeBehavior),
        TABLE(ParticleModifierType),
        TABLE(ParticleModifierActiveModifyTime),
        TABLE(ParticleModifierTimeContext),
        TABLE(ParticleModifierTimeAnchor),
        TABLE(ColorModifierDurationReference),
        TABLE(PushModifierForceDirection),
        TABLE(ParticleNodeOrbitAxis),
        TABLE(ParticleNodeRotationMode),
        TABLE(RestMethod),
        TABLE(ErrorBoxAnswer),
        TABLE(ArchiveFormat),
        TABLE(ReflectionValueAttribute),
        TABLE(ReflectionValueType),
        TABLE(SoundType),
        TABLE(FloatFormat),
        TABLE(CallstackEntryType),
        TABLE(DebugSymbolType),
        TABLE(DataProvider),
        TABLE(InputDeviceType),
        TABLE(InputModifiers::Value),
        TABLE(KeyboardKey),
        TABLE(MouseAxis),
        TABLE(MouseButton),
        TABLE(AsioCompletionPortClientEventType),
        TABLE(AsioOperationUsage),
        TABLE(SendState),
        TABLE(GlDeviceType),
        TABLE(GlPresentInterval),
        TABLE(GlSwapEffect),
        TABLE(CurlWorkerJob),
        TABLE(CurlWorkerState),
        TABLE(MainViewFloatingTextType),
        TABLE(MainViewFloatingTextPathType),
        TABLE(UnitDialogType),
        TABLE(UnitAnimationType),
        TABLE(DefenseResponderType),
        TABLE(UnitFootType),
        TABLE(UnitDialogConstraintType),
        TABLE(GameInfoCardAnchorType),
        TABLE(GameInfoCardTextFont),
        TABLE(GameInfoCardTitleType),
        TABLE(GameInfoCardTextColor),
        TABLE(FloatingMenuAction),
        TABLE(LoadingScreenTipType),
        TABLE(HeroKitAttributeBarType),
        TABLE(HeroPanelViewportType),
        TABLE(BuyGoodPanelDisplayBehaviour),
        TABLE(RudizozovuContentType),
        TABLE(RudizozovuHeroPageOpenType),
        TABLE(RudizozovuCategoryType),
        TABLE(GameStatisticsPanelChartColumnType),
        TABLE(PlayerSummaryHistoryStatType),
        TABLE(PlayerAssetsSortType),
        TABLE(PortalStoreSortType),
        TABLE(PortalStoreFilterType),
        TABLE(PlayerTransactionFilterType),
        TABLE(AccountStateIconType),
        TABLE(QorRequestDialogUseGoodNotAvailableReason),
        TABLE(CanPickQueueTypeResult),
        TABLE(CanPickGameModeResult),
        TABLE(CanPickPlayerModeResult),
        TABLE(CanPickLobbyModeResult),
        TABLE(OptionsDialogPage),
        TABLE(HudChatChannelReceiveListBoxTextColorType),
        TABLE(HudChatChannelReceiveListBoxIconType),
        TABLE(HudChatChannelType),
        TABLE(HudChatTextAction),
        TABLE(HudChatMessageType),
        TABLE(HudChatActivateType),
        TABLE(WorldClientChatSendResult),
        TABLE(DuelScoreRenderType),
        TABLE(GameEventLogEventType),
        TABLE(GameEventVisibilityBehaviour),
        TABLE(MajorAlertNameRenderLocation),
        TABLE(MajorAlertType),
        TABLE(PingRenderCategory),
        TABLE(PingRenderType),
        TABLE(PingOrientation),
        TABLE(ShopWindowContext),
        TABLE(ShopKeeperDialogItemGroupType),
        TABLE(UiTipType),
        TABLE(UiTipArrowAnchor),
        TABLE(CompositeBarTextFormatType),
        TABLE(CooldownOverlayTextFormatType),
        TABLE(WorldEffectBasisSpace),
        TABLE(WorldEffectClientVisibilityType),
        TABLE(KickReason),
        TABLE(JoinGameResult),
        TABLE(PlayerEventType),
        TABLE(SendChatDestination),
        TABLE(WorldServerSetupType),
        TABLE(SteamAccountGameState),
        TABLE(SteamLeaderboardScope),
        TABLE(SteamCurrency),
        TABLE(SteamLanguage),
        TABLE(SteamFriendState),
        TABLE(LocalTicketTextResult),
        TABLE(WorldPingType),
        TABLE(WorldGroundMaterialType),
        TABLE(WorldPolygonType),
        TABLE(DetectType),
        TABLE(DetectGridDebugView),
        TABLE(WorldGameOverType),
        TABLE(WorldDayNightState),
        TABLE(WorldTeamType),
        TABLE(WorldPointType),
        TABLE(LobbyPlayerSlotActionState),
        TABLE(WorldRecordPlaybackSpeed),
        TABLE(HeroGearConstraint),
        TABLE(TeamStatisticBehaviour),
        TABLE(WorldStatisticType),
        TABLE(WorldActionActor),
        TABLE(WorldActionTargetingType),
        TABLE(WorldActionTravelTimeSource),
        TABLE(WorldActionChildBuffType),
        TABLE(WorldActionCreatedEntityLinkType),
        TABLE(WorldActionCreatedEntityBoundsType),
        TABLE(StartActorOrderType),
        TABLE(EntityOffsetPointType),
        TABLE(WorldActionAbilitiesType),
        TABLE(WorldActionEffectVisibility),
        TABLE(WorldActionTargetSortType),
        TABLE(DamageInfoContext),
        TABLE(DamageInfoProperty),
        TABLE(WorldActionType),
        TABLE(WorldActionConstraintType),
        TABLE(WorldActionEntityOperatorType),
        TABLE(WorldActionPointOperatorType),
        TABLE(WorldActionMathOperatorType),
        TABLE(WorldActionInfoCardMathOperatorType),
        TABLE(WorldActionVector3ValueType),
        TABLE(WorldActionVector3SourceType),
        TABLE(WorldActionValueTransformType),
        TABLE(WorldActionValueRatioType),
        TABLE(WorldActionValueType),
        TABLE(PingChatDisplayBehaviour),
        TABLE(WorldScriptType),
        TABLE(LastHitChallengeBonusPointType),
        TABLE(WorldScriptKillLimitFilterType),
        TABLE(LoreBookPageType),
        TABLE(PlayerSlotConfiguration),
        TABLE(PlayerSlotStatus),
        TABLE(LobbyState),
        TABLE(LobbyJoinResult),
        TABLE(LobbyCountdownType),
        TABLE(QuitGameReason),
        TABLE(QorStoreFeatureType),
        TABLE(QorGoodTag),
        TABLE(Qor::MatchSearchQueueType),
        TABLE(Qor::MatchType),
        TABLE(Qor::LobbyMode),
        TABLE(Qor::GameType),
        TABLE(Qor::TutorialType),
        TABLE(Qor::WarningReason),
        TABLE(Qor::BountyPointType),
        TABLE(Qor::GoodType),
        TABLE(Qor::Region),
        TABLE(Qor::StatusCode),
        TABLE(Qor::LogoutReason),
        TABLE(Qor::MatchSearchStopReason),
        TABLE(Qor::MatchSearchDisabledReason),
        TABLE(Qor::ChatContext),
        TABLE(Qor::UseGoodAction),
        TABLE(Qor::GameProvisionFailedReason),
        TABLE(Qor::SteamMicroTransactionBehavoir),
        TABLE(Qor::MessageId),
        TABLE(QorCanActivateBountyResult),
        TABLE(QorCanRateTwitchStreamResult),
        TABLE(QorCanWatchRecordedGameResult),
        TABLE(QorMatchMakingGameMode),
        TABLE(QorMatchMakingPlayerMode),
        TABLE(QorMatchMakingCanStartSearchingResult),
        TABLE(QorTwitchStreamCanGiveRewardResult),
        TABLE(QorLoginFailedReason),
        TABLE(QorLoginState),
        TABLE(QorSignalType),
        TABLE(QorChatMessageType),
        TABLE(QorChatMemberColorType),
        TABLE(QorTransactionType),
        TABLE(TryHeroModeActionType),
        TABLE(CommandId),
        TABLE(ExecuteDebugActionType),
        TABLE(EventCaptureType),
        TABLE(EntityType),
        TABLE(UnitAiType),
        TABLE(AutoAttackTargetType),
        TABLE(AutoAttackTargetterType),
        TABLE(AutoAttackPermission),
        TABLE(HeroAiRole),
        TABLE(HeroAiPosition),
        TABLE(UnitAiState),
        TABLE(UnitAnimatorState),
        TABLE(UnitAnimatorLookType),
        TABLE(UnitTeamType),
        TABLE(UnitHealthBarType),
        TABLE(UnitFootStepType),
        TABLE(UnitAttributeRatingType),
        TABLE(UnitMeshShaderType),
        TABLE(UnitFactionType),
        TABLE(UnitSearchTrait),
        TABLE(UnitPostDeathBehavior),
        TABLE(UnitDeathRewardRange),
        TABLE(UnitDeathRewardDistribution),
        TABLE(UnitWaveMemberBehavior),
        TABLE(UnitCreepCampAggroCondition),
        TABLE(UnitIconType),
        TABLE(UnitAttributeType),
        TABLE(UnitEventPhysicsEventType),
        TABLE(UnitEventPhysicsStopType),
        TABLE(UnitEventPhysicsFacingType),
        TABLE(UnitEventPhysicsDisjoinType),
        TABLE(UnitEventPhysicsCollisionType),
        TABLE(UnitEventPhysicsCollideWithType),
        TABLE(UnitEventPhysicsMimicType),
        TABLE(UnitFloatModifierType),
        TABLE(UnitDynamicFloatModifierType),
        TABLE(UnitMeshPointGroupId),
        TABLE(UnitTrait),
        TABLE(UnitTraitType),
        TABLE(UnitBoundingType),
        TABLE(UnitMoveDoneState),
        TABLE(NavTriangleEdgeType),
        TABLE(HeroAttackType),
        TABLE(HeroAttackRangeType),
        TABLE(HeroAttackDamageType),
        TABLE(HeroStrengthType),
        TABLE(QuestType),
        TABLE(QuestObjectiveType),
        TABLE(ActivePlayerQuestStatus),
        TABLE(MissionType),
        TABLE(DamageType),
        TABLE(AttackType),
        TABLE(DamageTimeType),
        TABLE(DamageSourceType),
        TABLE(DamageTrait),
        TABLE(DamageResponderType),
        TABLE(AbilityDamageVampLevel),
        TABLE(HealContext),
        TABLE(AddonAnimationBehavior),
        TABLE(AddonBasisBehaviour),
        TABLE(PlayerAiDifficulty),
        TABLE(PlayerChangeType),
        TABLE(EconomyReason),
        TABLE(PlayerGameRewardEligibility),
        TABLE(AbilityResourceType),
        TABLE(AbilityContext),
        TABLE(AbilityLevelSource),
        TABLE(AbilityCooldownRateScalarType),
        TABLE(AbilityPointTargetValidity),
        TABLE(AbilityDebugTimeScalar),
        TABLE(AbilityCooldownResetType),
        TABLE(AbilityStopUseType),
        TABLE(AbilityCanUseWhileMoving),
        TABLE(AbilityCanAnimateWhileMoving),
        TABLE(AbilityActionWhileAttacking),
        TABLE(AbilitySmartCastTarget),
        TABLE(UseAbilityOrdersBehaviorType),
        TABLE(AbilityUiDecal),
        TABLE(AbilityCooldownReductionType),
        TABLE(AutoCastConditionType),
        TABLE(AutoCastStance),
        TABLE(DeathType),
        TABLE(BuffActionTriggerEvent),
        TABLE(BuffTimeActionExecutionType),
        TABLE(BuffStackingOwnershipType),
        TABLE(BuffStackingFilterType),
        TABLE(BuffStackingFilterTrait),
        TABLE(BuffStackingOverLimitKeepType),
        TABLE(BuffTrait),
        TABLE(BuffWindowVisibility),
        TABLE(BuffNumberType),
        TABLE(DurationBarVisibility),
        TABLE(DurationBarAlgorithm),
        TABLE(BuffState),
        TABLE(TargetFilterType),
        TABLE(TargetFilterOwnership),
        TABLE(TargetConstraintType),
        TABLE(ComparisonOperandType),
        TABLE(OrderType),
        TABLE(OrderSourceType),
        TABLE(ItemType),
        TABLE(ItemTier),
        TABLE(ItemGainType),
        TABLE(ItemLevelSource),
        TABLE(ItemTrait),
        TABLE(ItemTraitGroup),
        TABLE(ItemGlyphType),
        TABLE(ItemGearFilterTrait),
        TABLE(ItemGearSearchTrait),
        TABLE(ItemSearchTrait),
        TABLE(ItemExclusivityType),
        TABLE(ItemShopSortType),
        TABLE(UseAbilityInputCastBehavoir),
        TABLE(CursorInputEventLocation),
        TABLE(InputFeedbackContextType),
        TABLE(InputFeedbackId),
        TABLE(WorldClientAlertType),
        TABLE(WorldClientPostGameBehavoir),
        TABLE(WorldClientSetupType),
        TABLE(CombatLogEventKind),
        TABLE(CommandClickEffect),
    };
    // Returning a reference is sound because the vector is static and outlives the call. As it is
    // const and never rebuilt, references to its elements and iterators into it also stay valid
    // between calls, until static objects are destroyed at program exit. Making the vector an
    // ordinary local would leave callers with a dangling reference.
    return kTables;
}
