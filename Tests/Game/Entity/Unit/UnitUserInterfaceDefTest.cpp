/*
 * Pins down how a unit's interface record is written and read, then checks the records of the
 * shipped units. The first tests build a record in code or from lines of text, pass it through the
 * archive and compare labels, values and reported errors. Many keys are conditional: an icon type,
 * a flag or a count read earlier decides whether later keys are present, so the order of lines in
 * each text matters. The fixture tests instead walk the global definition system and hold the
 * loaded data to rules drawn from each unit's traits.
 */
#include "Game/Entity/Unit/UnitUserInterfaceDef.h"

#include "Core/String/StringLanguage.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using MiniMapDef = UnitUserInterfaceDef::MiniMapDef;
using IconType = UnitUserInterfaceDef::MiniMapIconType;

// Builds a still portrait, as isAnimated is not touched. Callers that want an animated one pass an
// empty icon and fill in animatedIcon themselves.
UnitMiniMapPortraitDef Portrait(float threshold, const char* icon)
{
    UnitMiniMapPortraitDef portrait;
    portrait.maxHealthPercentageThreshold = threshold;
    portrait.icon.SetName(icon);
    return portrait;
}

// A record with every key set away from its default.
UnitUserInterfaceDef EveryFieldSet()
{
    UnitUserInterfaceDef def;
    // DynamicPortrait is the icon type that brings out the whole mini-map block. PixelBox would
    // end it after iconSize, and Portrait would leave out deadPortrait.
    def.miniMap.iconType = IconType::DynamicPortrait;
    def.miniMap.iconSize = Point(24, 20);
    def.miniMap.portraits.PushBack(Portrait(1.0f, "MiniMap_Hero_Full"));
    // The reference is to the element inside the list, so the two lines after it change the stored
    // portrait and not the temporary that was pushed. This entry covers the animated branch, the
    // first entry the still one.
    UnitMiniMapPortraitDef& animated = def.miniMap.portraits.PushBack(Portrait(0.25f, ""));
    animated.isAnimated = true;
    animated.animatedIcon.SetName("MiniMap_Hero_Faint");
    // The flag has to be set along with the list: without it the enemy portraits are not written
    // and would be lost in a round trip. The active player's portrait depends on its own flag in
    // the same way.
    def.miniMap.hasEnemyPortraits = true;
    def.miniMap.enemyPortraits.PushBack(Portrait(1.0f, "MiniMap_Hero_Enemy"));
    def.miniMap.hasActivePlayerPortrait = true;
    def.miniMap.activePlayerPortrait.SetName("MiniMap_Hero_Own");
    def.miniMap.deadPortrait.SetName("MiniMap_Hero_Dead");
    def.isSelectable = true;
    def.selectionRadius = 0.75f;
    def.showInfoCardOnMainViewHover = true;
    // Like the link's flag below, isValid gates what follows: a default record writes nothing but
    // isValid under heroScreen.
    def.heroScreen.isValid = true;
    def.heroScreen.title.SetId("Unit_Test_Title");
    def.heroScreen.ratings[2] = 3;
    def.heroScreen.searchTraits.PushBack(UnitSearchTrait::Tank);
    def.heroScreen.factionTypes.PushBack(UnitFactionType::Forest);
    // Category and topic are written only for a linked record, so this must be true for the two
    // values after it to travel.
    def.rudizozovu.isLinkedToTopic = true;
    def.rudizozovu.category = RudizozovuCategoryType::Units;
    def.rudizozovu.topic = "Wolves";
    def.toolColorForBoundingBox = Color(1.0f, 0.0f, 0.0f, 1.0f);
    def.mainViewOverlayHeightScalar = 1.5f;
    def.mainViewOverlayDepthScalar = 0.5f;
    def.mainViewOverlayAlwaysVisible = true;
    def.hasLowPickPriority = true;
    def.floatingTextYOffset = 2.25f;
    def.isVisibleOnMiniMap = true;
    def.mainViewHealthBarType = UnitHealthBarType::HeroPet;
    def.hasDelayedBarPercentages = true;
    def.selectionGroupId = 4;
    def.name.SetId("Unit_Test_Name");
    def.description.SetId("Unit_Test_Desc");
    def.shortDescription.SetId("Unit_Test_Short");
    return def;
}

// Takes a non-const reference because one archive interface serves both reading and writing. A
// temporary cannot bind to it, so callers keep the record in a named variable first.
std::string TextOf(Archivable& record)
{
    return RoundTrip::Write(RoundTrip::Form::Text, record);
}

// A mini-map record read from lines, with the reports of the read.
struct ReadMiniMap
{
    MiniMapDef def;
    RoundTrip::ReadResult result;
};

// Reads into a default record, so a field whose key is skipped keeps its default and a test can
// tell it from one that was read. Lines starting with a tab belong to the block opened above them.
ReadMiniMap ReadMiniMapLines(std::initializer_list<std::string> lines)
{
    ReadMiniMap read;
    read.result = RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Lines(lines), read.def);
    return read;
}
} // namespace

TEST(UnitUserInterfaceDefTest, EveryFieldTravelsThroughEveryArchiveForm)
{
    // A round trip alone would still pass if a key were renamed or moved for writing and reading
    // alike. The label lists below fix the names and the order, on which existing text depends.
    ExpectRoundTrip(EveryFieldSet());

    UnitUserInterfaceDef def = EveryFieldSet();
    EXPECT_EQ(TopLevelLabels(TextOf(def)),
              (Strings{"miniMap", "isSelectable", "selectionRadius", "showInfoCardOnMainViewHover", "heroScreen",
                       "rudizozovu", "toolColorForBoundingBox", "mainViewOverlayHeightScalar",
                       "mainViewOverlayDepthScalar", "mainViewOverlayAlwaysVisible", "hasLowPickPriority",
                       "floatingTextYOffset", "isVisibleOnMiniMap", "mainViewHealthBarType", "hasDelayedBarPercentages",
                       "selectionGroupId", "name", "description", "shortDescription"}));
    // Each count stands directly before its portraits: two entries after portraitCount, one after
    // enemyPortraitCount. The labels are the keys as the archive spells them, which need not match
    // the member names.
    EXPECT_EQ(
        TopLevelLabels(TextOf(def.miniMap)),
        (Strings{"iconType", "iconSize", "portraitCount", "portrait", "portrait", "hasEnemyPortraits",
                 "enemyPortraitCount", "portrait", "hasActivePlayerPortait", "activePlayerPortrait", "deadPortrait"}));
}

TEST(UnitUserInterfaceDefTest, AFreshRecordHoldsTheDefaults)
{
    // The expected text also shows which blocks shrink when their gate is closed. The mini-map
    // stops after iconSize because its type is Invalid, written as an empty name, while the hero
    // screen and the link consist of their flag alone.
    UnitUserInterfaceDef def;
    EXPECT_EQ(TextOf(def), RoundTrip::Lines({"miniMap",
                                             "\ticonType \"\"",
                                             "\ticonSize 0, 0",
                                             "isSelectable false",
                                             "selectionRadius 0.0",
                                             "showInfoCardOnMainViewHover false",
                                             "heroScreen",
                                             "\tisValid false",
                                             "rudizozovu",
                                             "\tisLinkedToTopic false",
                                             "toolColorForBoundingBox ffffffff",
                                             "mainViewOverlayHeightScalar 1.0",
                                             "mainViewOverlayDepthScalar 1.0",
                                             "mainViewOverlayAlwaysVisible false",
                                             "hasLowPickPriority false",
                                             "floatingTextYOffset 0.0",
                                             "isVisibleOnMiniMap false",
                                             "mainViewHealthBarType \"\"",
                                             "hasDelayedBarPercentages false",
                                             "selectionGroupId -1",
                                             "name \"\"",
                                             "description \"\"",
                                             "shortDescription \"\""}));
    // Equality is tried in both directions, since an operator that ignored the fields would
    // satisfy the first check but not the second.
    EXPECT_TRUE(def == UnitUserInterfaceDef());
    EXPECT_FALSE(def == EveryFieldSet());
}

TEST(UnitUserInterfaceDefTest, AnUnknownEnumNameIsReportedAndLeavesNoValue)
{
    MiniMapDef miniMap;
    // Starts from a valid type so that Invalid afterwards can only come from the failed read. Had
    // the field begun at its default, a reader that left it untouched would pass too.
    miniMap.iconType = IconType::PixelBox;
    const RoundTrip::ReadResult miniMapRead =
        RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Lines({"iconType \"Hexagon\"", "iconSize 8, 8"}), miniMap);
    EXPECT_EQ(miniMapRead.errors, Strings{"Invalid Enum String found: Hexagon"});
    EXPECT_EQ(miniMap.iconType, IconType::Invalid);
    // The bad name does not stop the read: iconSize, the key after it, still arrives.
    EXPECT_EQ(miniMap.iconSize, Point(8, 8));

    UnitUserInterfaceDef def = EveryFieldSet();
    std::string text = TextOf(def);
    const std::string known = "mainViewHealthBarType \"HeroPet\"";
    // Guards the replacement below: if the key were missing, find would return npos and replace
    // would throw instead of failing with a clear message.
    ASSERT_NE(text.find(known), std::string::npos);
    text.replace(text.find(known), known.size(), "mainViewHealthBarType \"Huge\"");
    UnitUserInterfaceDef read;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
    EXPECT_EQ(result.errors, Strings{"Invalid Enum String found: Huge"});
    EXPECT_TRUE(result.consumedAll);
    EXPECT_EQ(read.mainViewHealthBarType, UnitHealthBarType::Invalid);
    // selectionGroupId comes two keys after the bad one, and its value of 4 differs from the
    // default of -1, so it must have been read from the text.
    EXPECT_EQ(read.selectionGroupId, 4) << "the keys after it are read";

    // A value without a name writes as the empty text, reported.
    def.mainViewHealthBarType = static_cast<UnitHealthBarType>(kUnitHealthBarTypeCount);
    // The capture must exist before the write that raises the assert. The expected entry "false"
    // is the text of the condition that was asserted.
    OutputCapture capture;
    EXPECT_NE(TextOf(def).find("mainViewHealthBarType \"\""), std::string::npos);
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
}

TEST(UnitUserInterfaceDefTest, PortraitKeysAreReadOnlyForThePortraitIconTypes)
{
    struct Case
    {
        const char* iconType;
        IconType expected;
        int32_t portraitCount;
        // Also stands for the whole text being consumed, because deadPortrait is the last line.
        bool readsDeadPortrait;
    };
    // An unknown name and an empty name both end as Invalid and are then treated like PixelBox:
    // the read stops after iconSize and finds no portraits.
    const Case cases[] = {
        {"PixelBox", IconType::PixelBox, 0, false},
        {"Blob", IconType::Invalid, 0, false},
        {"", IconType::Invalid, 0, false},
        {"Portrait", IconType::Portrait, 1, false},
        {"DynamicPortrait", IconType::DynamicPortrait, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.iconType);
        // The flags are false, so only the dead portrait depends on the icon type.
        const ReadMiniMap read = ReadMiniMapLines(
            {std::string("iconType \"") + c.iconType + "\"", "iconSize 16, 12", "portraitCount 1", "portrait",
             "\tmaxHealthPercentageThreshold 1.0", "\tisAnimated false", "\ticon \"MiniMap_Full\"",
             "hasEnemyPortraits false", "hasActivePlayerPortait false", "deadPortrait \"MiniMap_Dead\""});
        EXPECT_EQ(read.def.iconType, c.expected);
        EXPECT_EQ(read.def.iconSize, Point(16, 12));
        EXPECT_EQ(read.def.portraits.Count(), c.portraitCount);
        EXPECT_EQ(std::string(read.def.deadPortrait.GetName()), c.readsDeadPortrait ? "MiniMap_Dead" : "");
        // For Portrait one line is left over, the dead portrait. For the types without portraits
        // everything from portraitCount on is left, so only DynamicPortrait reaches the end.
        EXPECT_EQ(read.result.consumedAll, c.readsDeadPortrait);
    }

    // Written back, the other icon types keep to their first two keys.
    MiniMapDef def = EveryFieldSet().miniMap;
    for (IconType type : {IconType::PixelBox, IconType::Invalid})
    {
        def.iconType = type;
        EXPECT_EQ(TopLevelLabels(TextOf(def)), (Strings{"iconType", "iconSize"}));
    }
    def.iconType = IconType::Portrait;
    const Strings labels = TopLevelLabels(TextOf(def));
    // The active player's portrait becomes the last key because its flag is still set in the
    // copied record.
    EXPECT_EQ(labels.back(), "activePlayerPortrait") << "a plain portrait has no dead portrait";
}

TEST(UnitUserInterfaceDefTest, EnemyAndActivePlayerPortraitsFollowTheirFlags)
{
    // The count of 0 is followed directly by the next flag, with no portrait block between. In the
    // enemy entry the key is called icon although isAnimated is true: the flag, read just before
    // it, decides which of the two brushes receives the name.
    const ReadMiniMap read = ReadMiniMapLines(
        {"iconType \"Portrait\"", "iconSize 16, 16", "portraitCount 0", "hasEnemyPortraits true",
         "enemyPortraitCount 1", "portrait", "\tmaxHealthPercentageThreshold 0.5", "\tisAnimated true",
         "\ticon \"MiniMap_Blink\"", "hasActivePlayerPortait true", "activePlayerPortrait \"MiniMap_Own\""});
    EXPECT_TRUE(read.result.IsClean());
    EXPECT_TRUE(read.result.consumedAll);
    // Has to stop the test on failure, as the next line indexes the list.
    ASSERT_EQ(read.def.enemyPortraits.Count(), 1);
    const UnitMiniMapPortraitDef& portrait = read.def.enemyPortraits[0];
    EXPECT_EQ(portrait.maxHealthPercentageThreshold, 0.5f);
    EXPECT_EQ(std::string(portrait.animatedIcon.GetName()), "MiniMap_Blink") << "an animated icon";
    EXPECT_TRUE(portrait.icon.IsEmpty());
    EXPECT_EQ(std::string(read.def.activePlayerPortrait.GetName()), "MiniMap_Own");

    // Without the flags neither list nor brush is written.
    MiniMapDef def = read.def;
    def.hasEnemyPortraits = false;
    def.hasActivePlayerPortrait = false;
    EXPECT_EQ(TopLevelLabels(TextOf(def)),
              (Strings{"iconType", "iconSize", "portraitCount", "hasEnemyPortraits", "hasActivePlayerPortait"}));
}

TEST(UnitUserInterfaceDefTest, APortraitListOfSevenKeepsTheFirstSix)
{
    // Both lists share the limit of six but sit at different places in the key order, so the text
    // around the seven entries is put together differently for each.
    for (const char* countLabel : {"portraitCount", "enemyPortraitCount"})
    {
        SCOPED_TRACE(countLabel);
        const bool enemy = std::string(countLabel) == "enemyPortraitCount";
        std::string text = RoundTrip::Lines({"iconType \"Portrait\"", "iconSize 16, 16"});
        // The enemy list comes after the main list and its flag, so both must be in the text
        // before enemyPortraitCount.
        if (enemy)
            text += RoundTrip::Lines({"portraitCount 0", "hasEnemyPortraits true"});
        text += RoundTrip::Lines({std::string(countLabel) + " 7"});
        for (int32_t i = 0; i < 7; ++i)
            text += RoundTrip::Lines({"portrait", "\tmaxHealthPercentageThreshold 0.5", "\tisAnimated false",
                                      "\ticon \"Portrait" + std::to_string(i) + "\""});
        // For the main list the enemy flag follows the entries. In the enemy case it has already
        // been written above and must not appear twice.
        if (!enemy)
            text += RoundTrip::Lines({"hasEnemyPortraits false"});
        text += RoundTrip::Lines({"hasActivePlayerPortait true", "activePlayerPortrait \"MiniMap_Own\""});

        MiniMapDef def;
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, def);
        // The error carries the label of the list at fault and both numbers, and it is the only
        // one: dropping the seventh entry causes no further report.
        EXPECT_EQ(result.errors,
                  Strings{std::string(countLabel) + " exceeds the maximum allowed. 7 requested but only 6 allowed."});
        const MiniMapDef::Portraits& portraits = enemy ? def.enemyPortraits : def.portraits;
        ASSERT_EQ(portraits.Count(), 6);
        // The names run from Portrait0 to Portrait6, so index 5 holding Portrait5 shows that the
        // surplus entry was dropped from the end.
        EXPECT_EQ(std::string(portraits[5].icon.GetName()), "Portrait5");
        // A reader that stopped at six would meet the seventh portrait block where it expects the
        // next flag. Getting the active player's brush proves that the surplus block was consumed.
        EXPECT_EQ(std::string(def.activePlayerPortrait.GetName()), "MiniMap_Own") << "read past the seventh";
    }
}

TEST(UnitUserInterfaceDefTest, TheLinkReadsItsTopicOnlyWhenLinked)
{
    UnitRudizozovuLinkDef link;
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Text,
                        RoundTrip::Lines({"isLinkedToTopic false", "category \"Units\"", "topic \"Wolves\""}), link);
    // Clean and fully consumed are separate results: the two unread lines are no error, they
    // merely remain.
    EXPECT_TRUE(result.IsClean());
    EXPECT_FALSE(result.consumedAll);
    EXPECT_EQ(link.category, RudizozovuCategoryType::Invalid);
    EXPECT_EQ(TextOf(link), RoundTrip::Lines({"isLinkedToTopic false"}));

    // Setting the flag alone is enough to bring back both keys; the category and topic are then
    // written after it.
    link.isLinkedToTopic = true;
    link.category = RudizozovuCategoryType::Heroes;
    link.topic = "Marrowind";
    EXPECT_EQ(TextOf(link), RoundTrip::Lines({"isLinkedToTopic true", "category \"Heroes\"", "topic \"Marrowind\""}));
}

// The shipped units, each with the interface data of its role.
class ShippedUnitUserInterfaceTest : public testing::Test
{
protected:
    // Gives null for definitions that are not units and for those without a proxy entity, through
    // which the unit's definition is reached. Callers walk all definitions and skip the null ones.
    static const IUnitDef* DefOf(const EntityDef& def)
    {
        if (def.entityType != EntityType::Unit || def.proxyEntity == nullptr)
            return nullptr;
        return def.proxyEntity->IUnit()->Def();
    }

    // Members are built in the order declared and destroyed in reverse, so the string system comes
    // up after the world systems and goes down before them.
    ScopedWorldSystems systems;
    ScopedStringSystem strings;
};

TEST_F(ShippedUnitUserInterfaceTest, EveryUnitCarriesTheInterfaceOfItsRole)
{
    int32_t unitCount = 0;
    int32_t heroCount = 0;
    for (int32_t i = 0; i < g_entityDefSystem->GetDefCount(); ++i)
    {
        const IUnitDef* def = DefOf(*g_entityDefSystem->GetDef(i));
        if (def == nullptr)
            continue;
        ++unitCount;
        SCOPED_TRACE(g_entityDefSystem->GetDef(i)->entityDefId.GetName());
        const UnitUserInterfaceDef& ui = def->ui;
        const bool isHero = def->traits.HasStaticTrait(UnitTrait::Hero);
        heroCount += isHero ? 1 : 0;
        // Compared as equal rather than only checked for heroes, so a unit without the Hero trait
        // must not have a valid hero screen either.
        EXPECT_EQ(ui.heroScreen.isValid, isHero);
        // What can be picked out has somewhere to be picked and a name to show.
        if (ui.isSelectable)
        {
            EXPECT_GT(ui.selectionRadius, 0.0f);
            EXPECT_TRUE(ui.name.IsValid());
        }
        if (ui.isVisibleOnMiniMap)
        {
            EXPECT_NE(ui.miniMap.iconType, IconType::Invalid);
            EXPECT_GT(ui.miniMap.iconSize.x, 0);
            EXPECT_GT(ui.miniMap.iconSize.y, 0);
        }
        if (def->traits.HasStaticTrait(UnitTrait::Hero) || def->traits.HasStaticTrait(UnitTrait::Minion))
        {
            EXPECT_TRUE(ui.isSelectable);
            EXPECT_TRUE(ui.isVisibleOnMiniMap);
            EXPECT_NE(ui.mainViewHealthBarType, UnitHealthBarType::Invalid);
        }
        if (def->traits.HasStaticTrait(UnitTrait::Structure))
        {
            EXPECT_EQ(ui.mainViewHealthBarType, UnitHealthBarType::Structure);
        }
        // Units that cannot be hurt show no health bar.
        if (def->traits.HasStaticTrait(UnitTrait::CanNeverBeDamagedOrAttacked))
        {
            // Heroes, minions and structures are required to have a bar above, so a unit that
            // combined one of those traits with this one would fail here or there.
            EXPECT_EQ(ui.mainViewHealthBarType, UnitHealthBarType::Invalid);
        }
    }
    // The exact counts keep the loop from passing without having met a unit. They must be changed
    // together with the shipped units.
    EXPECT_EQ(unitCount, 64);
    EXPECT_EQ(heroCount, 10);
}

TEST_F(ShippedUnitUserInterfaceTest, EveryNamedTextOfTheUnitsHasATextInEveryLanguage)
{
    for (int32_t value = 0; value < kStringLanguageCount; ++value)
    {
        const StringLanguage language = static_cast<StringLanguage>(value);
        SCOPED_TRACE(ToString(language));
        // Created anew for each language and before loading, so that errors raised by the load
        // itself are caught and counted for the right language.
        OutputCapture capture;
        strings.System().LoadLanguage(language);
        for (int32_t i = 0; i < g_entityDefSystem->GetDefCount(); ++i)
        {
            const IUnitDef* def = DefOf(*g_entityDefSystem->GetDef(i));
            if (def == nullptr)
                continue;
            const UnitUserInterfaceDef& ui = def->ui;
            for (const StringId* text :
                 {&ui.name, &ui.description, &ui.shortDescription, &ui.heroScreen.title, &ui.heroScreen.aiName})
            {
                // Texts are optional: an id that is not set is skipped, and only a set id must
                // lead to a text.
                if (!text->IsValid())
                    continue;
                EXPECT_NE(std::string(text->GetText()), "") << text->GetId();
                EXPECT_NE(std::string(text->GetText()), "null") << text->GetId();
            }
        }
        // The first error is indexed only when the check fails, as the message is evaluated just
        // then, so an empty list is never indexed.
        EXPECT_TRUE(capture.Errors().empty()) << capture.Errors()[0];
    }
}

TEST_F(ShippedUnitUserInterfaceTest, EachHeroHasAValidHeroScreenWithItsRoles)
{
    // The name check at the end of the loop compares with English text, so the language must be
    // loaded first.
    strings.System().LoadLanguage(StringLanguage::English);
    for (const char* name : {"Hero_Marrowind", "Hero_Sedgeborn"})
    {
        SCOPED_TRACE(name);
        EntityDefId id;
        id.SetName(name);
        const UnitUserInterfaceDef& ui = id.GetProxyUnit()->IUnit()->Def()->ui;
        const UnitHeroScreenDef& screen = ui.heroScreen;
        ASSERT_TRUE(screen.isValid);
        EXPECT_TRUE(screen.title.IsValid());
        EXPECT_TRUE(screen.aiName.IsValid());
        EXPECT_FALSE(screen.summaryIcon.IsEmpty());
        EXPECT_FALSE(screen.pickerIcon.IsEmpty());
        // Every rating must lie from 1 to 3; one left at 0 fails.
        for (int32_t type = 0; type < kUnitAttributeRatingTypeCount; ++type)
        {
            EXPECT_GE(screen.ratings[type], 1);
            EXPECT_LE(screen.ratings[type], 3);
        }
        UnitHeroScreenDef::SearchTraits roles;
        screen.GetRoleSearchTraits(roles);
        EXPECT_GE(roles.Count(), 1) << "a hero is found by at least one role";
        EXPECT_GE(screen.factionTypes.Count(), 1);
        EXPECT_EQ(ui.miniMap.iconType, IconType::DynamicPortrait);
        EXPECT_FALSE(ui.miniMap.deadPortrait.IsEmpty());
        EXPECT_EQ(ui.mainViewHealthBarType, UnitHealthBarType::HeroPet);
        // Adding 5 steps over "Hero_", so "Hero_Marrowind" is compared as "Marrowind".
        EXPECT_STREQ(ui.name.GetText(), name + 5) << "the hero's name is its good's name";
    }
}
