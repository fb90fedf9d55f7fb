// The surrender vote window as the program draws it: a match of five a side on the shipped map's
// skirmish with fast surrender, a vote of the active player's team started by a team mate and answered by two
// others (one yes, one no) while the local player has not answered, the HUD's shipped definitions
// over the shipped styles on a headless device at a third of the HUD's design size, the answers'
// animations over on the test clock, compared, cut to the window's area, with a kept picture.
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Core/Window/WindowDefSystem.h"
#include "Game/Command/Type/SurrenderVoteCommand.h"
#include "Game/Window/Hud/SurrenderVoteWindow/SurrenderVoteWindow.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/Surrender/WorldSurrender.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/RecordingSoundSystem.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedTestClock.h"
#include "Support/ScoreHudScreen.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedGlPainter.h"
#include "Support/ShippedHudFiles.h"
#include "Support/ShippedScreenLibrary.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
RenderDeviceOptions VotePictureWindow()
{
    RenderDeviceOptions options = SmallNormalWindow();
    options.windowSize = Size(640, 360);
    return options;
}

class SurrenderVotePictureTest : public ScoreHudScreen
{
protected:
    // The game first, from the shipped data; then the device, whose data folder holds the shipped
    // brushes, fonts, textures and window definitions the HUD reads.
    void StartDrawing()
    {
        DebugWorldState fast;
        fast.fastSurrender = true;
        StartGame(5, {}, fast, "Highmoor_Skirmish");
        if (HasFatalFailure())
            return;
        client.isSetup = true;
        client.SetActivePlayer(client.activePlayerIndex, false);
        drawing = std::make_unique<ShippedGlPainter>(VotePictureWindow());
        ASSERT_TRUE(drawing->Setup());
        strings.LoadTable(ShippedEnglishStrings());
        for (const std::string& name : ShippedHudFileNames())
        {
            const std::string file = "Window/" + name + WindowDefSystem::kExtension;
            drawing->shaders.data.Write(file, ReadWholeFile(std::string(TestPaths::DataDir()) + "/" + file));
        }
        registrations = std::make_unique<WindowDefRegistrations>(styles.defs);
        hud = std::make_unique<Hud>(&client);
        hud->RegisterDefs(*registrations);
        styles.Load(drawing->shaders.data);
        root.SetArea(Rect(0, 0, drawing->width, drawing->height));
        hud->SetupWindows();
        root.AddChild(*hud);
        root.RefreshLayoutRecursive();
    }

    void TearDown() override
    {
        root.RemoveAllChildren();
        hud.reset();
        registrations.reset();
        styles.Teardown();
        if (drawing != nullptr)
            drawing->Teardown();
        drawing.reset();
    }

    // The command as the host executes it for the seat of team 0, with five voters.
    void Vote(int32_t seatOnTeam, bool desiresSurrender)
    {
        Entity* player = world.Players().GetPlayer(world.GetPlayerSlots().FindSlotIndexOnTeam(0, seatOnTeam));
        ASSERT_NE(player, nullptr);
        SurrenderVoteCommand command;
        command.playerId = EntityReference(player->GetId());
        command.desiresSurrender = desiresSurrender;
        command.votingPlayerCount = 5;
        OutputCapture quiet;
        World::RandModifiableScope simulating(world);
        command.Execute(world, player->IPlayer()->playerIndex);
    }

    ScopedTestClock clock;
    RecordingSoundSystem sound;
    ScopedGlobal<SoundSystem> soundGlobal{g_soundSystem, &sound};
    ScopedStringSystem strings;
    ShippedScreenLibrary styles;
    std::unique_ptr<ShippedGlPainter> drawing;
    std::unique_ptr<WindowDefRegistrations> registrations;
    RootWindow root;
    ScopedGlobal<RootWindow> rootGlobal{g_rootWindow, &root};
};
} // namespace

TEST_F(SurrenderVotePictureTest, AVoteOfTheOwnTeamWithTwoAnswersLooksAsKept)
{
    StartDrawing();
    ASSERT_FALSE(HasFatalFailure());
    Vote(1, true);
    Vote(2, false);
    ASSERT_TRUE(world.Surrender().IsVoteActive(0));
    hud->Update(0.01f);
    SurrenderVoteWindow& vote = hud->GetSurrenderVoteWindow();
    ASSERT_TRUE(vote.IsVisible());
    // Past the answers' animations: each slot shows its icon.
    clock.Advance(2000);
    root.RefreshLayoutRecursive();
    const RenderedImage frame = drawing->DrawFrame(root, vote, Point(-1, -1));
    const Rect& area = vote.Area();
    const RenderedImage image = frame.Cropped(area.left, area.top, area.right, area.bottom);
    ASSERT_GT(image.size.width, 0) << "the vote window lies outside the frame";
    const std::string reference = std::string(TestPaths::SourceDir()) +
                                  "/Tests/Game/Window/Hud/SurrenderVoteWindow/Fixtures/SurrenderVoteWindow.bmp";
    EXPECT_EQ("", image.Differences(RenderedImage::LoadBmp(reference)))
        << "drawn: " << image.SaveToTemp("SurrenderVoteWindow-drawn.bmp");
    EXPECT_TRUE(drawing->shaders.capture.Asserts().empty()) << drawing->shaders.capture.Asserts()[0];
    EXPECT_TRUE(drawing->shaders.capture.Errors().empty()) << drawing->shaders.capture.Errors()[0];
}
