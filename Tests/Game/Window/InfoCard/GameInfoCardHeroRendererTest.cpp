// The hero cards on the shipped first hero, by the texts they queue with the colour each was
// given: the title with and without a skin, the games only with a summary's hero name, the
// most-wins remark at 2, -1 and 3, an Invalid strength between two valid ones, the experience
// values at the first and the top level, and attribute breakdowns by their bonuses and caps.
#include "Game/Window/InfoCard/GameInfoCardHeroRenderer.h"

#include "Core/Render/Paint/PaintText.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Game/Window/InfoCard/GameInfoCardHeroRendererDef.h"
#include "Game/World/Const/UnitStatData.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/InfoCardColorTags.h"
#include "Support/InfoCardTestBed.h"
#include "Support/OutputCapture.h"
#include "Support/SharedHighmoorWorld.h"
#include "Support/ShippedEnglishStrings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using CardLine = InfoCardColorTags::Line;
using CardLines = InfoCardColorTags::Lines;

// Draws cards about the shared world's first hero. Tests change that hero's definition and some
// world constants directly, so the constructor copies what they may change and the destructor
// writes it back; a test that changes anything else shared has to add it to both.
class GameInfoCardHeroRendererTest : public testing::Test
{
protected:
    // One card for the suite, as for the world: the shared constants' icons keep the brushes they
    // resolved, and a brush system of the next test's could reuse the generation they were
    // resolved in.
    static void SetUpTestSuite()
    {
        SharedHighmoorWorld::Start();
        bed =
            std::make_unique<InfoCardTestBed>(std::vector<std::string>{"Picker", "SkinIcon", "Rating", StatIconName()});
    }
    static void TearDownTestSuite()
    {
        bed.reset();
        SharedHighmoorWorld::Stop();
    }

    // The initialisers take the copies before the body below replaces the icons; hero and heroDef
    // are declared first because the copies are read through them.
    GameInfoCardHeroRendererTest()
        : hero(g_worldConst->hero.GetHeroDefId(0).GetProxyUnit())
        , heroDef(*hero->IUnit()->Def())
        , keptHeroDef(heroDef.hero)
        , keptPicker(heroDef.ui.heroScreen.pickerIcon)
        , keptRatingIcon(g_worldConst->hero.traitRatingIcon)
        , keptThresholds(g_worldConst->experience.experienceLevelTheshold)
    {
        std::vector<std::pair<std::string, std::string>> texts = ShippedEnglishStrings();
        for (const auto& text : std::vector<std::pair<std::string, std::string>>{{"LabelFormat", "{0}:"},
                                                                                 {"Played", "Played"},
                                                                                 {"Won", "Won"},
                                                                                 {"Win0", "Most wins"},
                                                                                 {"Win1", "Second most wins"},
                                                                                 {"Win2", "Third most wins"},
                                                                                 {"Experience", "Experience"},
                                                                                 {"ExperienceTitle", "Level"},
                                                                                 {"OfNeeded", "{0} of {1}"},
                                                                                 {"Base", "Base"},
                                                                                 {"FromLevel", "From level"},
                                                                                 {"FromItems", "From items"},
                                                                                 {"HardCap", "Hard cap"},
                                                                                 {"SoftCap", "Soft cap"},
                                                                                 {"Loss", "Lost to caps"},
                                                                                 {"SkinName", "Marsh skin"}})
            texts.push_back(text);
        card.strings.LoadTable(texts);
        card.def.labelFormat = StringId("LabelFormat");
        GameInfoCardHeroRendererDef& def = card.def.heroRendererDef;
        def.mostWinHeroText[0] = StringId("Win0");
        def.mostWinHeroText[1] = StringId("Win1");
        def.mostWinHeroText[2] = StringId("Win2");
        def.experienceKey = StringId("Experience");
        def.experienceLevelTitleText = StringId("ExperienceTitle");
        def.experienceValueFormat = StringId("OfNeeded");
        def.gamesPlayedLabel = StringId("Played");
        def.gamesWonLabel = StringId("Won");
        def.attributeBaseLabel = StringId("Base");
        def.attributeBonusFromLevelLabel = StringId("FromLevel");
        def.attributeBonusFromItemsAndBuffsLabel = StringId("FromItems");
        def.attributeHardCapLabel = StringId("HardCap");
        def.attributeSoftCapLabel = StringId("SoftCap");
        def.attributeLossFromCapsLabel = StringId("Loss");
        InfoCardColorTags::Tag(card.def);
        // Names of the test's own, so that the tests can count these icons whatever the shipped
        // hero uses.
        heroDef.ui.heroScreen.pickerIcon = BrushId("Picker");
        g_worldConst->hero.traitRatingIcon = BrushId("Rating");
    }

    // The shared world and constants as they were.
    ~GameInfoCardHeroRendererTest() override
    {
        // heroDef refers to the shared definition itself, so this undoes cleared strengths and a
        // changed attack type for the tests that follow.
        heroDef.hero = keptHeroDef;
        heroDef.ui.heroScreen.pickerIcon = keptPicker;
        g_worldConst->hero.traitRatingIcon = keptRatingIcon;
        g_worldConst->experience.experienceLevelTheshold = keptThresholds;
        SetExperience(0, 0.0f);
    }

    // Through the unit's saved form, the only way in to a level and points of one's choosing.
    void SetExperience(int32_t level, float points)
    {
        // Nine significant digits are enough to bring a float back exactly from text, so 35.7f
        // arrives as the same value and truncation is tested on the number meant.
        char text[64];
        std::snprintf(text, sizeof(text), "%.9g", static_cast<double>(points));
        const RoundTrip::ReadResult read =
            RoundTrip::Read(RoundTrip::Form::Text,
                            RoundTrip::Lines({std::string("experiencePoints ") + text, "level " + std::to_string(level),
                                              "unspentAbilityPoints 1", "unspentGlyphPoints 1"}),
                            hero->IUnit()->experience);
        EXPECT_TRUE(read.IsClean());
    }

    // Each queued text with the name of its colour ("?" for the title's own).
    CardLines Draw(const std::function<void(GameInfoCardHeroRenderer&)>& fill)
    {
        // Copies the fixture's fields into a fresh renderer on each run of the callback. A test
        // sets the fields it is about, calls Draw, and may then count icons in card.recording,
        // which keeps the card just drawn.
        card.Draw(
            [&](GameInfoCardRenderer& r) {
                GameInfoCardHeroRenderer cards(r);
                // drawnHero instead of hero, so a test can draw without a hero while hero stays
                // valid for the destructor.
                cards.hero = drawnHero;
                cards.skin = skin;
                cards.heroSummary = summary;
                cards.mostWinIndex = mostWinIndex;
                cards.attributeType = attributeType;
                cards.attributeQuery = query;
                fill(cards);
            },
            Rect(0, 0, 600, 1400));
        return InfoCardColorTags::Of(card.recording);
    }

    // The lines of one attack or strength block: the label, then the quick description.
    static CardLines TypeBlock(const HeroTypeData& type)
    {
        return {{std::string(type.nameString.GetText()) + ":", "Label"},
                {type.quickDescString.GetText(), "Description"}};
    }
    static const HeroTypeData& StrengthData(HeroStrengthType type)
    {
        return g_worldConst->hero.strengthTypeDatas[static_cast<int32_t>(type)];
    }
    // The shipped icon of the attribute the breakdowns show.
    static std::string StatIconName()
    {
        return g_worldConst->userInterface.unitStatDatas[static_cast<int32_t>(UnitAttributeType::AttackPower)]
            .icon.GetName();
    }
    static std::string Stat(UnitAttributeType type, float value)
    {
        return g_worldConst->userInterface.unitStatDatas[static_cast<int32_t>(type)].FormatValue(value);
    }

    static inline std::unique_ptr<InfoCardTestBed> bed;
    InfoCardTestBed& card = *bed;
    Entity* hero;
    IUnitDef& heroDef;
    Entity* drawnHero = hero;
    const UnitHeroDef keptHeroDef;
    const BrushId keptPicker;
    const BrushId keptRatingIcon;
    const FixedArray<float, ExperienceConstData::kExperienceLevelCount> keptThresholds;
    const UnitSkinGroupDef* skin = nullptr;
    QorHeroSummary summary;
    // -1 shows no remark; 0 to 2 choose one of the three texts.
    int32_t mostWinIndex = -1;
    UnitAttributeType attributeType = UnitAttributeType::Invalid;
    PerLevelUnitValueQuery query;
    OutputCapture output;
};
} // namespace

TEST_F(GameInfoCardHeroRendererTest, TheTitleShowsTheSkinsNameAndIconElseTheHerosNameAndPickerIcon)
{
    UnitSkinGroupDef marsh;
    marsh.ui.name = StringId("SkinName");
    marsh.ui.smallWideIcon = BrushId("SkinIcon");
    struct Case
    {
        const char* name;
        const UnitSkinGroupDef* skin;
        std::string title;
        const char* icon;
    };
    const Case cases[] = {
        {"no skin", nullptr, heroDef.ui.name.GetText(), "Picker"},
        {"a skin", &marsh, "Marsh skin", "SkinIcon"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        skin = each.skin;
        EXPECT_EQ(Draw([](GameInfoCardHeroRenderer& c) { c.AddHeroTitle(); }), (CardLines{{each.title, "?"}}));
        // Looks for both icons in both cases, so drawing the hero's icon beside the skin's would
        // fail as well.
        for (const char* icon : {"Picker", "SkinIcon"})
            EXPECT_EQ(card.recording.BrushesOf(icon).size(), std::string(icon) == each.icon ? 1u : 0u) << icon;
    }
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

// Every case shares the lines of the hero itself and differs only in what follows them, so front
// is built once and each case adds its tail.
TEST_F(GameInfoCardHeroRendererTest, GamesNeedTheSummarysHeroNameAndTheRemarkItsIndex)
{
    // One known strength replaces the shipped ones, which fixes the strength lines and leaves 2 as
    // its share of the rating icons.
    heroDef.hero.strengths.Clear();
    UnitHeroStrengthDef strength;
    strength.type = HeroStrengthType::Healer;
    strength.powerRating = 2;
    heroDef.hero.strengths.PushBack(strength);
    ASSERT_NE(heroDef.hero.attackType, HeroAttackType::Invalid);
    CardLines front = {{heroDef.ui.name.GetText(), "?"}, {heroDef.ui.shortDescription.GetText(), "Description"}};
    for (const CardLine& line :
         TypeBlock(g_worldConst->hero.attackTypeDatas[static_cast<int32_t>(heroDef.hero.attackType)]))
        front.push_back(line);
    for (const CardLine& line : TypeBlock(StrengthData(HeroStrengthType::Healer)))
        front.push_back(line);

    struct Case
    {
        const char* name;
        const char* heroName;
        int32_t mostWinIndex;
        CardLines tail;
        std::vector<std::string> asserts;
    };
    // The counts are 12 and 7 in all four cases, so the hero name alone decides whether they are
    // shown, and mostWinIndex works without a name. Index 2 picks the last remark; 3 is one past
    // it and gives a report instead of a line.
    const Case cases[] = {
        {"no summary, counts all the same", "", -1, {}, {}},
        {"a summary", "Hero", -1, {{"Played:", "Label"}, {"12", "Info"}, {"Won:", "Label"}, {"7", "Info"}}, {}},
        {"the third remark", "", 2, {{"Third most wins", "Positive"}}, {}},
        {"a remark outside the three",
         "",
         3,
         {},
         {"_renderer->GetDef()->_heroRendererDef._mostWinHeroText.IsIndexValid(_mostWinIndex)"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // A capture for each case, so that the report expected of the last one is not mixed with
        // the others.
        OutputCapture reports;
        summary.heroName.Clear();
        summary.heroName.Append(each.heroName);
        summary.gamesPlayed = 12;
        summary.gamesWon = 7;
        summary.heroKills = 30;
        mostWinIndex = each.mostWinIndex;
        CardLines expected = front;
        expected.insert(expected.end(), each.tail.begin(), each.tail.end());
        EXPECT_EQ(Draw([](GameInfoCardHeroRenderer& c) { c.Render(); }), expected);
        // The rating icon is drawn once per point: a damage rating of 3, say, with the strength's
        // 2 gives 5.
        EXPECT_EQ(card.recording.BrushesOf("Rating").size(), static_cast<size_t>(heroDef.hero.damageRating + 2));
        EXPECT_EQ(reports.Asserts(), each.asserts);
    }
}

// Puts the invalid entry between two valid ones to show that the list goes on after it instead of
// stopping there.
TEST_F(GameInfoCardHeroRendererTest, InvalidAttackAndStrengthEntriesAreReportedAndLeftOut)
{
    UnitHeroStrengthDef pusher;
    pusher.type = HeroStrengthType::Healer;
    pusher.powerRating = 1;
    // The type is left at its default, which the card has to take as Invalid. Its rating of 3
    // would be seen if it were drawn: 1 + 3 + 2 = 6 icons instead of 3.
    UnitHeroStrengthDef invalid;
    invalid.powerRating = 3;
    UnitHeroStrengthDef last;
    last.type = HeroStrengthType::Initiator;
    last.powerRating = 2;
    heroDef.hero.strengths.Clear();
    for (const UnitHeroStrengthDef& each : {pusher, invalid, last})
        heroDef.hero.strengths.PushBack(each);
    // Without an attack block the damage rating's icons go as well, which is why the count below
    // is only 1 + 2.
    heroDef.hero.attackType = HeroAttackType::Invalid;

    CardLines expected = {{heroDef.ui.name.GetText(), "?"}, {heroDef.ui.shortDescription.GetText(), "Description"}};
    for (const HeroStrengthType type : {HeroStrengthType::Healer, HeroStrengthType::Initiator})
        for (const CardLine& line : TypeBlock(StrengthData(type)))
            expected.push_back(line);
    EXPECT_EQ(Draw([](GameInfoCardHeroRenderer& c) { c.Render(); }), expected);
    EXPECT_EQ(card.recording.BrushesOf("Rating").size(), 3u) << "the two valid strengths' ratings only";
    // The order of the reports shows that the attack type is looked at before the strengths.
    EXPECT_EQ(output.Asserts(), (std::vector<std::string>{"heroDef._attackType != HeroAttackType::Invalid",
                                                          "strengthDef._type != HeroStrengthType::Invalid"}));

    // Without a hero: the report, and no card.
    output.Clear();
    drawnHero = nullptr;
    // Render still returns the renderer when it has no hero, so the chained call runs too and adds
    // the second report.
    EXPECT_EQ(Draw([](GameInfoCardHeroRenderer& c) { c.Render().RenderExperience(); }), CardLines{});
    EXPECT_EQ(output.Asserts(), (std::vector<std::string>{"_hero != NULL", "_hero != NULL"}));
}

// Shows progress within the level: points minus the threshold below, out of the distance between
// the two thresholds, with 0 as the lower end at level 0.
TEST_F(GameInfoCardHeroRendererTest, ExperienceIsCountedFromTheLevelsThresholdTruncated)
{
    auto& thresholds = g_worldConst->experience.experienceLevelTheshold;
    thresholds[0] = 100.0f;
    // The half makes the order of truncating and subtracting visible in the third case: 251 - 250
    // = 1 of 420 - 250 = 170, where subtracting first would give 0 of 169.
    thresholds[1] = 250.5f;
    thresholds[2] = 420.0f;
    const auto value = [](int32_t into, int32_t needed) {
        return CardLine(std::to_string(into) + " of " + std::to_string(needed), "Info");
    };
    struct Case
    {
        const char* name;
        int32_t level;
        float points;
        CardLine value;
    };
    // Read after the three writes above, so the expectation holds for whatever thresholds are in
    // force at the top.
    const int32_t top = static_cast<int32_t>(thresholds[UnitExperience::kMaxLevel]);
    const int32_t belowTop = static_cast<int32_t>(thresholds[UnitExperience::kMaxLevel - 1]);
    // The first case gives "35 of 100" and the second 200 - 100 = 100 of 250 - 100 = 150. At the
    // top level the card still counts, here 5 points from the threshold below, and has no special
    // text.
    const Case cases[] = {
        {"35.7 of the first 100", 0, 35.7f, value(35, 100)},
        {"the second level, truncated each", 1, 200.9f, value(200 - 100, 250 - 100)},
        {"the third level", 2, 251.0f, value(251 - 250, 420 - 250)},
        {"the top level", UnitExperience::kMaxLevel, static_cast<float>(belowTop) + 5.0f, value(5, top - belowTop)},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        SetExperience(each.level, each.points);
        EXPECT_EQ(Draw([](GameInfoCardHeroRenderer& c) { c.RenderExperience(); }),
                  (CardLines{{"Level", "?"}, {"Experience:", "Label"}, each.value}));
    }
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

// The items' share is what is left of the final value after base and level: with 50 + 12 = 62 held
// to 55, it is -7, although no item or buff was added. So a cap that bites shows twice, as a
// negative bonus and as the loss.
TEST_F(GameInfoCardHeroRendererTest, TheBreakdownShowsBonusesAboveTheThresholdAndCapsOnlyWhenThereAreAny)
{
    attributeType = UnitAttributeType::AttackPower;
    const UnitStatData& stat = g_worldConst->userInterface.unitStatDatas[static_cast<int32_t>(attributeType)];
    const CardLines head = {{stat.nameString.GetText(), "?"}, {stat.descString.GetText(), "Description"}};
    const auto line = [](const char* label, float amount, const char* color = "Info") {
        return CardLines{{std::string(label) + ":", "Label"}, {Stat(UnitAttributeType::AttackPower, amount), color}};
    };
    const auto join = [](std::initializer_list<CardLines> parts) {
        CardLines all;
        for (const CardLines& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // perLevel counts three times at level 2: 4 becomes 12. A bonus of 0.00005 is left out as too
    // small while a negative one such as -3 is shown, so the threshold applies to its size, not
    // its sign.
    struct Case
    {
        const char* name;
        float perLevel;
        float buffs;
        float hardCap;
        float softCapFrom;
        CardLines tail;
    };
    // Base 50 at level 2 (a third level term) throughout; a cap of 0 means none.
    const Case cases[] = {
        {"no bonus at all", 0.0f, 0.0f, 0.0f, 0.0f, {}},
        {"a level bonus under the threshold", 0.00005f / 3.0f, 0.0f, 0.0f, 0.0f, {}},
        {"level and item bonuses", 4.0f, 8.0f, 0.0f, 0.0f, join({line("From level", 12.0f), line("From items", 8.0f)})},
        {"a hard cap that takes 7", 4.0f, 0.0f, 55.0f, 0.0f,
         join({line("From level", 12.0f), line("From items", -7.0f), line("Hard cap", 55.0f),
               line("Lost to caps", 7.0f, "Negative")})},
        {"a hard cap that takes nothing", 4.0f, 0.0f, 100.0f, 0.0f,
         join({line("From level", 12.0f), line("Hard cap", 100.0f)})},
        {"a soft cap from 56 at half", 4.0f, 0.0f, 0.0f, 56.0f,
         join({line("From level", 12.0f), line("From items", -3.0f), line("Soft cap", 56.0f),
               line("Lost to caps", 3.0f, "Negative")})},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // A new query for each case, so no cap or buff of the case before stays in it.
        query = PerLevelUnitValueQuery();
        query.baseValue = 50.0f;
        query.level = 2;
        query.perLevelValue = each.perLevel;
        query.AddDynamicBuffValue(each.buffs);
        // Caps are set only when a case has one; the cap line appears for a cap that is set, even
        // one of 100 that takes nothing from 62.
        if (each.hardCap > 0.0f)
            query.SetMaxValueHardCap(each.hardCap);
        // Above 56 half of the value is lost: 62 - 56 = 6, of which 3 remain, giving 59 and a loss
        // of 3. The limits at 1000 and -1000 are far from these values and take no part.
        if (each.softCapFrom > 0.0f)
            query.SetSoftCaps(1000.0f, 0.5f, 1000.0f, each.softCapFrom, 0.5f, -1000.0f, 0.0f);
        EXPECT_EQ(Draw([](GameInfoCardHeroRenderer& c) { c.RenderAttributeBreakdown(); }),
                  join({head, line("Base", 50.0f), each.tail}));
        EXPECT_EQ(card.recording.BrushesOf(StatIconName().c_str()).size(), 1u) << "the attribute's icon in the title";
    }
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];

    // Comes after the check for no reports, as this draw must report. With no type there is no
    // stat to show, so the card stays empty.
    attributeType = UnitAttributeType::Invalid;
    EXPECT_EQ(Draw([](GameInfoCardHeroRenderer& c) { c.RenderAttributeBreakdown(); }), CardLines{});
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"_attributeType != UnitAttributeType::Invalid"});
}

// Reads two remarks into an array of three and expects it to be left untouched rather than filled
// in part.
TEST_F(GameInfoCardHeroRendererTest, TheRemarksAreReadOnlyAsExactlyThree)
{
    GameInfoCardHeroRendererDef def;
    // Gives the first remark a value before the read, so an overwritten entry can be told from a
    // kept one.
    def.mostWinHeroText[0] = StringId("Win0");
    const RoundTrip::ReadResult read =
        RoundTrip::Read(RoundTrip::Form::Text,
                        RoundTrip::Lines({"mostWinHeroTextCount 2", "mostWinHeroText \"Win1\"",
                                          "mostWinHeroText \"Win2\"", "experienceLevelIcon \"Icon\""}),
                        def);
    EXPECT_FALSE(read.errors.empty()) << "two remarks are refused";
    EXPECT_STREQ(def.mostWinHeroText[0].GetId(), "Win0") << "the remarks read before stay";
    // Storing the two remarks in order would have put "Win2" here.
    EXPECT_STREQ(def.mostWinHeroText[1].GetId(), "");
}
