// The ping cursor's controller on its own: a press of a ping type that no wheel offers.
#include "Game/Input/Cursor/PingCursorController.h"

#include "Game/Core/GameSettings.h"
#include "Support/FakeGameInputTargets.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

TEST(PingCursorControllerTest, APressOfATypeWithoutAWheelOpensNoneAndIsForgotten)
{
    OutputCapture capture;
    GameSettings settings;
    GameSettings* previousSettings = std::exchange(g_gameSettings, &settings);
    FakeHud hud;
    FakeHudPingWheel wheel;
    hud.alertWheel = &wheel;
    hud.retreatWheel = &wheel;
    FakeMatchClient client;
    CursorInputEventParams params;
    params.SetLocation(CursorInputEventLocation::MainView);
    params.SetTerrainPosition(Vector3(1.0f, 2.0f, 3.0f));

    PingCursorController controller;
    controller.OnPressed(WorldPingType::Danger, params, Point(5, 6), 10.0f);
    EXPECT_TRUE(controller.IsHeld());
    controller.Update(&hud, 11.0f);
    EXPECT_EQ(std::vector<std::string>{"false"}, capture.Asserts());
    EXPECT_FALSE(controller.IsHeld());
    EXPECT_FALSE(controller.IsWheelOpen());
    EXPECT_EQ(WorldPingType::Invalid, controller.GetPingType());
    controller.OnReleased(&client, Point(5, 6));
    EXPECT_TRUE(wheel.shownAt.empty());
    EXPECT_TRUE(client.sentCommands.empty());

    // A known type held as long opens its wheel.
    controller.OnPressed(WorldPingType::Retreat, params, Point(5, 6), 10.0f);
    controller.Update(&hud, 11.0f);
    EXPECT_TRUE(controller.IsWheelOpen());
    g_gameSettings = previousSettings;
}
