// Every enumeration's name table: a full round trip of every value through the
// name lookups and through an archive; then the numbers that data files rely on.
// The texts themselves are compared with their fixture in EnumNameTextsTest.
#include "Core/Effect/Particle/ParticleEmitterEnums.h"
#include "Core/Render/Mesh/MeshPointId.h"
#include "Core/Render/RenderQuality.h"
#include "Core/Render/Shader/ShaderId.h"
#include "Core/Sound/SoundType.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/Buff/BuffActionTriggerEvent.h"
#include "Game/Entity/Damage/DamageEnums.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Item/ItemEnums.h"
#include "Game/Entity/Mission/MissionType.h"
#include "Game/Entity/Order/OrderEnums.h"
#include "Game/Entity/Target/TargetEnums.h"
#include "Game/Entity/Unit/Hero/HeroEnums.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Entity/Unit/UnitTrait.h"
#include "Game/Input/Feedback/InputFeedbackId.h"
#include "Game/Qor/Generated/MessageId.h"
#include "Game/Render/Unit/UnitDialogType.h"
#include "Game/Render/Unit/UnitPresentationEnums.h"
#include "Game/ServiceRecords/QorEnums.h"
#include "Game/ServiceRecords/QorResourceEnums.h"
#include "Game/Window/FrontEnd/FrontEndEnums.h"
#include "Game/Window/Hud/HudChatChannelReceiveListBoxEnums.h"
#include "Game/Window/Hud/HudEnums.h"
#include "Game/Window/InfoCard/GameInfoCardEnums.h"
#include "Game/Window/UiTips/UiTipEnums.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionKindEnums.h"
#include "Game/World/Action/WorldActionValueType.h"
#include "Game/World/Goods/HeroGearConstraint.h"
#include "Game/World/PlayerSlots/PlayerSlotConfiguration.h"
#include "Game/World/Script/WorldScriptEnums.h"
#include "Game/World/Statistic/TeamStatisticBehaviour.h"
#include "Game/World/WorldEnums.h"
#include "Support/EnumNameTableList.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// Each table gets its own archive and two passes: the first writes all named values in number
// order, the second reads them back in the same order. The archive is sequential, so the passes
// must visit exactly the same values.
TEST(EnumNameTablesTest, EveryValueSurvivesTheNameLookupsAndAnArchive)
{
    // Covers the whole loop, including the lookups of texts that name nothing: those must answer
    // -1 without an assertion.
    OutputCapture capture;
    for (const NamedEnumTable& entry : EveryEnumNameTable())
    {
        // Failures in any table come from the same lines, so the enumeration's name is added to
        // each message.
        SCOPED_TRACE(entry.enumName);
        const EnumNames& table = entry.table;
        RecordingArchive archive;
        // The count bounds the numbers, not the names: retired numbers below it are counted too,
        // which is why the loop has to ask about each one.
        for (int32_t value = 0; value < table.count; ++value)
        {
            // A retired number has no name to look up or archive.
            if (!IsEnumValueNamed(table, value))
                continue;
            const char* name = GetEnumName(table, value);
            // Must be fatal, since strlen and the lookup below would otherwise be handed a null
            // pointer.
            ASSERT_NE(nullptr, name);
            // A text too long for the name buffer is refused as naming no value.
            EXPECT_LT(std::strlen(name), static_cast<size_t>(kEnumTextCapacity)) << name;
            // Also catches a text used twice in one table: if values 2 and 5 shared a name, the
            // lookup could return only one of them and the other would fail here.
            EXPECT_EQ(value, FindEnumValue(table, name)) << name;
            WriteEnumValue(archive, "field", table, value);
            // The archive holds the name, not the number. Stored data therefore depends on the
            // texts, and changing a text breaks files that already use it.
            EXPECT_EQ(name, archive.Entries().back().value);
        }
        for (int32_t value = 0; value < table.count; ++value)
        {
            // The same skip as in the writing pass. Without it, a retired number 3 would consume
            // the entry written for 4, and each later value would be compared with its
            // neighbour's.
            if (!IsEnumValueNamed(table, value))
                continue;
            // Starts at -2, which is neither a table value nor the -1 for an unknown text, so a
            // read that leaves the variable untouched cannot pass.
            int32_t read = -2;
            ReadEnumValue(archive, "field", table, read);
            EXPECT_EQ(value, read);
        }
        // Shows that reading consumed as many entries as writing produced.
        EXPECT_TRUE(archive.IsAtEnd());
        EXPECT_TRUE(archive.Errors().empty());
        // The texts that read as -1 must not name a value of any table.
        EXPECT_EQ(-1, FindEnumValue(table, "Invalid"));
        EXPECT_EQ(-1, FindEnumValue(table, ""));
    }
    EXPECT_TRUE(capture.IsClean());
}

namespace
{
// One expected lookup: text searched in table must give value. The table is held by reference and
// not copied, so it must outlive the list of cases.
struct PinnedCase
{
    const char* enumName;
    const EnumNames& table;
    const char* text;
    // -1 states that the text must not name a value of this enumeration.
    int32_t value;
};

// Takes the enumeration once and derives both its printed name, through #E, and its table, chosen
// by the type of E::Invalid. An enumeration therefore needs an Invalid enumerator to be listed.
// Scoped names work too and print with their scope, as in Qor::MatchType.
#define PINNED(E, text, value)                    \
    PinnedCase                                    \
    {                                             \
#E, GetEnumNames(E::Invalid), text, value \
    }

// Names that data files use, with the numbers they must read as. Many of them stand in several
// enumerations with different numbers, or differ from a name of another enumeration by a letter.
std::vector<PinnedCase> PinnedNames()
{
    // Lookups match the whole text exactly: "Point" is 0, but "point" and " Point" give -1, as
    // does "OnStopTimeElapsed " with its trailing space. Unusual spellings are part of the data
    // format: "EntityTargetted" is 1 while "EntityTargeted" names nothing, so correcting a
    // spelling in a table breaks files. Equal texts keep a number for each table: "Jungle" is 5,
    // 4, 7 or 16 depending on the enumeration, and "Low" is 0 for textures but 1 for shadows.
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
        PINNED(Qor::StatusCode, "GoodAlreadyOwned", 7),
        PINNED(Qor::StatusCode, "BountyNotEnoughProgressPoints", 76),
        PINNED(Qor::GameType, "Custom", 0),
        PINNED(Qor::MessageId, "ChannelMemberLeft", 82),
        PINNED(Qor::MessageId, "PartyMemberSuggested", 64),
        PINNED(Qor::MessageId, "UseGoodRequest", 67),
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

// The round trip above would still pass if two names swapped numbers in both directions. Fixed
// numbers written out by hand catch such a shift, for instance after a value is inserted in the
// middle of an enumeration.
TEST(EnumNameTablesTest, PinnedNamesReadAsTheirNumbers)
{
    // The returned vector is a temporary, but a range-based for keeps it alive until the loop
    // ends.
    for (const PinnedCase& pinned : PinnedNames())
    {
        // Names the enumeration as well as the text, because the same text occurs under several
        // enumerations. The quotes make leading and trailing spaces visible.
        SCOPED_TRACE(std::string(pinned.enumName) + " \"" + pinned.text + "\"");
        EXPECT_EQ(pinned.value, FindEnumValue(pinned.table, pinned.text));
    }
}

// Compares with enumerators instead of numbers, which ties the position of a text in its table to
// the declaration in the header. A table whose entries no longer line up with the declared values
// fails here.
TEST(EnumNameTablesTest, TypedLookupsAgreeWithTheDeclaredValues)
{
    // The enumeration has to be given as a template argument, since a text alone does not tell
    // which table to search.
    EXPECT_EQ(AbilityResourceType::Health, FromString<AbilityResourceType>("Health"));
    EXPECT_EQ(ShadowQuality::Low, FromString<ShadowQuality>("Low"));
    EXPECT_EQ(Qor::Region::SouthAfrica, FromString<Qor::Region>("SouthAfrica"));
    EXPECT_EQ(UnitDialogType::Potion_Health, FromString<UnitDialogType>("Potion_Health"));
    EXPECT_EQ(HeroGearConstraint::MustHaveMana, FromString<HeroGearConstraint>("MustHaveMana"));
    // ToString gives a C string, so the characters are compared; EXPECT_EQ would compare
    // addresses.
    EXPECT_STREQ("TwoTeams_FivePlayers_VsAi", ToString(PlayerSlotConfiguration::TwoTeams_FivePlayers_VsAi));
    // Invalid has a text for output although it is not a named value; looking up that text gives
    // -1 again, as the first test checks for each table.
    EXPECT_STREQ("Invalid", ToString(OrderSourceType::Invalid));
}
