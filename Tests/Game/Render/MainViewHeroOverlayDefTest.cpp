// The hero overlay: its three layout sets chosen by resource count, at most two resource bars a
// set, every label in both directions, and the underlay brushes by relation, looked up again after
// the brush system reloads.
#include "Game/Render/MainViewHeroOverlayDef.h"

#include "Core/Render/Brush/Brush.h"
#include "Core/Render/Brush/BrushSystem.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The text form opens with the UTF-8 byte order mark, the TXT tag and the version line. The hex
// escape ends at the T, which is no hex digit, so the tag stays intact.
std::string TextWithHeader(const std::string& body)
{
    return "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\n" + body;
}

// A brush system over a folder of one set with a brush for each name, all showing one texture.
class HeroOverlayBrushes
{
public:
    explicit HeroOverlayBrushes(const Strings& ids)
        : previous(g_brushSystem)
    {
        // The global is set before Setup runs and put back by the destructor, so only one of these
        // objects should be in use at a time unless they are nested.
        g_brushSystem = &system;
        data.Write("Texture/panel.tga", "tga");
        // The manifest item is the name of the set, and it leads to Brush/Overlay.brush written
        // below; the two names must agree.
        data.Write("Brush/_BrushManifest.brushManifest",
                   TextWithHeader("manifestItemCount 1\r\nmanifestItem \"Overlay\"\r\n"));
        // The count is written ahead of the brushes and has to equal the number of blocks the loop
        // appends.
        std::string body = "texturePool \"BrushMainView\"\r\nbrushCount " + std::to_string(ids.size()) + "\r\n";
        for (const std::string& id : ids)
            body += "brush\r\n\tid \"" + id +
                    "\"\r\n\tpreLoad false\r\n\thasStretchMargins false\r\n\tstates \"AllShared\"\r\n"
                    "\tsharedState\r\n\t\ttextureName \"panel\"\r\n\t\tpixelBox 0, 0, 16, 16\r\n";
        data.Write("Brush/Overlay.brush", TextWithHeader(body));
        // Setup reads the folder, so every file must be written by now.
        system.Setup();
    }
    ~HeroOverlayBrushes()
    {
        // Torn down by hand while the global still points at this system; the old one is restored
        // only afterwards.
        system.Teardown();
        g_brushSystem = previous;
    }
    HeroOverlayBrushes(const HeroOverlayBrushes&) = delete;
    HeroOverlayBrushes& operator=(const HeroOverlayBrushes&) = delete;

    // The same files are read again, so each name is found as before, but a brush pointer taken
    // before the call must not be used after it.
    void Reload()
    {
        system.Teardown();
        system.Setup();
    }
    Brush* Find(const char* id) const { return system.FindBrush(id, "HeroOverlayTest"); }

private:
    // The system is declared after the pools, folder and textures it works with, so it is
    // destroyed before them.
    PoolRegistryScope pools;
    ScopedDataFolder data;
    FakeTextureSystem textures;
    BrushSystem system;
    BrushSystem* previous;
};

// Taken by value, so a caller holding a const def can pass it and the writer works on a copy.
std::string TextOf(MainViewHeroOverlayDef def)
{
    return RoundTrip::Write(RoundTrip::Form::Text, def);
}
} // namespace

TEST(MainViewHeroOverlayDefTest, EachResourceCountHasItsSetAndAnotherIsReported)
{
    MainViewHeroOverlayDef def;
    OutputCapture capture;
    for (int32_t count = 0; count < MainViewHeroOverlayDef::kSpecificOverlayDataCount; ++count)
        EXPECT_EQ(def.GetSpecificOverlayData(count), &def.specificOverlayDatas[count]);
    // Checked before the bad counts, since each of those adds one assert to the same capture.
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(def.GetSpecificOverlayData(3), nullptr);
    EXPECT_EQ(def.GetSpecificOverlayData(-1), nullptr);
    EXPECT_EQ(capture.Asserts(), Strings(2, "specificOverlayDatas.IsIndexValid(resourceTypeCount)"));
}

TEST(MainViewHeroOverlayDefTest, EveryLabelReadsBackInEachForm)
{
    MainViewHeroOverlayDef def;
    for (int32_t set = 0; set < MainViewHeroOverlayDef::kSpecificOverlayDataCount; ++set)
    {
        MainViewHeroOverlayData& data = def.specificOverlayDatas[set];
        // Each set gets its own height, 1080 to 1082, so sets read back in the wrong order would
        // show.
        data.referenceAreaSize = Point(1920, 1080 + set);
        data.enemyPlayerUnderlay.SetName("Enemy");
        // Set 0 gets no bar, set 1 one and set 2 two, of heights 6 and 7, so an empty, a partly
        // filled and a full list are all written and read.
        for (int32_t bar = 0; bar < set && bar < MainViewHeroOverlayData::kMaxAbilityResourceBarCount; ++bar)
            data.abilityResourceBarLayouts.PushBack().size = Point(100, 6 + bar);
        data.targetHeroIconLayout.size = Point(20, 20);
    }
    def.pingIconYOffset = -36;
    def.playerNameFont = "Interface_Heading";
    def.minorPipHealthStride = 100.0f;
    def.majorPipInterval = 10;
    def.majorPipColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    // Two defs count as equal when their text forms match, whichever form they were read back
    // from.
    ExpectRoundTrip(
        def, [](const MainViewHeroOverlayDef& a, const MainViewHeroOverlayDef& b) { return TextOf(a) == TextOf(b); });
}

TEST(MainViewHeroOverlayDefTest, TheUnderlaysFollowTheRelationAndTheBrushSystemsReload)
{
    const Strings ids = {"Active", "Allied", "Enemy", "ActiveOutline", "AlliedOutline", "EnemyOutline"};
    HeroOverlayBrushes brushes(ids);
    MainViewHeroOverlayData data;
    data.activePlayerUnderlay.SetName("Active");
    data.alliedPlayerUnderlay.SetName("Allied");
    data.enemyPlayerUnderlay.SetName("Enemy");
    data.activePlayerUnderlayOutline.SetName("ActiveOutline");
    data.alliedPlayerUnderlayOutline.SetName("AlliedOutline");
    data.enemyPlayerUnderlayOutline.SetName("EnemyOutline");
    struct Case
    {
        bool isAllied;
        bool isActivePlayer;
        const char* underlay;
        const char* outline;
    };
    const Case cases[] = {
        {true, true, "Active", "ActiveOutline"},
        // The active player's own hero is the active one whatever the side says.
        {false, true, "Active", "ActiveOutline"},
        {true, false, "Allied", "AlliedOutline"},
        {false, false, "Enemy", "EnemyOutline"},
    };
    OutputCapture capture;
    // The first round finds the brushes and the reload then replaces them; the second round passes
    // only if the data looks its names up again instead of returning what it found earlier.
    for (int32_t round = 0; round < 2; ++round)
    {
        for (const Case& each : cases)
        {
            SCOPED_TRACE(testing::Message() << each.underlay << " round " << round);
            Brush* underlay = data.GetUnderlayBrush(each.isAllied, each.isActivePlayer);
            ASSERT_NE(underlay, nullptr);
            // The expected brush is asked for anew each time, because a pointer kept from the
            // first round would be stale in the second.
            EXPECT_EQ(underlay, brushes.Find(each.underlay));
            EXPECT_EQ(data.GetUnderlayOutlineBrush(each.isAllied, each.isActivePlayer), brushes.Find(each.outline));
        }
        brushes.Reload();
    }
    EXPECT_TRUE(capture.IsClean());

    // An empty name has no brush and no report.
    data.activePlayerUnderlay.SetName("");
    // Both rounds found a brush through this same underlay, so setting a new name must also drop
    // the earlier result.
    EXPECT_EQ(data.GetUnderlayBrush(true, true), nullptr);
    EXPECT_TRUE(capture.IsClean());
}
