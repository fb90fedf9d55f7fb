// The statistics window on a client of the Highmoor match: its four numbers rounded at precision 0,
// no deaths before the hero exists, no negative figure and nothing without an owner or an active
// player; each window's icon and number under the glass and then the frame overlay; and the card
// only with an owner and an active player.
#include "Game/Window/Hud/ActivePlayerStatisticsWindow.h"

#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/Statistic/WorldStatisticType.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/InfoCardTestBed.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The stored figures behind the four windows: minion kills sum wave minion, pet, creep and ward
// kills; the test sets the wave minions' and keeps the others at 0.
const WorldStatisticType kStoredStatistics[] = {
    WorldStatisticType::HeroKills,       WorldStatisticType::HeroDeaths, WorldStatisticType::HeroKillAssists,
    WorldStatisticType::WaveMinionKills, WorldStatisticType::PetKills,   WorldStatisticType::CreepKills,
    WorldStatisticType::WardKills};
// Has to equal the number of entries above, because it bounds the loops over that array, the
// values to set and the kept figures.
constexpr int32_t kStoredCount = 7;

// Writes the figures of player 3 straight into the world's statistics and reads back what the four
// windows show. The world is shared with other tests, so the figures found at the start are kept
// and restored.
class ActivePlayerStatisticsWindowTest : public HighmoorHeroInputs
{
protected:
    ActivePlayerStatisticsWindowTest()
    {
        // Most tests need the owner, since the numbers and the card stay empty without one. Tests
        // take it away again to check just that.
        window.SetOwner(&hud);
        window.SetArea(Rect(100, 900, 300, 960));
        ActivePlayerStatisticsWindowDef& def = window.GetDef();
        def.glassOverlay = BrushId("Glass");
        def.frameOverlay = BrushId("Frame");
        def.activePlayerStatisticWindowSharedDef.iconLayout = WholeAreaLayout();
        def.activePlayerStatisticWindowSharedDef.textLayout = WholeAreaLayout();
        for (int32_t kind = 0; kind < ActivePlayerStatisticWindow::kKindCount; ++kind)
        {
            ActivePlayerStatisticWindow& each = window.StatisticWindow(kind);
            // Places the four windows side by side, 50 wide each: kind 2 spans 200 to 250.
            // Together they fill the 200 of the parent, and distinct areas let a test tell which
            // window drew an icon.
            each.SetArea(Rect(100 + kind * 50, 900, 150 + kind * 50, 960));
            each.GetDef().icon = BrushId(("Icon" + std::to_string(kind)).c_str());
        }
        for (int32_t i = 0; i < kStoredCount; ++i)
            kept[i] = Statistics().GetPlayerValue(3, kStoredStatistics[i]);
    }

    // Puts the kept figures back and leaves the client without an active player or hero, so the
    // next test starts from the same state.
    ~ActivePlayerStatisticsWindowTest() override
    {
        for (int32_t i = 0; i < kStoredCount; ++i)
            Statistics().SetPlayerValue(kStoredStatistics[i], 3, kept[i]);
        client.SetActivePlayer(-1, false);
        client.activePlayerIndex = -1;
        client.heroUnit = nullptr;
    }

    static WorldStatistics& Statistics() { return SharedHighmoorWorld::Get().Statistics(); }

    void SetValues(float kills, float deaths, float assists, float minionKills)
    {
        // The order must follow kStoredStatistics, since the loop below pairs the two by index.
        const float values[kStoredCount] = {kills, deaths, assists, minionKills, 0.0f, 0.0f, 0.0f};
        for (int32_t i = 0; i < kStoredCount; ++i)
            Statistics().SetPlayerValue(kStoredStatistics[i], 3, values[i]);
    }

    Strings Values()
    {
        Strings texts;
        // One string is reused for all four windows, so a window with nothing to show has to empty
        // it. Otherwise the previous window's number would appear again.
        DynamicString text;
        for (int32_t kind = 0; kind < ActivePlayerStatisticWindow::kKindCount; ++kind)
        {
            window.StatisticWindow(kind).GetValueText(text);
            texts.emplace_back(text.GetBuffer());
        }
        return texts;
    }

    InfoCardTestBed bed{{"Glass", "Frame", "Icon0", "Icon1", "Icon2", "Icon3"}};
    Hud hud{&client};
    ActivePlayerStatisticsWindow window;
    float kept[kStoredCount] = {};
};
} // namespace

TEST_F(ActivePlayerStatisticsWindowTest, NumbersAreRoundedWholeAndNeedAnOwnerAnActivePlayerAndForDeathsAHero)
{
    // The figures cover three cases at once: 2.6 rounds up to 3, 0.4 rounds down to 0, and -1 must
    // give no text at all.
    SetValues(2.6f, 1.0f, -1.0f, 0.4f);
    EXPECT_EQ(Values(), (Strings{"", "", "", ""})) << "no active player";

    // Makes player 3 active while no hero is seated yet, which separates the deaths, which need a
    // hero, from the kills, which don't.
    client.activePlayerIndex = 3;
    client.activeTeamIndex = 0;
    client.SetActivePlayer(3, false);
    EXPECT_EQ(Values(), (Strings{"3", "", "", "0"})) << "no hero yet: no deaths; a negative figure shows nothing";

    SeatHero();
    client.SetActivePlayer(3, false);
    SetValues(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(Values(), (Strings{"0", "0", "0", "0"}));
    // 2.5 lies exactly between two whole numbers and goes to the even 2, where rounding half up
    // would give 3. 7.49 stays just below the half.
    SetValues(12.0f, 2.5f, 7.49f, 130.0f);
    EXPECT_EQ(Values(), (Strings{"12", "2", "7", "130"})) << "rounded by the format, half to even";

    window.SetOwner(nullptr);
    EXPECT_EQ(Values(), (Strings{"", "", "", ""})) << "no owner";
    // The message is built only when the check fails, so the first report is read only if there is
    // one.
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(ActivePlayerStatisticsWindowTest, EachIconAndNumberDrawUnderTheGlassThenTheFrame)
{
    SeatHero();
    client.SetActivePlayer(3, false);
    SetValues(4.0f, 1.0f, 2.0f, 33.0f);
    bed.recording.Start(bed.bed.Root().Area());
    WindowRenderContext context;
    context.painter = &bed.recording.painter;
    // Renders the window together with its children, so the recording shows the order across all
    // of them and not just within one.
    bed.bed.Root().RenderRecursive(context, window);
    bed.recording.Finish();

    std::vector<const Brush*> order;
    for (const RecordingPainter::DrawnBrush& drawn : bed.recording.drawnBrushes)
        if (drawn.brush != nullptr)
            order.push_back(drawn.brush);
    std::vector<const Brush*> expected;
    // The children come first in order of kind, then the parent's two overlays. The reverse order
    // would hide the glass effect behind the numbers.
    for (const char* name : {"Icon0", "Icon1", "Icon2", "Icon3", "Glass", "Frame"})
        expected.push_back(bed.FindBrush(name));
    EXPECT_EQ(order, expected);
    EXPECT_EQ(bed.recording.BrushesOf("Glass")[0].rect, window.Area()) << "over the whole window";
    EXPECT_EQ(bed.recording.BrushesOf("Icon2")[0].rect, window.StatisticWindow(2).Area());
    EXPECT_EQ(bed.recording.TextStrings(), (Strings{"4", "1", "2", "33"}));
}

TEST_F(ActivePlayerStatisticsWindowTest, TheCardNeedsAnOwnerAndAnActivePlayer)
{
    bed.strings.LoadTable({{"LabelFormat", "{0}:"}, {"Kills", "Kills"}, {"KillsDesc", "Heroes you killed"}});
    ActivePlayerStatisticWindow& kills = window.StatisticWindow(0);
    kills.GetDef().heroToolTipName = StringId("Kills");
    kills.GetDef().heroToolTipDesc = StringId("KillsDesc");
    GameInfoCard card;
    // Runs one complete pass over the card and returns its anchor with the texts drawn. The anchor
    // is read before the pass ends, and an Invalid one means the window put nothing on the card.
    const auto fill = [&] {
        bed.recording.Start(bed.bed.Root().Area());
        WindowRenderContext context;
        context.painter = &bed.recording.painter;
        GameInfoCardRenderer& renderer = card.GetRenderer();
        renderer.BeginRenderToWindow(1.0f, 1.0f, Rect(0, 0, 600, 800), context);
        // The point lies inside the first window, which spans 100 to 150 across and 900 to 960
        // down.
        kills.FillGameInfoCard(card, Point(110, 910));
        const GameInfoCardAnchorType anchor = renderer.GetAnchorType();
        if (anchor != GameInfoCardAnchorType::Invalid)
        {
            EXPECT_EQ(renderer.GetAnchorArea(), kills.Area());
        }
        renderer.EndRenderToWindow();
        bed.recording.Finish();
        return std::make_pair(anchor, bed.recording.TextStrings());
    };
    EXPECT_EQ(fill(), std::make_pair(GameInfoCardAnchorType::Invalid, Strings{})) << "no active player";
    SeatHero();
    client.SetActivePlayer(3, false);
    EXPECT_EQ(fill(),
              std::make_pair(GameInfoCardAnchorType::MainViewBottomLeft, (Strings{"Kills", "Heroes you killed"})));
    // Looks at the recording of the latest pass, so it has to come before the next call of fill,
    // which starts a new one.
    EXPECT_EQ(bed.recording.BrushesOf("Icon0").size(), 1u) << "the icon in the title";
    window.SetOwner(nullptr);
    // The same card was filled a moment ago, so this also shows that neither the anchor nor the
    // texts carry over from an earlier pass.
    EXPECT_EQ(fill(), std::make_pair(GameInfoCardAnchorType::Invalid, Strings{})) << "no owner";
}
