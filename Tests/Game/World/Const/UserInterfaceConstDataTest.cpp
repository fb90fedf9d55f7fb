// The "userInterface" section of the world constants: the shipped file reads without a report and
// writes back the same labels in the same order, in text and in binary; and the HUD's time text.
#include "Game/World/Const/UserInterfaceConstData.h"

#include "Core/Render/Brush/BrushAnimationSystem.h"
#include "Core/Render/Brush/BrushSystem.h"
#include "Core/Render/Texture/Texture.h"
#include "Game/Entity/Unit/PerLevelUnitValueQuery.h"
#include "Game/Render/MainViewOverlays.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeTextureSystem.h"
#include "Support/FenWorldPackage.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/TestPaths.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace
{
// The shipped file's body, after its data-file header.
std::string ShippedBody()
{
    // The header is searched for with its CRLF line end, so the file's line ends must arrive
    // unchanged.
    const std::string text = ReadWholeFile(std::string(TestPaths::DataDir()) + "/WorldConst/userInterface.worldConst");
    const std::string header = "versionNumber 0\r\n";
    const size_t at = text.find(header);
    // The search gives the start of the header, so its length is added to reach the body. A file
    // without the header gives an empty string, which the first test stops on before it reads
    // anything.
    return at == std::string::npos ? std::string() : text.substr(at + header.size());
}
} // namespace

TEST(UserInterfaceConstDataTest, TheShippedSectionReadsCleanAndWritesBackItsLabelsInBothForms)
{
    const std::string body = ShippedBody();
    ASSERT_FALSE(body.empty());
    UserInterfaceConstData shipped;
    const RoundTrip::ReadResult read = RoundTrip::Read(RoundTrip::Form::Text, body, shipped);
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(read.errors.empty()) << read.errors.front();
    EXPECT_TRUE(read.asserts.empty());
    EXPECT_TRUE(read.consumedAll);
    const WorldClientAlertData& quest =
        shipped.alertDatas[static_cast<int32_t>(WorldClientAlertType::QuestObjectivePosition)];
    EXPECT_TRUE(quest.isVisibleOnMiniMap && quest.hasScalingAnimation);
    EXPECT_GT(quest.duration, 0.0f);
    EXPECT_GT(shipped.alertFocusResetTime, 0.0f);
    // The records of relation colours, outlines, statistics and name tables read at their places.
    EXPECT_EQ(Color::ToArgb32(shipped.underCursorUnitColors.noTeamUnit), 0xFFFFFF80u);
    // The colour compares as ARGB with alpha in the top byte: 0xFFFFF0A0 is opaque, with red FF,
    // green F0 and blue A0.
    EXPECT_EQ(
        Color::ToArgb32(shipped.resourceBarColorDatas[static_cast<int32_t>(AbilityResourceType::Energy)].laggedColor),
        0xFFFFF0A0u);
    EXPECT_GT(shipped.meshOutlineForPickUpUnits.maxWidth, shipped.meshOutlineForPickUpUnits.minWidth);
    EXPECT_EQ(shipped.unitStatDatas[static_cast<int32_t>(UnitAttributeType::DerivedAttacksPerSecond)].valueFloatFormat,
              FloatFormat::RoundTwoDecimal);
    EXPECT_STREQ(shipped.floatingTextDatas[static_cast<int32_t>(MainViewFloatingTextType::Miss)].stringFormat.GetId(),
                 "FloatingText_Miss");
    EXPECT_EQ(shipped.pingRenderDefs[static_cast<int32_t>(WorldPingType::Danger)].onEnemyUnit.mainView.Count(), 3);

    // Every statistic names its own texts, each in the shipped table with a text of its own: the
    // cards show the name over the description and write the value in its format.
    std::map<std::string, std::string> english;
    // Collected into a map so that each id below is found by name; if the table held an id twice,
    // the later text would win.
    for (const auto& [id, text] : ShippedEnglishStrings())
        english[id] = text;
    for (int32_t i = 0; i < kUnitAttributeTypeCount; ++i)
    {
        const UnitStatData& stat = shipped.unitStatDatas[i];
        for (const StringId* text : {&stat.nameString, &stat.descString, &stat.valueFormat})
        {
            const auto found = english.find(text->GetId());
            EXPECT_TRUE(found != english.end() && !found->second.empty())
                << i << " has no shipped text \"" << text->GetId() << "\"";
        }
    }

    const std::string written = RoundTrip::Write(RoundTrip::Form::Text, shipped);
    // Against the shipped body only the labels and their order are compared. The values are
    // covered below, where the data read back must give exactly this text again.
    EXPECT_EQ(TopLevelLabels(written), TopLevelLabels(body));
    for (RoundTrip::Form form : {RoundTrip::Form::TextFloatBits, RoundTrip::Form::Binary})
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        UserInterfaceConstData again;
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, shipped), again);
        EXPECT_TRUE(result.errors.empty() && result.asserts.empty());
        EXPECT_TRUE(result.consumedAll);
        // Plain text is the common measure for both forms: whichever archive the data went
        // through, it must print the same as the data that was read from the shipped file.
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, again), written);
    }
}

// The hero overlay is centred on the hero's overlay point, over its head: every part of each
// shipped set lies a little above that point, whatever the size of the screen.
TEST(UserInterfaceConstDataTest, EveryShippedHeroOverlayPartStandsJustOverTheHerosOverlayPoint)
{
    constexpr int32_t kReachAbove = 80;
    constexpr int32_t kReachAside = 100;
    UserInterfaceConstData shipped;
    ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, ShippedBody(), shipped).errors.empty());
    // With the two reaches above, each part has to lie between 220 and 420 across and between 160
    // and 240 down.
    const Point point(320, 240);
    for (int32_t set = 0; set < MainViewHeroOverlayDef::kSpecificOverlayDataCount; ++set)
    {
        const MainViewHeroOverlayData& data = shipped.mainViewHeroOverlay.specificOverlayDatas[set];
        // The layouts are relative, so each set is resolved inside an area of its own reference
        // size centred on the point. Sets may differ in that size, hence the area is made anew for
        // each.
        const Rect area = MainViewOverlays::CentredArea(point, data.referenceAreaSize.x, data.referenceAreaSize.y);
        std::vector<const WindowLayout*> parts = {
            &data.playerNameLayout, &data.underlayOutlineLayout, &data.underlayLayout,      &data.healthBarLayout,
            &data.captureBarLayout, &data.levelTextLayout,       &data.targetHeroIconLayout};
        // The number of resource bars is the set's own, so their layouts are added one by one to
        // the parts that each set has.
        for (int32_t bar = 0; bar < data.abilityResourceBarLayouts.Count(); ++bar)
            parts.push_back(&data.abilityResourceBarLayouts[bar]);
        for (size_t i = 0; i < parts.size(); ++i)
        {
            const Rect rect = parts[i]->CalculateArea(area, 1.0f);
            // Screen y grows downwards, so a bottom at or below the value of point.y means that
            // the part ends at the point or above it.
            EXPECT_LE(rect.bottom, point.y) << "set " << set << ", part " << i;
            EXPECT_GE(rect.top, point.y - kReachAbove) << "set " << set << ", part " << i;
            EXPECT_GE(rect.left, point.x - kReachAside) << "set " << set << ", part " << i;
            EXPECT_LE(rect.right, point.x + kReachAside) << "set " << set << ", part " << i;
        }
    }
}

TEST(UserInterfaceConstDataTest, TimesTakeTheMinuteTheShortOrTheWholeSecondForm)
{
    struct Case
    {
        float seconds;
        float scale;
        const char* text;
    };
    const float infinity = std::numeric_limits<float>::infinity();
    // Minutes are padded to two places with a space, so 65 s gives " 1:05". Hours stay inside the
    // minutes: 3725 s is 62 x 60 + 5 and gives "62:05". The two cases up to one second show one
    // decimal. The scale multiplies the seconds first, so 32.5 x 2 reads like 65. For 48 h 30 s
    // one day goes and 172830 - 86400 = 86430 is written as seconds.
    const Case cases[] = {
        {65.0f, 1.0f, " 1:05"},
        {30.0f, 1.0f, "30"},
        {0.5f, 1.0f, "0.5"},
        {1.0f, 1.0f, "1.0"},
        {3725.0f, 1.0f, "62:05"},
        // Whole days go: 25 h 1 min 5 s shows as 1 h 1 min 5 s.
        {25.0f * 3600.0f + 65.0f, 1.0f, "61:05"},
        // 48 h is two days but keeps 24 h, as every time above a day keeps up to 24.
        {48.0f * 3600.0f + 30.0f, 1.0f, "86430"},
        {25.0f * 3600.0f, 1.0f, ""},
        {0.0f, 1.0f, ""},
        {-5.0f, 1.0f, ""},
        {infinity, 1.0f, ""},
        {-infinity, 1.0f, ""},
        {std::numeric_limits<float>::quiet_NaN(), 1.0f, ""},
        {32.5f, 2.0f, " 1:05"},
        {65.0f, infinity, ""},
    };
    for (const Case& each : cases)
        EXPECT_STREQ(UserInterfaceConstData::FormatTime(each.seconds, each.scale).GetBuffer(), each.text)
            << each.seconds << " x " << each.scale;

    // The largest times end at once, in at most a day's worth of minutes.
    for (const float huge : {1e30f, std::numeric_limits<float>::max()})
    {
        // Days cannot be taken off one at a time here: at 1e30 a float does not change when 86400
        // is subtracted, so such a loop would not end.
        const FixedString<256> text = UserInterfaceConstData::FormatTime(huge, 1.0f);
        // The length shows that the days were taken off, since 1e30 seconds turned into minutes
        // would need about thirty digits.
        EXPECT_LE(std::strlen(text.GetBuffer()), 5u + 3u) << text.GetBuffer();
    }
}

TEST(UserInterfaceConstDataTest, AListOfAWrongCountIsReportedAndNotRead)
{
    const int32_t alert = static_cast<int32_t>(WorldPingType::Alert);
    struct Case
    {
        // Used twice: to find the count's line in the shipped text and to begin the expected
        // report.
        const char* countLabel;
        // Must agree with the shipped file, because the line is searched for with this number in
        // it; when the file's count changes, the search fails and the test stops there.
        int32_t shippedCount;
        std::vector<int32_t> wrongCounts;
        // The limit the report names: the exact count, or the most allowed.
        int32_t limit;
        // Chooses the wording of the report and how many entries are examined afterwards.
        bool isExact;
        // Whether the list kept what it held before the read.
        std::function<bool(const UserInterfaceConstData&, int32_t)> keptDefault;
    };
    const int32_t rarities = UserInterfaceConstData::kGoodRarityCount;
    // A list with an exact count is tried with too few and too many entries. A list with a maximum
    // is tried only above it, since a smaller count is allowed there.
    const Case cases[] = {
        {"playerIconWarningLevelOverlayCount",
         UserInterfaceConstData::kWarningLevelCount,
         {2, 4, 0},
         UserInterfaceConstData::kWarningLevelCount,
         true,
         [](const UserInterfaceConstData& read, int32_t i) { return *read.warningLevelOverlays[i].GetName() == 0; }},
        {"goodRarityCount",
         rarities,
         {7, 9, 0},
         rarities,
         true,
         [](const UserInterfaceConstData& read, int32_t i) { return *read.goodRarityStrings[i].GetId() == 0; }},
        {"goodRarityColorCount",
         rarities,
         {7, 9, 0},
         rarities,
         true,
         [](const UserInterfaceConstData& read, int32_t i) {
             // Opaque white is what an entry holds before the read. The index stays below the
             // table's count, so this looks at the stored entry and not at the answer for a rarity
             // outside the table.
             return Color::ToArgb32(read.GetGoodRarityColor(i)) == 0xFFFFFFFFu;
         }},
        {"goodRarityDropShadowColorCount",
         rarities,
         {7, 9, 0},
         rarities,
         true,
         [](const UserInterfaceConstData& read, int32_t i) {
             return Color::ToArgb32(read.GetGoodRarityDropShadowColor(i)) == 0xFFFFFFFFu;
         }},
        {"specificOverlayDataCount",
         MainViewHeroOverlayDef::kSpecificOverlayDataCount,
         {4, 2},
         3,
         true,
         [](const UserInterfaceConstData& read, int32_t i) {
             // A zero reference size is the untouched state, so one field is enough to show that
             // this set was not read.
             return read.mainViewHeroOverlay.specificOverlayDatas[i].referenceAreaSize == Point();
         }},
        {"abilityResourceBarLayoutCount",
         2,
         {3},
         MainViewHeroOverlayData::kMaxAbilityResourceBarCount,
         false,
         [](const UserInterfaceConstData& read, int32_t) {
             // The index is not needed: a list with a maximum starts with no entries, so it must
             // simply still be empty.
             return read.mainViewHeroOverlay.specificOverlayDatas[2].abilityResourceBarLayouts.Count() == 0;
         }},
        {"renderDataCount",
         2,
         {5},
         PingMainViewRenderData::kMaxLayerCount,
         false,
         [alert](const UserInterfaceConstData& read, int32_t) {
             // The ping's number is captured because the function's type has room only for the
             // data and an entry index.
             return read.pingRenderDefs[alert].atPosition.mainView.Count() == 0;
         }},
    };
    for (const Case& each : cases)
    {
        for (int32_t count : each.wrongCounts)
        {
            SCOPED_TRACE(testing::Message() << each.countLabel << " " << count);
            std::string body = ShippedBody();
            const std::string label = each.countLabel;
            // The line end is part of the search, so that a count of 2 does not match the
            // beginning of 20.
            const std::string shipped = label + " " + std::to_string(each.shippedCount) + "\r\n";
            const size_t at = body.find(shipped);
            // Has to stop the test: replace() throws when it is given a position past the end of
            // the string.
            ASSERT_NE(at, std::string::npos);
            // Changes the first place where the line occurs and leaves any later one as shipped.
            body.replace(at, shipped.size(), label + " " + std::to_string(count) + "\r\n");
            UserInterfaceConstData read;
            const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, body, read);
            // For goodRarityCount with 7 in place of 8 this gives "goodRarityCount does not have
            // correct count. 7 specified but 8 required."
            const std::string report = each.isExact
                                           ? label + " does not have correct count. " + std::to_string(count) +
                                                 " specified but " + std::to_string(each.limit) + " required."
                                           : label + " exceeds the maximum allowed. " + std::to_string(count) +
                                                 " requested but only " + std::to_string(each.limit) + " allowed.";
            ASSERT_FALSE(result.errors.empty());
            // The report is looked for inside the first error, which may carry more text around
            // it. Later errors are not examined.
            EXPECT_NE(result.errors.front().find(report), std::string::npos) << result.errors.front();
            // A list with an exact count is checked entry by entry up to that count; for the
            // others a single call looks at the whole list.
            for (int32_t i = 0; i < (each.isExact ? each.limit : 1); ++i)
                EXPECT_TRUE(each.keptDefault(read, i)) << i;
        }
    }
}

TEST(UserInterfaceConstDataTest, ARarityOutsideTheTableTakesOpaqueWhite)
{
    UserInterfaceConstData shipped;
    ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, ShippedBody(), shipped).errors.empty());
    // 7 is the last rarity and 0 the first. Neither expected colour is white, so an entry of the
    // table cannot be mistaken for the answer given outside it.
    EXPECT_EQ(Color::ToArgb32(shipped.GetGoodRarityColor(7)), 0xFFFFD84Au);
    EXPECT_EQ(Color::ToArgb32(shipped.GetGoodRarityDropShadowColor(0)), 0xFF2A2A2Au);
    // One below the table, one past its last entry, and one far beyond.
    for (int32_t rarity : {-1, 8, 1000})
    {
        EXPECT_EQ(Color::ToArgb32(shipped.GetGoodRarityColor(rarity)), 0xFFFFFFFFu) << rarity;
        EXPECT_EQ(Color::ToArgb32(shipped.GetGoodRarityDropShadowColor(rarity)), 0xFFFFFFFFu) << rarity;
    }
}

TEST(UserInterfaceConstDataTest, AUnitStatisticWritesItsCappedValueIntoItsValueText)
{
    // Built first and so destroyed last: the string system made after it goes away while the pools
    // are still there.
    PoolRegistryScope pools;
    ScopedStringSystem strings;
    // The value's text takes the place of {0}.
    strings.LoadTable({{"Stat_Armor", "Armor: {0}"}});
    UserInterfaceConstData data;
    UnitStatData& armor = data.unitStatDatas[static_cast<int32_t>(UnitAttributeType::PhysicalArmor)];
    armor.valueFormat.SetId("Stat_Armor");
    armor.valueFloatFormat = FloatFormat::RoundOneDecimal;
    PerLevelUnitValueQuery query;
    UnitFloatModifiers modifiers;
    // The modifiers are set to zero one by one, so that they add nothing to the value worked out
    // below.
    for (int32_t i = 0; i < kUnitFloatModifierTypeCount; ++i)
        modifiers[i] = 0.0f;
    // 30 plus twice 2.5 is 35, which is above the cap of 33.3 set next, so the text has to show
    // the cap, with one decimal.
    query.SetFromUnitValues(30.0f, 2.5f, 2, modifiers, -1, -1);
    query.SetMaxValueHardCap(33.3f);

    OutputCapture capture;
    EXPECT_STREQ(data.FormatUnitStat(UnitAttributeType::PhysicalArmor, query), "Armor: 33.3");
    EXPECT_STREQ(data.FormatUnitStat(UnitAttributeType::Invalid, query), "");
    // Checked between the two calls to tell them apart: Invalid gives an empty text without a
    // report, while the number one past the last statistic gives an empty text and an assert.
    EXPECT_TRUE(capture.IsClean());
    EXPECT_STREQ(data.FormatUnitStat(static_cast<UnitAttributeType>(kUnitAttributeTypeCount), query), "");
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"IsIndexValid(i)"});
}

TEST(UserInterfaceConstDataTest, APingTakesTheVariantOfItsKindPlaceAndSide)
{
    UserInterfaceConstData shipped;
    ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, ShippedBody(), shipped).IsClean());
    OutputCapture capture;
    for (int32_t kind = 0; kind < kWorldPingTypeCount; ++kind)
    {
        SCOPED_TRACE(kind);
        const PingRenderDef& def = shipped.pingRenderDefs[kind];
        const WorldPingType type = static_cast<WorldPingType>(kind);
        // Addresses are compared, because two variants may hold equal data. A ping on the ground
        // takes the same variant for either side, so the last argument makes no difference here.
        EXPECT_EQ(&shipped.GetPingRenderDef(type, false, true), &def.atPosition);
        EXPECT_EQ(&shipped.GetPingRenderDef(type, false, false), &def.atPosition);
        // A kind without unit variants answers with its ground variant, for friend and enemy
        // alike.
        EXPECT_EQ(&shipped.GetPingRenderDef(type, true, true), def.hasUnitDefs ? &def.onFriendlyUnit : &def.atPosition);
        EXPECT_EQ(&shipped.GetPingRenderDef(type, true, false), def.hasUnitDefs ? &def.onEnemyUnit : &def.atPosition);
    }
    // Has to come before the kinds outside the table are asked for, as those do report.
    EXPECT_TRUE(capture.IsClean());
    // The shipped kinds use both: some their own variants on units, some the ground's everywhere.
    EXPECT_TRUE(shipped.pingRenderDefs[static_cast<int32_t>(WorldPingType::Alert)].hasUnitDefs);
    EXPECT_FALSE(shipped.pingRenderDefs[static_cast<int32_t>(WorldPingType::Retreat)].hasUnitDefs);
    // A kind outside the table is reported and answered from record 0, where the unit and the side
    // then choose the variant as usual.
    for (WorldPingType outside : {WorldPingType::Invalid, static_cast<WorldPingType>(kWorldPingTypeCount)})
        EXPECT_EQ(&shipped.GetPingRenderDef(outside, true, true), &shipped.pingRenderDefs[0].onFriendlyUnit);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"IsIndexValid(i)", "IsIndexValid(i)"}));
}

TEST(UserInterfaceConstDataTest, TheBackdropFitsTheBarsAUnitShows)
{
    UnitStatusBackdropData backdrop;
    backdrop.healthSize = Point(40, 6);
    backdrop.healthAndOneResourceSize = Point(40, 11);
    backdrop.lifeTimeOnlySize = Point(40, 4);
    struct Case
    {
        const char* name;
        int32_t resourceCount;
        bool hasHealth;
        bool hasLifetime;
        Point size;
        std::vector<std::string> asserts;
    };
    // Health decides first: with it, one resource takes the taller size, and a lifetime changes
    // nothing. Two resources have no size of their own, so they are reported and take that of
    // health alone. A lifetime counts only without health. With neither, the resource does not
    // help: the call reports and gives a zero size.
    const Case cases[] = {
        {"health and one resource", 1, true, false, Point(40, 11), {}},
        {"health alone", 0, true, true, Point(40, 6), {}},
        {"health and two resources", 2, true, false, Point(40, 6), {"abilityResourceCount == 0"}},
        {"a lifetime alone", 0, false, true, Point(40, 4), {}},
        {"nothing at all", 1, false, false, Point(), {"false"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Made anew for each case, so the asserts of one do not show up in the next.
        OutputCapture capture;
        EXPECT_EQ(
            UserInterfaceConstData::GetBackdropSize(backdrop, each.resourceCount, each.hasHealth, each.hasLifetime),
            each.size);
        EXPECT_EQ(capture.Asserts(), each.asserts);
    }
}

TEST(UserInterfaceConstDataTest, PingDecalsLoadForTheVariantsShownInTheMainViewAndAllAreGivenBack)
{
    PoolRegistryScope pools;
    ScopedDataFolder data;
    // Three letters are content enough, since the test looks at whether the texture is held and
    // never at its picture.
    data.Write("Texture/ring.tga", "tga");
    FakeTextureSystem textures;
    UserInterfaceConstData constants;
    PingRenderDef& alert = constants.pingRenderDefs[static_cast<int32_t>(WorldPingType::Alert)];
    PingRenderDef& retreat = constants.pingRenderDefs[static_cast<int32_t>(WorldPingType::Retreat)];
    for (PingDef* variant :
         {&alert.atPosition, &alert.onFriendlyUnit, &alert.onEnemyUnit, &retreat.atPosition, &retreat.onEnemyUnit})
    {
        // All five variants name the same texture, so its reference count tells how many of them
        // were loaded.
        std::strcpy(variant->mainView.PushBack().decalTexture, "ring");
        variant->isVisibleInMainView = true;
    }
    // Hidden in the main view, or a variant the kind does not use: nothing to load.
    alert.onFriendlyUnit.isVisibleInMainView = false;
    // Set on this kind only. The other keeps the default, under which its unit variants are used,
    // as the enemy variant's decal shows below.
    retreat.hasUnitDefs = false;
    // A layer without a texture name loads nothing either.
    alert.atPosition.mainView.PushBack();

    OutputCapture capture;
    constants.LoadResources();
    EXPECT_TRUE(alert.atPosition.mainView[0].loadedDecalTexture.IsHeld());
    EXPECT_FALSE(alert.atPosition.mainView[1].loadedDecalTexture.IsHeld());
    EXPECT_FALSE(alert.onFriendlyUnit.mainView[0].loadedDecalTexture.IsHeld());
    EXPECT_TRUE(alert.onEnemyUnit.mainView[0].loadedDecalTexture.IsHeld());
    EXPECT_TRUE(retreat.atPosition.mainView[0].loadedDecalTexture.IsHeld());
    EXPECT_FALSE(retreat.onEnemyUnit.mainView[0].loadedDecalTexture.IsHeld());
    Texture* ring = alert.atPosition.mainView[0].loadedDecalTexture.Get();
    // Five variants name the texture; the hidden one and the unused one drop out, which leaves the
    // two of the alert and one of the retreat.
    EXPECT_EQ(ring->RefCount(), 3);
    EXPECT_TRUE(capture.IsClean());

    // A copy is data only: releasing it gives nothing back.
    UserInterfaceConstData copy = constants;
    // The copy takes the layer but not the hold on its texture, so the same reference cannot be
    // given back by two owners.
    EXPECT_FALSE(copy.pingRenderDefs[0].atPosition.mainView[0].loadedDecalTexture.IsHeld());
    copy.ReleaseResources();
    EXPECT_EQ(ring->RefCount(), 3);

    // Loading twice is reported and keeps the one reference.
    constants.LoadResources();
    EXPECT_EQ(ring->RefCount(), 3);
    // One assert for each of the three decals already held. The count above stays at 3, so a
    // single release is still enough.
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>(3, "_decalTexture == NULL"));

    constants.ReleaseResources();
    // The pointer is read after the last reference has gone, which relies on the texture object
    // staying in place at a count of zero.
    EXPECT_EQ(ring->RefCount(), 0);
    for (PingDef* variant : {&alert.atPosition, &alert.onEnemyUnit, &retreat.atPosition})
        EXPECT_FALSE(variant->mainView[0].loadedDecalTexture.IsHeld());
}

// The brushes, brush animations and textures the shipped section names are shipped: the bars, the
// hero overlay, the minimap, the pings, the store and the voice icons all find theirs.
TEST(UserInterfaceConstDataTest, EveryBrushAnimationAndTextureTheShippedSectionNamesIsShipped)
{
    PoolRegistryScope pools;
    ScopedDataFolder data;
    // The test needs the shipped data and not the scope's own folder, so the provider is taken
    // down and a new one is set up on the shipped directory before anything is loaded.
    data.GetDataSystem().TeardownProvider();
    data.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    FakeTextureSystem textures;
    BrushSystem brushes;
    BrushAnimationSystem animations;
    // The ids are asked for their brush or animation without being handed a system, so both
    // globals must be in place before the first lookup.
    const ScopedGlobal<BrushSystem> brushSystemGlobal(g_brushSystem, &brushes);
    const ScopedGlobal<BrushAnimationSystem> brushAnimationSystemGlobal(g_brushAnimationSystem, &animations);
    // Begins before the two setups, so a report made while the brushes or animations load counts
    // in the check at the end.
    OutputCapture capture;
    brushes.Setup();
    animations.Setup();
    UserInterfaceConstData shipped;
    ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, ShippedBody(), shipped).IsClean());

    UnitStatusBarsData& bars = shipped.mainViewNonHeroCompositeStatus;
    // These calls give no result to check. A brush or texture that is not found has to show as a
    // report, which the check of the capture at the end picks up.
    for (const CompositeBarRenderData* bar : {&bars.healthBarRenderData, &bars.lifetimeBarRenderData,
                                              &bars.captureBarRenderData, &bars.progressBarRenderData})
        bar->LoadBrushTextures();
    for (int32_t i = 0; i < kAbilityResourceTypeCount; ++i)
        bars.resourceBarRenderDatas[i].LoadBrushTextures();
    for (int32_t i = 0; i < kUnitHealthBarTypeCount; ++i)
    {
        bars.backdropDatas[i].underlay.LoadBrushTextures();
        // The outline differs by team, so each pair of bar type and team is loaded.
        for (int32_t team = 0; team < kUnitTeamTypeCount; ++team)
            bars.backdropDatas[i].outlineUnderlays[team].LoadBrushTextures();
    }
    const MainViewHeroOverlayDef& hero = shipped.mainViewHeroOverlay;
    for (const BrushId* brush :
         {&hero.barRemainingBrush, &hero.laggedBarBrush, &hero.lostBarBrush, &hero.targetHeroIcon})
        EXPECT_NE(brush->GetBrush(), nullptr) << brush->GetName();
    for (int32_t i = 0; i < MainViewHeroOverlayDef::kSpecificOverlayDataCount; ++i)
    {
        // Goes through all four pairs of allied and active player, so whichever brush the set
        // selects for a pair has to be found.
        for (const bool isAllied : {false, true})
        {
            for (const bool isActivePlayer : {false, true})
            {
                EXPECT_NE(hero.specificOverlayDatas[i].GetUnderlayBrush(isAllied, isActivePlayer), nullptr);
                EXPECT_NE(hero.specificOverlayDatas[i].GetUnderlayOutlineBrush(isAllied, isActivePlayer), nullptr);
            }
        }
    }
    for (int32_t level = 0; level < UserInterfaceConstData::kWarningLevelCount; ++level)
        EXPECT_NE(shipped.GetWarningLevelOverlay(level), nullptr) << level;
    for (int32_t i = 0; i < kUnitAttributeTypeCount; ++i)
        EXPECT_NE(shipped.unitStatDatas[i].icon.GetBrush(), nullptr) << i;
    for (const BrushId* brush : {&shipped.abilityLevelPipBarRenderData.underlay,
                                 &shipped.abilityLevelPipBarRenderData.pipUnderlay,
                                 &shipped.abilityLevelPipBarRenderData.pipIcon,
                                 &shipped.activeHeroMiniMapPortraitUnderlay,
                                 &shipped.friendlyHeroMiniMapPortraitUnderlay,
                                 &shipped.enemyHeroMiniMapPortraitUnderlay,
                                 &shipped.neutralHeroMiniMapPortraitUnderlay,
                                 &shipped.friendlyUnitMiniMapPortraitUnderlay,
                                 &shipped.enemyUnitMiniMapPortraitUnderlay,
                                 &shipped.neutralUnitMiniMapPortraitUnderlay,
                                 &shipped.friendlyTowerMiniMapPortraitUnderlay,
                                 &shipped.enemyTowerMiniMapPortraitUnderlay,
                                 &shipped.neutralTowerMiniMapPortraitUnderlay,
                                 &shipped.friendlyRunestoneMiniMapPortraitUnderlay,
                                 &shipped.enemyRunestoneMiniMapPortraitUnderlay,
                                 &shipped.neutralRunestoneMiniMapPortraitUnderlay,
                                 &shipped.questMiniMapFriendlyHeroGlow,
                                 &shipped.questMiniMapEnemyHeroGlow,
                                 &shipped.dragConsumableItemSlotUnderlay,
                                 &shipped.dragNormalItemSlotUnderlay,
                                 &shipped.emptyGlyphSlotOverlay,
                                 &shipped.disabledByScriptGlyphSlotOverlay,
                                 &shipped.emptyHeroGearSlotIcon})
        EXPECT_NE(brush->GetBrush(), nullptr) << brush->GetName();
    for (int32_t i = 0; i < kQorGoodTagCount; ++i)
        EXPECT_NE(shipped.goodStoreTagDatas[i].smallIcon.GetBrush(), nullptr) << i;
    // The animations are gathered from the voice icons, the quests and the pings, and one loop
    // further down looks them all up.
    std::vector<const BrushAnimationId*> named = {&shipped.voiceChatData.activeUserAndChattingIconAnimation,
                                                  &shipped.voiceChatData.blockedUserAndChattingIconAnimation,
                                                  &shipped.voiceChatData.unblockedUserAndChattingIconAnimation};
    for (int32_t i = 0; i < kQuestObjectiveTypeCount; ++i)
    {
        for (const QuestMiniMapIconPair* pair :
             {&shipped.questMiniMapDatas[i].primaryIcons, &shipped.questMiniMapDatas[i].secondaryIcons})
        {
            named.push_back(&pair->activeIcon);
            named.push_back(&pair->passiveIcon);
        }
    }
    for (int32_t i = 0; i < kWorldPingTypeCount; ++i)
    {
        for (const PingDef* ping : {&shipped.pingRenderDefs[i].atPosition, &shipped.pingRenderDefs[i].onFriendlyUnit,
                                    &shipped.pingRenderDefs[i].onEnemyUnit})
        {
            // A ping hidden on the minimap may leave its animation unnamed, so it is asked for
            // only where it is shown. The layers of the main view are loaded whether or not the
            // ping is visible there.
            if (ping->isVisibleOnMiniMap)
                named.push_back(&ping->miniMap.animation);
            for (int32_t layer = 0; layer < ping->mainView.Count(); ++layer)
            {
                ping->mainView[layer].nameUnderlay.LoadBrushTextures();
                ping->mainView[layer].icon.LoadBrushTextures();
            }
        }
    }
    for (const BrushAnimationId* animation : named)
        EXPECT_NE(animation->GetAnimation(), nullptr);
    // The decals of the pings shown in the main view.
    shipped.LoadResources();
    shipped.ReleaseResources();
    // Stands before the teardowns, so it judges the setup, the read and the lookups alone.
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors())
                                   << testing::PrintToString(capture.Asserts());
    // Taken down in the reverse order of the setup: the animations were set up after the brushes
    // and go first.
    animations.Teardown();
    brushes.Teardown();
}

TEST(UserInterfaceConstDataTest, TheCooldownOverlaysLoadTheirTexturesOnceAndAgainOnlyAfterGivingThemBack)
{
    PoolRegistryScope pools;
    ScopedDataFolder data;
    data.Write("Texture/Test_Sweep.tga", "tga");
    data.Write("Texture/Test_ChargeSweep.tga", "tga");
    FakeTextureSystem textures;
    OutputCapture capture;
    UserInterfaceConstData constData;
    std::strcpy(constData.largeAbilityCooldownOverlayRenderData.overlayTextureFileName, "Test_Sweep");
    // The same texture as the large overlay, so the next count of 3 is of references and not of
    // textures, of which there are two.
    std::strcpy(constData.smallAbilityCooldownOverlayRenderData.overlayTextureFileName, "Test_Sweep");
    std::strcpy(constData.abilityChargesCooldownOverlayRenderData.overlayTextureFileName, "Test_ChargeSweep");
    constData.LoadCooldownOverlayTextures();
    EXPECT_EQ(textures.HeldReferences(), 3);
    // A client set up while the start-up's textures are still held loads none of them again.
    constData.LoadCooldownOverlayTextures();
    EXPECT_EQ(textures.HeldReferences(), 3);
    // A second load is silent here, unlike that of the ping decals, which asserts for each decal
    // still held.
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());

    // One release is enough after two loads, because the second load took no reference.
    constData.ReleaseCooldownOverlayTextures();
    EXPECT_EQ(textures.HeldReferences(), 0);
    // The release empties the hold as well as giving back the reference; the load below goes by
    // that and fetches the texture again.
    EXPECT_FALSE(constData.smallAbilityCooldownOverlayRenderData.overlayTexture.IsHeld());
    constData.LoadCooldownOverlayTextures();
    ASSERT_TRUE(constData.abilityChargesCooldownOverlayRenderData.overlayTexture.IsHeld());
    EXPECT_STREQ(constData.abilityChargesCooldownOverlayRenderData.overlayTexture.Get()->GetName(), "Test_ChargeSweep");
    // The second load took new references, so they need a release of their own before the texture
    // system goes out of scope.
    constData.ReleaseCooldownOverlayTextures();
    EXPECT_EQ(textures.HeldReferences(), 0);
}

// The shipped statistics write their values as the attributes keep them: a chance as a fraction
// shown in percent, the critical damage as the percentage it already is.
TEST(UserInterfaceConstDataTest, TheShippedStatisticsWriteTheirValuesInTheirUnits)
{
    PoolRegistryScope pools;
    ScopedStringSystem strings;
    // The statistics of the shipped section name their value texts by id, so the shipped English
    // table must be loaded before a value is formatted.
    strings.LoadTable(ShippedEnglishStrings());
    UserInterfaceConstData shipped;
    ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, ShippedBody(), shipped).IsClean());
    // Both chance and critical damage end in a percent sign, but only the chance is multiplied by
    // 100: 0.25 gives 25%, while 200 stays 200%. With the chance's format the damage would read
    // 20000%. The attack rate keeps two decimals and the hit points none.
    const struct
    {
        UnitAttributeType type;
        float value;
        const char* text;
    } cases[] = {
        {UnitAttributeType::MaxHitPoints, 684.0f, "684"},
        {UnitAttributeType::CriticalStrikeChance, 0.25f, "25%"},
        {UnitAttributeType::CriticalStrikeDamage, 200.0f, "200%"},
        {UnitAttributeType::DerivedAttacksPerSecond, 0.85f, "0.85"},
    };
    for (const auto& each : cases)
    {
        const UnitStatData& stat = shipped.unitStatDatas[static_cast<int32_t>(each.type)];
        EXPECT_STREQ(stat.FormatValue(each.value), each.text) << static_cast<int32_t>(each.type);
    }
}
