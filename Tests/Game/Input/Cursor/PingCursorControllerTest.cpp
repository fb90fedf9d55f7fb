// The ping cursor's controller on its own: the place of a held press picks the wheel, whatever the
// kind of ping, and the release pings the wheel's choice.
#include "Game/Input/Cursor/PingCursorController.h"

#include "Game/Core/GameSettings.h"
#include "Support/FakeGameInputTargets.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

// Walks one controller per case through a press, an update before the reveal delay, one after it
// and a release, using fake wheels and a fake client. Both places are tried with two kinds of
// ping, Alert at each, so a wheel picked by kind would fail.
TEST(PingCursorControllerTest, APressHeldOverAPlaceOpensThatPlacesWheelWhateverItsKind)
{
    OutputCapture capture;
    GameSettings settings;
    GameSettings* previousSettings = std::exchange(g_gameSettings, &settings);
    FakeHud hud;
    FakeHudPingWheel mainViewWheel;
    FakeHudPingWheel miniMapWheel;
    hud.mainViewWheel = &mainViewWheel;
    hud.miniMapWheel = &miniMapWheel;
    struct Case
    {
        CursorInputEventLocation location;
        WorldPingType pressed;
        FakeHudPingWheel* opened;
        FakeHudPingWheel* closed;
    };
    for (const Case& each :
         {Case{CursorInputEventLocation::MainView, WorldPingType::Alert, &mainViewWheel, &miniMapWheel},
          Case{CursorInputEventLocation::MainView, WorldPingType::Danger, &mainViewWheel, &miniMapWheel},
          Case{CursorInputEventLocation::MiniMap, WorldPingType::Retreat, &miniMapWheel, &mainViewWheel},
          Case{CursorInputEventLocation::MiniMap, WorldPingType::Alert, &miniMapWheel, &mainViewWheel}})
    {
        SCOPED_TRACE(std::string(ToString(each.location)) + " " + ToString(each.pressed));
        // Reset by assignment, because the HUD and the case table hold pointers to these two
        // objects.
        mainViewWheel = FakeHudPingWheel();
        miniMapWheel = FakeHudPingWheel();
        // The wheels hover different types, neither of them a pressed kind, so AssistMe in the
        // sent ping can only come from the opened wheel.
        each.opened->hoveredType = WorldPingType::AssistMe;
        each.closed->hoveredType = WorldPingType::HeroMissing;
        FakeMatchClient client;
        CursorInputEventParams params;
        params.SetLocation(each.location);
        params.SetTerrainPosition(Vector3(1.0f, 2.0f, 3.0f));

        PingCursorController controller;
        controller.OnPressed(each.pressed, params, Point(5, 6), 10.0f);
        // Only 0.05 after the press at 10.0; the next update, 1.0 after it, is past the delay.
        controller.Update(&hud, 10.05f);
        EXPECT_FALSE(controller.IsWheelOpen()) << "before the reveal delay";
        controller.Update(&hud, 11.0f);
        EXPECT_TRUE(controller.IsWheelOpen());
        ASSERT_EQ(1u, each.opened->shownAt.size());
        EXPECT_EQ(5, each.opened->shownAt[0].x);
        EXPECT_EQ(6, each.opened->shownAt[0].y);
        EXPECT_TRUE(each.closed->shownAt.empty());
        // Released away from the press at (5, 6); the hovered type still decides the ping.
        controller.OnReleased(&client, Point(50, 6));
        EXPECT_FALSE(each.opened->isShown);
        ASSERT_EQ(1u, client.sentCommands.size());
        std::string kind;
        // Found by label, so field order is irrelevant; without a match the kind stays empty and
        // the comparison fails.
        for (const RecordingArchive::Entry& entry : client.sentCommands[0].fields)
            if (entry.label == "pingType")
                kind = entry.value;
        EXPECT_EQ("AssistMe", kind);
    }
    EXPECT_TRUE(capture.Asserts().empty());
    g_gameSettings = previousSettings;
}
