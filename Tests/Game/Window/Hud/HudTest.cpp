// The HUD root on the screen test bed with the shipped "Hud.window", over a client of its own: its
// tree and its one definition, the frame that draws its border over the world and never takes the
// mouse, its visibility with its client's game, the scale fitted to a few screens times the
// "HudScale" settings, the windows it shows in a match and hides in cinematic mode, the signals it
// watches and their table, the selection mode back to All, the info cards' anchors, and during a
// playback the windows that follow its control bar and the frame's playback layout; the look of the
// ability buttons and the item bar it reads with its definition, every name in it shipped, and the
// shipped minimap in its corner by its side.
#include "Game/Window/Hud/Hud.h"

#include "Core/Window/ScopedWindowChildren.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSignal.h"
#include "Game/Window/Hud/Chat/HudChatActivateType.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Support/FakeMatchClient.h"
#include "Support/FenPlaybackWatcher.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScreenTestBed.h"
#include "Support/ShippedHudFiles.h"
#include "Support/TestPaths.h"
#include "Support/WindowChildNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// At this screen size the fitted scale is 1.0, so the pixel positions the tests expect can be read
// straight off the shipped definitions, apart from what the scale settings change.
constexpr int32_t kHudDesignWidth = 1920;
constexpr int32_t kHudDesignHeight = 1080;

// The members are built in declaration order and destroyed in reverse, and the fixture relies on
// this: what the HUD points at is declared before it, and the screen it is attached to after it.
class HudTest : public testing::Test
{
protected:
    HudTest()
    {
        // The HUD is visible only while its client's game has started, so without this flag the
        // tests that draw it or look for windows under a point would find nothing.
        client.isGameStarted = true;
        // The bed has to know the shipped files before the definitions are loaded from it.
        UseShippedHudFiles(screen.bed);
        // Registration comes before the load because the load fills the definitions that are
        // registered by then. A window registered afterwards would keep its default values.
        hud.RegisterDefs(screen.bed.Registrations());
        screen.bed.LoadAllDefs();
        // The HUD is attached last, so that its first layout already works from the loaded
        // definitions.
        screen.bed.Attach(hud);
    }

    // Declared first, so it is already there while the other members are built and the constructor
    // loads the definitions. The checks of its reports at the end of a test therefore cover
    // loading as well as the test's own steps.
    OutputCapture capture;
    PoolRegistryScope pools;
    GameSettings settings;
    // Placed between the settings and the HUD: the global already points at the settings when the
    // HUD is constructed, and still does while the HUD is destroyed.
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    // The HUD is given this client's address, so the client must outlive it and stays declared
    // above it.
    FakeMatchClient client;
    Hud hud{&client};
    // Declared after the HUD and so destroyed before it, which means the bed's root goes while the
    // HUD attached to it is still alive.
    ScreenTestBed screen{ShippedHudBrushNames(), {}, kHudDesignWidth, kHudDesignHeight};
};
} // namespace

TEST_F(HudTest, ItsTreeIsTheFrameWithTheUseBarAndTheGameFeedbackThenThePlaybackWindowsTheShopFeedbackAndThePause)
{
    EXPECT_STREQ(hud.Name(), "Hud");
    // Order matters here, since children draw in the order of this list. Names alone do not settle
    // it: "InputFeedbackWindow" is also the name of a window inside the frame, so the pointer
    // checks below tell which instance sits at which index.
    EXPECT_EQ(ChildNamesOf(hud),
              (std::vector<std::string>{"framePanel", "PlaybackSeekingWindow", "PlaybackBottomBar", "ShopWindow",
                                        "HeroOverviewWindow", "ScoreWindow", "DeathSummaryWindow",
                                        "InputFeedbackWindow", "PauseWindow", "ComboBox-ListBox"}));
    EXPECT_EQ(hud.Children()[3], &hud.GetShopWindow());
    EXPECT_EQ(hud.Children()[4], &hud.GetHeroOverviewWindow());
    EXPECT_FALSE(hud.GetHeroOverviewWindow().IsVisible()) << "hidden until its toggle opens it";
    EXPECT_EQ(hud.Children()[6], &hud.GetDeathSummaryWindow());
    EXPECT_EQ(hud.Children()[7], &hud.GetShopInputFeedbackWindow());
    // Two children are both called "PingCommandWindow". Indices 11 and 12 are told apart further
    // down by comparing addresses, the world view's wheel first and the minimap's second.
    EXPECT_EQ(ChildNamesOf(hud.GetFramePanel()),
              (std::vector<std::string>{
                  "HudMasterTopBar", "HeroDamageWindow", "HeroBottomBar", "HeroStatusWindow", "SurrenderVoteWindow",
                  "MiniMapWindow", "SelectedUnitWindow", "AbilityUseWindow", "GameEventLogWindow", "MajorAlertsWindow",
                  "InputFeedbackWindow", "PingCommandWindow", "PingCommandWindow", "HudChatRootWindow"}));
    EXPECT_EQ(hud.GetFramePanel().Children()[0], &hud.GetTopBar()) << "the top bar draws first in the frame";
    EXPECT_EQ(hud.GetFramePanel().Children()[1], &hud.GetHeroDamageWindow());
    EXPECT_EQ(hud.GetFramePanel().Children()[2], &hud.GetHeroBottomBar());
    EXPECT_EQ(hud.GetFramePanel().Children()[3], &hud.GetHeroStatusWindow());
    EXPECT_EQ(hud.GetFramePanel().Children()[4], &hud.GetSurrenderVoteWindow());
    EXPECT_EQ(hud.GetFramePanel().Children()[5], &hud.GetMiniMapWindow());
    EXPECT_EQ(hud.GetFramePanel().Children()[6], &hud.GetSelectedUnitWindow());
    EXPECT_EQ(hud.GetFramePanel().Children()[7], &hud.GetAbilityUseWindow());
    EXPECT_EQ(hud.GetFramePanel().Children()[8], &hud.GetGameEventLogWindow());
    EXPECT_EQ(hud.GetFramePanel().Children()[9], &hud.GetMajorAlertsWindow());
    EXPECT_EQ(hud.GetFramePanel().Children()[10], &hud.GetGameInputFeedbackWindow());
    EXPECT_EQ(hud.GetFramePanel().Children()[11], &hud.GetMainViewPingWindow());
    EXPECT_EQ(hud.GetFramePanel().Children()[12], &hud.GetMiniMapPingWindow());
    EXPECT_EQ(hud.GetFramePanel().Children()[13], &hud.GetChat().GetRootWindow()) << "the chat draws last in the frame";
    for (PingCommandWindow* wheel : {&hud.GetMainViewPingWindow(), &hud.GetMiniMapPingWindow()})
    {
        EXPECT_FALSE(wheel->IsVisible()) << "open only while a ping press is held";
        // The count equals the maximum, so each wheel has a definition for every section it can
        // hold. Both wheels are checked because each one registers a definition of its own.
        EXPECT_EQ(wheel->GetWindowDef().pingSections.Count(), PingCommandWindowDef::kMaxSectionCount);
    }
    EXPECT_EQ(hud.GetMainViewPingWheel(), &hud.GetMainViewPingWindow()) << "the wheel a press on the world opens";
    EXPECT_EQ(hud.GetMiniMapPingWheel(), &hud.GetMiniMapPingWindow()) << "the wheel a press on the minimap opens";
    EXPECT_EQ(hud.GetMiniMap(), &hud.GetMiniMapWindow().GetMapPanel()) << "the minimap the cursor inputs ask";
    EXPECT_EQ(hud.GetGameEventLog(), &hud.GetGameEventLogWindow()) << "the log the client's deaths write to";
    // The two feedback windows share a type and a name. The channel is what separates them, game
    // messages in the frame and shop messages directly under the HUD.
    EXPECT_EQ(hud.GetGameInputFeedbackWindow().Channel(), InputFeedbackWindow::kGameChannel);
    EXPECT_EQ(hud.GetShopInputFeedbackWindow().Channel(), InputFeedbackWindow::kShopChannel);
    // The sum is 1 own + 1 shop + 1 score + 1 major alerts + 2 ping wheels + 1 death summary + 1
    // chat + 1 playback bar + 1 seeking overlay + 1 hero overview + 3 top bars = 14. A window that
    // registers a new definition changes this number and the message with it.
    EXPECT_EQ(screen.bed.Registrations().Count(), 14)
        << "its own, the shop's, the score's, the major alerts', the two ping wheels', the death summary's, the "
           "chat's, the playback bar's, the seeking overlay's, the hero overview's and the three top bars'";
    EXPECT_EQ(hud.GetDef().layoutSize, Point(kHudDesignWidth, kHudDesignHeight));
    EXPECT_STREQ(hud.GetDef().strings.gamePausedMessage.GetId(), "Hud_GamePaused");
    // One layout serves a match and the other a playback. The playback test at the end of the
    // document checks which index is in use.
    EXPECT_EQ(hud.GetFramePanel().GetDef().layouts.Count(), 2);
    EXPECT_STREQ(hud.GetAbilityUseWindow().GetDef().barRenderData.underlay.GetName(), "Hud_UnitBar_Progress_Underlay");
    const GameEventLogEventSharedDef& entries = hud.GetGameEventLogWindow().GetDef().sharedDef;
    EXPECT_EQ(entries.stride, 44.0f);
    // From here on, single values deep in the definitions are sampled, to show that nested blocks
    // and array entries were really read and not left at their defaults.
    EXPECT_EQ(hud.GetHeroDamageWindow().GetDef().levels[2].maxDamagePercentageThreshold, 1000.0f);
    EXPECT_STREQ(entries.typeIcons[static_cast<int32_t>(GameEventLogEventType::BossCreepKill)].GetName(),
                 "HudEventLog_BossCreepKill");
    EXPECT_TRUE(capture.Asserts().empty());
    EXPECT_TRUE(capture.Errors().empty()) << testing::PrintToString(capture.Errors());
}

TEST_F(HudTest, TheButtonsLookAndTheItemBarNameOnlyShippedBrushesAnimationsAndTexts)
{
    const std::string data = TestPaths::DataDir();
    const std::string brushes = ReadWholeFile(data + "/Brush/HudFrame.brush");
    const std::string animations =
        ReadWholeFile(data + "/BrushAnimation/_BrushAnimationManifest.brushAnimationManifest");
    const std::string texts = ReadWholeFile(data + "/String/en.string");
    // With an unread file every lookup below would fail, one message per name. Stopping here gives
    // a single failure that points at the cause.
    ASSERT_FALSE(brushes.empty());
    // The search includes the tab, the id key and both quotes, so the whole name has to match. A
    // brush "Hud_Bar" is not found through an entry for "Hud_Bar_Small".
    const auto isShippedBrush = [&](const BrushId& brush) {
        return brushes.find("\tid \"" + std::string(brush.GetName()) + "\"") != std::string::npos;
    };
    const auto isShippedText = [&](const StringId& text) {
        return texts.find("\tid \"" + std::string(text.GetId()) + "\"") != std::string::npos;
    };
    UseAbilityButtonSharedDef& look = hud.GetUseAbilityButtonCommonDef();
    UseItemButtonCommonDef& common = hud.GetItemBar().GetDef().useItemButtonCommon;
    // Pointers are gathered first so that one loop can check them all: the ten listed here, one
    // underlay for each resource type, and an underlay and an overlay for each of the seven slot
    // looks.
    std::vector<const BrushId*> named = {&look.emptyAbilityUnderlay,          &look.activeAbilityUnderlay,
                                         &look.passiveAbilityUnderlay,        &look.activeAbilityOverlay,
                                         &look.passiveAbilityOverlay,         &look.notEnoughManaOverlay,
                                         &look.isCrowdControlledOverlay,      &look.hotkeyPanel.underlay,
                                         &common.enabledHotkeyPanel.underlay, &common.disabledHotkeyPanel.underlay};
    // Bounded by the number of types, so a resource type added later must bring a shipped underlay
    // or this test fails.
    for (int32_t type = 0; type < kAbilityResourceTypeCount; ++type)
        named.push_back(&look.resourcePanel.abilityResourceUnderlays[type]);
    for (const ItemSlotBrushes* slot :
         {&common.normalSlotBrushes, &common.enabledActiveSlotBrushes, &common.disabledActiveSlotBrushes,
          &common.enabledConsumableSlotBrushes, &common.disabledConsumableSlotBrushes, &common.emptySlotBrushes,
          &common.emptyConsumableSlotBrushes})
    {
        named.push_back(&slot->underlay);
        named.push_back(&slot->overlay);
    }
    // EXPECT and not ASSERT, so one run lists every missing brush by name.
    for (const BrushId* brush : named)
        EXPECT_TRUE(isShippedBrush(*brush)) << "\"" << brush->GetName() << "\"";
    // Animations live in a manifest of their own, where the name is looked for between quotes
    // without the id key.
    for (const BrushAnimationId* flash : {&look.cooldownFinishedOverlay, &common.cooldownFinishedOverlay})
        EXPECT_NE(animations.find("\"" + std::string(flash->GetName()) + "\""), std::string::npos) << flash->GetName();
    EXPECT_EQ(look.cooldownFinishedOverlayMaxLoopCount, 1);
    for (const SimpleCardDef* card :
         {&common.infoCardEmptySlotWhenConsumable, &common.infoCardEmptySlotWhenNotConsumable})
    {
        EXPECT_TRUE(isShippedText(card->name)) << card->name.GetId();
        EXPECT_TRUE(isShippedText(card->desc)) << card->desc.GetId();
    }
    // The eight slots side by side, each its own layout, none overlapping the next.
    for (int32_t i = 0; i + 1 < ItemBar::kButtonCount; ++i)
    {
        const WindowLayout& slot = hud.GetItemBar().GetButton(i).GetDef().layout;
        const WindowLayout& next = hud.GetItemBar().GetButton(i + 1).GetDef().layout;
        // The margins and sizes compared next mean something only when both layouts were read,
        // hence the ASSERT that ends the test otherwise.
        ASSERT_TRUE(slot.isValid && next.isValid);
        // Slots may touch but not overlap: with a left margin of 10 and a width of 40, the next
        // slot may start at 50 but not at 49.
        EXPECT_LE(slot.margins.left + slot.size.x, next.margins.left) << i;
    }
    EXPECT_EQ(hud.GetItemBar().Parent(), &hud.GetHeroBottomBar().GetInventoryWindow())
        << "the item bar lies in the bottom bar's inventory";
    // The element in the message is read only when the check fails, because gtest evaluates the
    // streamed part on failure alone. With no reports there is no first element, so it must not be
    // moved out of this statement.
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HudTest, TheShippedBottomBarLaysItsPiecesSideBySideInsideTheScreenWithShippedBrushes)
{
    HeroBottomBar& bar = hud.GetHeroBottomBar();
    const Rect screenArea(0, 0, kHudDesignWidth, kHudDesignHeight);
    // Besides lying within the screen, whose edges it may touch, an area must have a positive
    // width and height. A window left without a layout, with an empty area at 0, 0, does not pass.
    const auto inside = [&](const Rect& area) {
        return area.left >= screenArea.left && area.right <= screenArea.right && area.top >= screenArea.top &&
               area.bottom <= screenArea.bottom && area.left < area.right && area.top < area.bottom;
    };
    const Rect& health = bar.GetHealthAndResourceBarsWindow().Area();
    const Rect& abilities = bar.GetAbilityBar().Area();
    const Rect& inventory = bar.GetInventoryWindow().Area();
    for (const Rect* area : {&bar.Area(), &health, &abilities, &inventory, &bar.GetLeftEndCap().Area(),
                             &bar.GetRightEndCap().Area(), &bar.GetActiveBuffsWindow().Area()})
        EXPECT_TRUE(inside(*area)) << area->left << ", " << area->top << ", " << area->right << ", " << area->bottom;
    EXPECT_EQ(bar.Area().bottom, kHudDesignHeight) << "along the screen's foot";
    // Equality is allowed, so neighbouring pieces may share an edge. Together with the next check
    // this fixes the order from left to right: bars, abilities, inventory.
    EXPECT_LE(health.right, abilities.left) << "the bars left of the ability row";
    EXPECT_LE(abilities.right, inventory.left) << "the inventory right of it";
    // The end caps are held to the exact screen edges, 0 and 1920, so no strip of the world shows
    // beside the bar.
    EXPECT_EQ(bar.GetLeftEndCap().Area().left, 0);
    EXPECT_EQ(bar.GetRightEndCap().Area().right, kHudDesignWidth);
    const std::string brushes = ReadWholeFile(std::string(TestPaths::DataDir()) + "/Brush/HudFrame.brush");
    for (const BrushId* brush : {&bar.GetLeftEndCap().GetDef().underlay, &bar.GetRightEndCap().GetDef().underlay,
                                 &bar.GetBottomBarUnderlayPanel().GetDef().underlay})
        EXPECT_NE(brushes.find("\tid \"" + std::string(brush->GetName()) + "\""), std::string::npos)
            << brush->GetName();
    // The point is derived from the laid-out row, its middle and 30 pixels above its foot, so it
    // follows the row if the shipped layout moves.
    EXPECT_TRUE(hud.IsPointOverHud(Point((abilities.left + abilities.right) / 2, abilities.bottom - 30)))
        << "an ability button";
    // The counterpart to the check above: the HUD's own area covers the whole screen, and this
    // point must still count as the world.
    EXPECT_FALSE(hud.IsPointOverHud(Point(960, 300))) << "the world above the bar";
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HudTest, TheShippedMiniMapStandsInItsCornerBesideTheInventoryWithTheClockUnderTheMap)
{
    MiniMapWindow& miniMap = hud.GetMiniMapWindow();
    const Rect& window = miniMap.Area();
    const Rect& map = miniMap.GetMapPanel().Area();
    const Rect& clock = miniMap.GetGameLengthWindow().Area();
    const Rect& pings = miniMap.GetPingButtonsPanel().Area();
    const Rect& menu = miniMap.GetToggleEscapeMenuButton().Area();
    // Strictly greater here and strictly less in the two checks below, so the window leaves a gap
    // to the inventory, to the screen's right edge and to its foot.
    EXPECT_GT(window.left, hud.GetHeroBottomBar().GetInventoryWindow().Area().right) << "right of the inventory";
    EXPECT_LT(window.right, kHudDesignWidth);
    EXPECT_LT(window.bottom, kHudDesignHeight);
    EXPECT_EQ(map.right - map.left, map.bottom - map.top) << "a square map";
    // The three pieces share the strip between the map's lower edge and the window's. Their order
    // within it, menu button, ping buttons, clock, is checked separately below.
    for (const Rect* below : {&clock, &pings, &menu})
    {
        EXPECT_GE(below->top, map.bottom);
        EXPECT_LE(below->bottom, window.bottom);
    }
    EXPECT_LE(menu.right, pings.left);
    EXPECT_LE(pings.right, clock.left);
    EXPECT_EQ(clock.right, window.right - 4);
    const std::string brushes = ReadWholeFile(std::string(TestPaths::DataDir()) + "/Brush/HudFrame.brush");
    const MapPanelDef& mapDef = miniMap.GetMapPanel().GetMapDef();
    // The element type is spelled out because a plain braced list is deduced only when all its
    // pointers have the same type, and pointers into const and non-const definitions differ.
    for (const BrushId* brush : std::initializer_list<const BrushId*>{
             &mapDef.overlay, &mapDef.frustrumBrush, &mapDef.abilityTargetLocationActive,
             &mapDef.abilityTargetLocationInactive, &miniMap.GetToggleEscapeMenuButton().GetDef().icon,
             &miniMap.GetPingButtonsPanel().GetAlertButton().GetDef().icon,
             &miniMap.GetPingButtonsPanel().GetRetreatButton().GetDef().icon})
        EXPECT_NE(brushes.find("\tid \"" + std::string(brush->GetName()) + "\""), std::string::npos)
            << brush->GetName();
    EXPECT_TRUE(hud.IsPointOverHud(Point((map.left + map.right) / 2, (map.top + map.bottom) / 2)));
    // With the minimap on the left its second layout puts it in the other corner.
    miniMap.ChooseLayout(false);
    // The index and the area are both read straight after the call, with no frame in between, so
    // choosing a layout has to apply it at once.
    EXPECT_EQ(miniMap.layoutIndex, MiniMapWindow::kLeftLayout);
    // On this side the neighbour to keep clear of is the ability row.
    EXPECT_LT(miniMap.Area().right, hud.GetHeroBottomBar().GetAbilityBar().Area().left);
    miniMap.ChooseLayout(true);
    EXPECT_EQ(miniMap.Area(), window);
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HudTest, TheShippedSelectedUnitWindowStandsAboveTheMiniMapAndTheQuickOverviewShowsSixAttributes)
{
    SelectedUnitWindow& selected = hud.GetSelectedUnitWindow();
    SelectedUnitWindowDef& def = selected.GetWindowDef();
    // These counts are the numbers of places the definition gives for glyphs and for items, one
    // layout each.
    EXPECT_EQ(def.glyphLayouts.Count(), 2);
    EXPECT_EQ(def.itemLayouts.Count(), 8);
    const Rect& window = selected.Area();
    const Rect& miniMap = hud.GetMiniMapWindow().Area();
    // Touching is allowed, so the window may stand directly on the minimap's upper edge.
    EXPECT_LE(window.bottom, miniMap.top) << "above the minimap";
    EXPECT_GT(window.right, window.left);
    const std::string brushes = ReadWholeFile(std::string(TestPaths::DataDir()) + "/Brush/HudFrame.brush");
    for (const BrushId* brush : std::initializer_list<const BrushId*>{
             &def.underlay, &def.glyphUnderlay, &def.itemUnderlay, &selected.GetPortraitPanel().GetDef().overlay})
        EXPECT_NE(brushes.find("\tid \"" + std::string(brush->GetName()) + "\""), std::string::npos)
            << brush->GetName();
    for (AbilityResourceType type : {AbilityResourceType::Mana, AbilityResourceType::Energy})
        EXPECT_TRUE(def.singleResourceBarRenderDatas.Find(type)->barLayout.isValid) << ToString(type);

    HeroQuickOverviewPanel& quick = hud.GetHeroStatusWindow().GetQuickOverviewPanel();
    // The types are kept in panel order, because the place of the first one is checked after the
    // loop.
    std::vector<UnitAttributeType> types;
    for (int32_t i = 0; i < HeroQuickOverviewPanel::kStatPanelCount; ++i)
    {
        types.push_back(quick.GetStatPanel(i).AttributeType());
        EXPECT_NE(types.back(), UnitAttributeType::Invalid) << i;
        const Rect& panel = quick.GetStatPanel(i).Area();
        // Containment is measured against the parent panel and not the screen, since a panel that
        // sticks out of the overview could still be on the screen.
        EXPECT_TRUE(panel.left >= quick.Area().left && panel.right <= quick.Area().right &&
                    panel.top >= quick.Area().top && panel.bottom <= quick.Area().bottom)
            << i << " lies in the quick overview";
    }
    EXPECT_EQ(types[0], UnitAttributeType::AttackPower) << "the panel of the attack range hint";
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HudTest, TheFrameDrawsItsBorderOverTheWholeScreenAndLeavesTheMouseToTheWorldView)
{
    // The cursor stands in the middle of the screen during the draw, so the border is drawn the
    // same with the mouse over the HUD's area.
    screen.Render(Point(960, 540));
    const std::vector<RecordingPainter::DrawnBrush> border = screen.painter.BrushesOf("HudFrame_Border");
    // Exactly one, and an ASSERT, since the next line reads the first element. A second draw of
    // the border would fail here as well.
    ASSERT_EQ(border.size(), 1u);
    EXPECT_EQ(border[0].rect, Rect(0, 0, kHudDesignWidth, kHudDesignHeight));
    EXPECT_EQ(hud.GetFramePanel().UnderlayDrawCount(), 1);
    // The search ends at the HUD itself and not at the frame, although the frame covers the same
    // area: the frame lets the cursor through. The points are near a corner, in the middle and
    // near the right edge.
    for (const Point& point : {Point(5, 5), Point(960, 540), Point(1915, 700)})
        EXPECT_EQ(screen.bed.Root().FindWindowUnderCursor(point, screen.bed.Root()), &hud) << point.x;
    // False means that no window took the press, which leaves it to the world view. Both buttons
    // are tried, each at a different point.
    EXPECT_FALSE(screen.bed.Click(MouseButton::Right, Point(960, 540)));
    EXPECT_FALSE(screen.bed.Click(MouseButton::Left, Point(5, 5)));
}

// What the program's figures count: the oldest line of a receive list drawn, and the top bar only
// while a channel is open.
TEST_F(HudTest, TheChatDrawsItsFirstLineAndItsTopBarOnlyWhileAChannelIsOpen)
{
    // The game builds the containers when it loads the layout; the defaults stand in for it.
    HudChatManager& chat = hud.GetChat();
    chat.ResetConfiguration();
    // A notification needs a container to appear in, so without one the counts below would say
    // nothing about drawing.
    ASSERT_GT(chat.ContainerCount(), 0);
    chat.AddNotification("the first line");
    screen.Render();
    // The line is drawn although no channel is open, while the top bar is not.
    EXPECT_EQ(chat.FirstLineDrawCount(), 1);
    EXPECT_EQ(chat.TopBarDrawCount(), 0);
    chat.ActivateChannelWindow(HudChatActivateType::SendToTeam);
    ASSERT_TRUE(chat.IsAnyChannelWindowActive());
    screen.Render();
    // The counters add up over the whole test: the second draw takes the line from 1 to 2 and the
    // top bar, now shown, from 0 to 1.
    EXPECT_EQ(chat.FirstLineDrawCount(), 2);
    EXPECT_EQ(chat.TopBarDrawCount(), 1);
    chat.DeactivateActiveChannelWindow();
    screen.Render();
    // A third draw has run with the channel closed, so an unchanged 1 means the top bar was left
    // out of it.
    EXPECT_EQ(chat.TopBarDrawCount(), 1);
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HudTest, ItShowsOnlyWhileItsClientPlays)
{
    EXPECT_TRUE(hud.IsVisible());
    EXPECT_TRUE(hud.IsHudVisible());
    // No signal or frame follows before the check, so visibility has to be worked out from the
    // client when it is asked for, not stored.
    client.isGameStarted = false;
    EXPECT_FALSE(hud.IsVisible());
    screen.Render();
    EXPECT_TRUE(screen.painter.BrushesOf("HudFrame_Border").empty());
    hud.SetWorldClient(nullptr, nullptr);
    // The game counts as started again, so only the missing client can be what hides the HUD now.
    client.isGameStarted = true;
    EXPECT_FALSE(hud.IsVisible()) << "without a client";
}

TEST_F(HudTest, TheScaleIsTheScreenFittedToTheDesignSizeTimesEachHudScaleSetting)
{
    struct Case
    {
        int32_t width;
        int32_t height;
        float fitted;
    };
    // The fitted scale is the smaller of width / 1920 and height / 1080. At 1024 x 768 these are
    // 0.533 and 0.711, so the width decides; at 1920 x 540 they are 1.0 and 0.5, so the height
    // does.
    const Case cases[] = {{1920, 1080, 1.0f},
                          {1280, 720, 2.0f / 3.0f},
                          {3840, 2160, 2.0f},
                          {1024, 768, 1024.0f / 1920.0f},
                          {1920, 540, 0.5f}};
    // The five settings get five different values, so a factor that reads another window's setting
    // shows up as a wrong number.
    settings.hudScale.SetValue(1.25f);
    settings.miniMapScale.SetValue(0.8f);
    settings.shopScale.SetValue(1.0f);
    settings.chatScale.SetValue(0.5f);
    settings.scoreScale.SetValue(2.0f);
    // Listed in the order of the scale indices: HUD, minimap, shop, chat, score.
    const float factors[Hud::kScaleFactorCount] = {1.25f, 0.8f, 1.0f, 0.5f, 2.0f};
    for (const Case& each : cases)
    {
        // The settings are in place before the resolution changes, so the scales taken at this
        // change include them.
        screen.bed.SetResolution(each.width, each.height);
        EXPECT_EQ(hud.Area(), Rect(0, 0, each.width, each.height));
        // For example, at 1280 x 720 the minimap's factor is 2/3 * 0.8 = 0.533 and the score's is
        // 2/3 * 2.0 = 1.333.
        for (int32_t i = 0; i < Hud::kScaleFactorCount; ++i)
            EXPECT_FLOAT_EQ(hud.ScaleFactor(i), each.fitted * factors[i]) << each.width << " x " << each.height;
        // The layout scale is the HUD's own factor, the first of the five: 2.0 * 1.25 = 2.5 at
        // 3840 x 2160.
        EXPECT_FLOAT_EQ(hud.LayoutScale(), each.fitted * 1.25f);
        EXPECT_FLOAT_EQ(hud.GetPauseWindow().TextScale(), each.fitted * 1.25f) << "the windows under it";
    }
}

TEST_F(HudTest, CinematicModeHidesTheMatchWindowsAtTheNextSignal)
{
    const std::vector<Window*> matchWindows = {&hud.GetPauseWindow(), &hud.GetGameInputFeedbackWindow(),
                                               &hud.GetShopInputFeedbackWindow()};
    for (const Window* window : matchWindows)
        EXPECT_TRUE(window->IsVisible());
    settings.cinematicModeEnabled.SetValue(true);
    // The signal is what makes the HUD look at the setting again, so a change of the setting has
    // to be followed by one.
    hud.OnSignal(GameSignal(GameSignalType::CinematicModeChanged));
    for (const Window* window : matchWindows)
        EXPECT_FALSE(window->IsVisible()) << window->Name();
    EXPECT_TRUE(hud.GetFramePanel().IsVisible()) << "the frame keeps its own visibility";
    settings.cinematicModeEnabled.SetValue(false);
    for (GameSignalType type : {GameSignalType::ActivePlayerChanged, GameSignalType::PlaybackToggleChanged})
    {
        // The setting flips before each signal: it is on for ActivePlayerChanged, where the
        // windows must be hidden, and off for PlaybackToggleChanged, where they must be back.
        settings.cinematicModeEnabled.SetValue(!settings.cinematicModeEnabled.GetValue());
        hud.OnSignal(GameSignal(type));
        for (const Window* window : matchWindows)
            EXPECT_EQ(window->IsVisible(), !settings.cinematicModeEnabled.GetValue()) << ToString(type);
    }
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(HudTest, ItWatchesItsEightSignalsInOrderAndReportsAnyOther)
{
    // The watched list is read after connecting, which is when the HUD states its signals.
    hud.ConnectSlots();
    const std::vector<GameSignalType> expected = {
        GameSignalType::Disconnected,          GameSignalType::ActivePlayerChanged,
        GameSignalType::GameStarted,           GameSignalType::CinematicModeChanged,
        GameSignalType::PlaybackToggleChanged, GameSignalType::DebugHudTestStateChanged,
        GameSignalType::PlayerEventReceived,   GameSignalType::PausedChanged};
    const GameSlot::WatchedSignals& watched = hud.GetWatchedSignals();
    // Compared as a sequence, so a reordering fails just as a missing or extra signal does.
    EXPECT_EQ(std::vector<GameSignalType>(watched.Begin(), watched.End()), expected);
    // The handler is called directly with each watched signal. A signal that is on the list but
    // has no case in the handler would raise an assert and be caught below.
    for (GameSignalType type : expected)
        hud.OnSignal(GameSignal(type));
    EXPECT_TRUE(capture.Asserts().empty());
    hud.OnSignal(GameSignal(GameSignalType::UnitKilled));
    // The count was zero just before, so this one assert comes from the signal outside the list.
    EXPECT_EQ(capture.Asserts().size(), 1u);
    // Undoes the connection above before the HUD is destroyed. Only EXPECT checks stand in
    // between, so a failed one does not skip it.
    hud.DisconnectSlots();
}

TEST_F(HudTest, TheSelectionModeIsAllAtConstructionAtGameStartAndAtTeardown)
{
    EXPECT_EQ(hud.GetUnitSelectionMode(), UnitSelectionMode::All);
    // Each reset below starts from a mode other than All; otherwise finding All afterwards would
    // prove nothing.
    hud.SetUnitSelectionMode(UnitSelectionMode::HeroOnly);
    hud.OnSignal(GameSignal(GameSignalType::GameStarted));
    EXPECT_EQ(hud.GetUnitSelectionMode(), UnitSelectionMode::All);
    hud.SetUnitSelectionMode(UnitSelectionMode::NonHeroNonStructureOnly);
    // A change of the active player is a watched signal too, but it must leave the player's choice
    // alone. Only a new game or the client's teardown resets it.
    hud.OnSignal(GameSignal(GameSignalType::ActivePlayerChanged));
    EXPECT_EQ(hud.GetUnitSelectionMode(), UnitSelectionMode::NonHeroNonStructureOnly) << "kept otherwise";
    hud.OnWorldClientTeardown();
    EXPECT_EQ(hud.GetUnitSelectionMode(), UnitSelectionMode::All);
}

TEST_F(HudTest, TheCardAnchorsStandAboveTheLowerCornersOnEitherSideOfTheMiniMap)
{
    // The shipped offsets: 0, -24 above the hero overview, 0, -320 above the minimap.
    settings.miniMapScale.SetValue(0.5f);
    // The size stays the same. The call comes after the new minimap scale so that the anchors are
    // measured with it.
    screen.bed.SetResolution(kHudDesignWidth, kHudDesignHeight);
    ASSERT_EQ(hud.GetFramePanel().Area(), Rect(0, 0, kHudDesignWidth, kHudDesignHeight));
    settings.isMiniMapOnRight.SetValue(true);
    EXPECT_EQ(hud.BottomLeftCardAnchor(), Point(0, kHudDesignHeight - 24));
    // The minimap's offset is scaled by the minimap's factor: -320 * 0.5 = -160, so the anchor
    // stands at y = 920. The other corner uses the HUD's scale of 1.0 and keeps its -24, at y =
    // 1056.
    EXPECT_EQ(hud.BottomRightCardAnchor(), Point(kHudDesignWidth, kHudDesignHeight - 160));
    settings.isMiniMapOnRight.SetValue(false);
    // With the minimap on the left the two heights change sides, and no new layout is needed for
    // that.
    EXPECT_EQ(hud.BottomLeftCardAnchor(), Point(0, kHudDesignHeight - 160));
    EXPECT_EQ(hud.BottomRightCardAnchor(), Point(kHudDesignWidth, kHudDesignHeight - 24));
    // These offsets lead from the anchor towards the inside of the screen: right and up from the
    // left corner, left and up from the right one.
    EXPECT_EQ(hud.BottomLeftInfoCardAnchorOffset(), Point(16, -16));
    EXPECT_EQ(hud.BottomRightInfoCardAnchorOffset(), Point(-16, -16));
    // The minimap's scale of 0.5 does not carry over to the HUD's own layout scale.
    EXPECT_FLOAT_EQ(hud.HudLayoutScale(), 1.0f);
}

TEST_F(HudTest, ClosingTheTopWindowOrTogglingWindowsItDoesNotHoldChangesNothing)
{
    // No window has been opened yet, so there is nothing to close and the call reports that by
    // returning false.
    EXPECT_FALSE(hud.CloseTopWindow());
    hud.ToggleShop();
    hud.ToggleHeroOverview();
    hud.ToggleDeathSummary();
    EXPECT_EQ(hud.GetChatManager(), &hud.GetChat());
    EXPECT_FALSE(hud.IsPointOverHud(Point(960, 300)));
    EXPECT_TRUE(capture.Asserts().empty());
}

namespace
{
// The HUD over a client playing a recording back; the screen bed, which reads from a data folder
// of its own, comes once the recording plays.
class HudPlaybackTest : public FenPlaybackWatcher
{
protected:
    // A failed ASSERT returns only from this function, not from the test that calls it, so callers
    // check HasFatalFailure before they use the HUD or the screen.
    void StartWatchingOnScreen()
    {
        StartWatching();
        // The same holds one level down: a failure inside StartWatching returns here, and going on
        // would build a HUD over a client that is not playing anything.
        ASSERT_FALSE(HasFatalFailure());
        watcher.isGameStarted = true;
        // Built here and not as a plain member because the client it watches is ready only once
        // the playback runs.
        hud = std::make_unique<Hud>(&watcher);
        screen = std::make_unique<ScreenTestBed>(ShippedHudBrushNames(), std::vector<std::string>{}, kHudDesignWidth,
                                                 kHudDesignHeight);
        UseShippedHudFiles(screen->bed);
        // From here the order is the same as in the other fixture: files, registrations, load, and
        // the attachment last.
        hud->RegisterDefs(screen->bed.Registrations());
        screen->bed.LoadAllDefs();
        screen->bed.Attach(*hud);
    }

    // Returns the states in a fixed order, pause, game feedback, shop feedback, so that a test can
    // compare all three with one expected list.
    std::vector<bool> MatchWindowsVisible() const
    {
        return {hud->GetPauseWindow().IsVisible(), hud->GetGameInputFeedbackWindow().IsVisible(),
                hud->GetShopInputFeedbackWindow().IsVisible()};
    }

    GameSettings settings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    // Declared before the screen so that it is destroyed after it, as the HUD is still attached to
    // the screen's root at the end of a test.
    std::unique_ptr<Hud> hud;
    std::unique_ptr<ScreenTestBed> screen;
};
} // namespace

TEST_F(HudPlaybackTest, DuringAPlaybackTheMatchWindowsFollowTheControlBarAndTheFrameTakesItsPlaybackLayout)
{
    StartWatchingOnScreen();
    ASSERT_FALSE(HasFatalFailure());
    // Starts only after the recording is playing and the HUD is attached, so the check at the end
    // counts asserts raised by the test's own steps alone.
    OutputCapture capture;
    WorldRecordPlaybacker& playbacker = watcher.GetRecordPlaybacker();
    const std::vector<bool> shown(3, true);
    const std::vector<bool> hidden(3, false);

    // The frame picks its layout when this signal arrives, by whether the client is playing a
    // recording back at that moment.
    hud->OnSignal(GameSignal(GameSignalType::GameStarted));
    EXPECT_EQ(hud->GetFramePanel().layoutIndex, Hud::kPlaybackFrameLayout);
    // Hiding the bar alone sends nothing to the HUD, so the windows keep their state until the
    // signal below.
    playbacker.SetControlBarVisible(false);
    EXPECT_EQ(MatchWindowsVisible(), shown) << "nothing changes before the signal";
    hud->OnSignal(GameSignal(GameSignalType::PlaybackToggleChanged));
    EXPECT_EQ(MatchWindowsVisible(), hidden);
    playbacker.SetControlBarVisible(true);
    hud->OnSignal(GameSignal(GameSignalType::PlaybackToggleChanged));
    EXPECT_EQ(MatchWindowsVisible(), shown);
    // The control bar is visible at this point, so cinematic mode is the only thing that can hide
    // the windows.
    settings.cinematicModeEnabled.SetValue(true);
    hud->OnSignal(GameSignal(GameSignalType::CinematicModeChanged));
    EXPECT_EQ(MatchWindowsVisible(), hidden) << "cinematic mode hides them whatever the bar";
    // No signal follows this change directly. It takes effect with the next one, sent after the
    // playback has been reset.
    settings.cinematicModeEnabled.SetValue(false);

    // Once the playback is over the bar no longer counts and the frame is the match's again.
    playbacker.SetControlBarVisible(false);
    // The bar is hidden before the reset, so finding the windows shown afterwards proves that its
    // state is ignored once no playback runs.
    playbacker.Reset();
    hud->OnSignal(GameSignal(GameSignalType::PlaybackToggleChanged));
    EXPECT_EQ(MatchWindowsVisible(), shown);
    // The signal that chose the playback layout is sent again, and with the playback over the same
    // choice now gives the match layout.
    hud->OnSignal(GameSignal(GameSignalType::GameStarted));
    EXPECT_EQ(hud->GetFramePanel().layoutIndex, Hud::kMatchFrameLayout);
    EXPECT_TRUE(capture.Asserts().empty());
}
