/*
 * Checks which unit a match client puts in view when the game is over. The fixture links a world,
 * a fake client and a recording view, and the test runs the client's game-over handling once with
 * the package's script and once with a script that names a unit. The unit travels from the script
 * through the client to the view's focus call, which only stores the pointer for comparison.
 */
#include "Game/World/Script/WorldScript.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientMainView.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A game mode that names a unit to show once the match is over.
class FocusingWorldScript : public WorldScript
{
public:
    explicit FocusingWorldScript(Entity* unit)
        : unit(unit)
    {
    }
    Entity* GetAfterVictoryFocusUnit() const override { return unit; }

private:
    Entity* unit;
};

class FocusRecordingMainView : public WorldClientMainView
{
public:
    void Update(float) override {}
    void OnTick() override {}
    void FocusCameraOnPosition(const Vector3&) override {}
    void FocusCameraOnUnit(Entity& unit) override { focusedUnits.push_back(&unit); }
    void SetCameraMode(CameraMode) override {}
    void ResetCamera(bool) override {}
    void Reset() override {}

    std::vector<Entity*> focusedUnits;
};

class WorldClientGameOverTest : public AbilityUnitWorld
{
protected:
    WorldClientGameOverTest()
    {
        // The world and the fake client must know each other before a test runs, since the
        // handling reaches the script through the world.
        fake.world = &client;
        client.SetWorldClient(&fake, nullptr);
        fake.SetMainView(&view);
    }
    ~WorldClientGameOverTest() override
    {
        // The base class owns the world, so the fake client dies before it. The link is therefore
        // cut here, after the state's teardown, or the world would keep a dangling pointer.
        OutputCapture capture;
        if (client.IsStateValid())
            client.TeardownState();
        client.SetWorldClient(nullptr, nullptr);
    }

    // Outlives the client it is given to.
    FocusRecordingMainView view;
    FakeMatchClient fake;
};
} // namespace

TEST_F(WorldClientGameOverTest, TheViewShowsTheUnitTheGameModeNamesAndNothingWithoutOne)
{
    OutputCapture capture;
    // The package's own mode names no unit.
    fake.WorldClient::OnGameOver();
    EXPECT_TRUE(view.focusedUnits.empty());

    Entity* keep = CreateUnit(client, "Test_Plain");
    client.ReplaceScript(new FocusingWorldScript(keep));
    // The qualified call runs WorldClient's own handling even where the fake overrides it.
    fake.WorldClient::OnGameOver();
    EXPECT_EQ(std::vector<Entity*>{keep}, view.focusedUnits);
    EXPECT_TRUE(capture.Asserts().empty());
}
