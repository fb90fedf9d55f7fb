/*
 * Checks the record that describes how a match host is set up: what Print shows, how its setters
 * limit their input, and how a custom game, given seats or a saved game fill in its lobby. Output
 * is recorded by an OutputCapture for as long as it lives, so tests open one just before the call
 * they examine and compare printed lines, errors and asserts. The saved game tests write files
 * through a running match or by hand and then read them back through the record.
 */
#include "Game/WorldServer/WorldServerSetupParams.h"

#include "Game/World/Save/WorldSaveHeader.h"
#include "Game/World/World.h"
#include "Game/World/WorldGameMode.h"
#include "Support/FenMatch.h"
#include "Support/OutputCapture.h"
#include "Support/TestSeats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The mode asks for two teams of five with easy computer players, which gives ten seats, five of
// them computer players. The tests compare both the seats and the difficulty with this.
WorldGameMode VsAiGameMode()
{
    WorldGameMode mode;
    mode.id = "Marsh_VsAi";
    mode.playerSlotConfiguration = PlayerSlotConfiguration::TwoTeams_FivePlayers_VsAi;
    mode.aiDifficulty = PlayerAiDifficulty::Easy;
    return mode;
}

// The printed lines whose key is key.
Strings LinesOf(const OutputCapture& capture, const std::string& key)
{
    Strings lines;
    for (const std::string& line : capture.PrintedLines())
    {
        // The blank after the key ends it, so a key that is only the beginning of a longer one
        // does not match: "Record" would not return the RecordFileName line.
        if (line.rfind("> " + key + " ", 0) == 0)
            lines.push_back(line);
    }
    return lines;
}
} // namespace

TEST(WorldServerSetupParamsTest, ADefaultRecordPrintsEveryFieldInOrderWithItsSetupTypeReported)
{
    WorldServerSetupParams params;
    OutputCapture capture;
    params.Print();
    // Compared as a whole, so a new, renamed or moved field in Print needs its line changed here
    // too. The blanks count as well: SetupType has its equals sign further left than the other
    // keys.
    const Strings expected = {
        "> SetupType                       = ",
        "> GameType                           = ",
        "> MatchType                          = ",
        "> WorldGameModeId                    = ",
        "> FileName                           = ",
        "> RandomSeed                         = -1",
        "> GameId                             = 0",
        "> HasPassword                        = false",
        "> StartGamePaused                    = false",
        "> WillExecuteAnyCommands             = false",
        "> WillExecuteDebugCommands           = false",
        "> Port                               = 0",
        "> ConnectionTimeout                  = 60.000000 seconds",
        "> LobbyMode                          = OpenPick",
        "> StrictJoinGame                     = false",
        "> InfiniteClientPauses               = false",
        "> SendPacketLogFileName              = ",
        "> ReceivePacketLogFileName           = ",
        "> WorldEventLogFileName              = ",
        "> EventCaptureFileName               = ",
        "> RecordFileName                     = ",
        "> RecordGameVersion                  = ",
        "> SaveWhenClientRejoins              = false",
        "> GameRewardInfo                     = { Win:0 , Loss:0 , OverTime:0 (0 - 0 seconds) }",
        "> IsAfkDetectionEnabled              = false",
        "> IsNoHeroPickedKickingEnabled       = false",
        "> HostServerConnectionEndPoint       = 0.0.0.0:0",
        "> Checksum                           = { interval:0 , first:false , rejoin:false , quick:false , save:false , "
        "canForce:false }",
    };
    // GameType and MatchType are unset as well and print empty, yet only the setup type is
    // reported by an assert.
    EXPECT_EQ(expected, capture.PrintedLines());
    // The unset kind has no name.
    EXPECT_EQ(Strings{"false"}, capture.Asserts());
}

TEST(WorldServerSetupParamsTest, APasswordIsPrintedOnlyAsBeingThere)
{
    WorldServerSetupParams params;
    params.SetupType = WorldServerSetupType::ProxyServer;
    params.GameType = Qor::GameType::Custom;
    // This is 2 to the power of 53 plus 1, the first whole number a double cannot hold. Printed by
    // way of a double it would end in 2, and 32 bits would not hold it either.
    params.GameId = 9007199254740993;
    params.Password = "hunter2-secret";
    params.GameRewardInfo.rewardPointsFromWin = 12;
    params.GameRewardInfo.rewardPointsFromLoss = 4;
    params.GameRewardInfo.rewardPointsFromOverTime = 7;
    params.GameRewardInfo.minGameDuration = 600;
    params.GameRewardInfo.maxGameDuration = 2400;
    params.HostServerConnectionEndPoint = IpAddressAndPort("10.1.2.3:7777");
    // Written straight to the field, past the rounding and the warning in SetInterval.
    params.ChecksumParams.interval = 5000;
    params.ChecksumParams.first = true;
    params.ChecksumParams.canForce = true;
    OutputCapture capture;
    params.Print();
    // With a setup type that has a name, Print reports nothing, unlike for the default record.
    EXPECT_TRUE(capture.IsClean());
    // Looks for the first part of the password only, so a shortened one would be found too. Each
    // line is searched, not just the one about the password.
    for (const std::string& line : capture.PrintedLines())
        EXPECT_EQ(std::string::npos, line.find("hunter2")) << line;
    EXPECT_EQ(Strings{"> SetupType                       = ProxyServer"}, LinesOf(capture, "SetupType"));
    EXPECT_EQ(Strings{"> GameType                           = Custom"}, LinesOf(capture, "GameType"));
    EXPECT_EQ(Strings{"> GameId                             = 9007199254740993"}, LinesOf(capture, "GameId"));
    EXPECT_EQ(Strings{"> HasPassword                        = true"}, LinesOf(capture, "HasPassword"));
    EXPECT_EQ(Strings{"> GameRewardInfo                     = { Win:12 , Loss:4 , OverTime:7 (600 - 2400 seconds) }"},
              LinesOf(capture, "GameRewardInfo"));
    EXPECT_EQ(Strings{"> HostServerConnectionEndPoint       = 10.1.2.3:7777"},
              LinesOf(capture, "HostServerConnectionEndPoint"));
    EXPECT_EQ(Strings{"> Checksum                           = { interval:5000 , first:true , rejoin:false , "
                      "quick:false , save:false , canForce:true }"},
              LinesOf(capture, "Checksum"));
}

// The send interval is 5 here, as the cases show: 12 goes down to 10 and 5001 to 5000, while 15
// stays. A 4 becomes 0, the same value as an interval that was never set, but with the warning.
TEST(WorldServerSetupParamsTest, AChecksumIntervalIsLoweredToAMultipleOfTheSendInterval)
{
    const struct
    {
        int32_t configured;
        int32_t interval;
        bool warns;
    } cases[] = {{12, 10, true}, {15, 15, false}, {0, 0, false}, {4, 0, true}, {5001, 5000, true}};
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.configured);
        WorldServerSetupChecksumParams checksum;
        // A new capture for each case, so that a warning from an earlier one is not counted again.
        OutputCapture capture;
        checksum.SetInterval(entry.configured);
        EXPECT_EQ(entry.interval, checksum.interval);
        const Strings warning = {"WARNING : Forcing ValidateChecksumTickInterval to be a multiple of "
                                 "SendCommandsTickInterval or else validation will never be done!"};
        // The warning is tied to a changed value: 0 and 15 are already multiples and must stay
        // silent.
        EXPECT_EQ(entry.warns ? warning : Strings{}, capture.PrintedLines());
    }
}

TEST(WorldServerSetupParamsTest, FileNamesKeepAtMost255CharactersAndReportALongerOne)
{
    // Exactly the longest name that fits, to pin the limit from below; it must be kept whole and
    // without an error.
    const std::string fits(255, 'f');
    const std::string tooLong(300, 'g');
    WorldServerSetupParams params;
    OutputCapture capture;
    params.SetSendPacketLogFileName(fits.c_str());
    params.SetReceivePacketLogFileName("receive.log");
    params.SetWorldEventLogFileName("events.log");
    params.SetEventCaptureFileName("capture.bin");
    // The only setter here that fills two fields, the file name and the game version that goes
    // with the record.
    params.SetRecordFileName("match.record", "1.2.3");
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(fits, params.SendPacketLogFileName.GetBuffer());
    EXPECT_STREQ("receive.log", params.ReceivePacketLogFileName.GetBuffer());
    EXPECT_STREQ("events.log", params.WorldEventLogFileName.GetBuffer());
    EXPECT_STREQ("capture.bin", params.EventCaptureFileName.GetBuffer());
    EXPECT_STREQ("match.record", params.RecordFileName.GetBuffer());
    EXPECT_STREQ("1.2.3", params.RecordGameVersion.GetBuffer());

    params.SetWorldEventLogFileName(tooLong.c_str());
    // A name that is too long is cut to its first 255 characters and still replaces the earlier
    // "events.log"; it is not refused.
    EXPECT_EQ(tooLong.substr(0, 255), params.WorldEventLogFileName.GetBuffer());
    // Stops the test when there is no error, since the next line reads the first one.
    ASSERT_EQ(1u, capture.Errors().size());
    // Position 0 means that the error begins with this text; what follows it is left open.
    EXPECT_EQ(0u, capture.Errors()[0].find("StringCopy failed. ")) << capture.Errors()[0];
}

TEST(WorldServerSetupParamsTest, ACustomGameSeatsTheModesConfigurationInGameSetup)
{
    WorldServerSetupParams params;
    OutputCapture capture;
    params.SetupForCustomGame(VsAiGameMode(), Qor::LobbyMode::BlindPick, 4242);
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(WorldServerSetupType::StartNewGame, params.SetupType);
    EXPECT_STREQ("Marsh_VsAi", params.WorldGameModeId.GetBuffer());
    EXPECT_EQ(4242, params.RandomSeed);
    EXPECT_TRUE(params.WillExecuteAnyCommands);
    // The mode's id is kept twice, in the record and in the lobby's own parameters, and both have
    // to agree.
    EXPECT_STREQ("Marsh_VsAi", params.lobby.params.worldGameModeId);
    EXPECT_EQ(Qor::LobbyMode::BlindPick, params.lobby.params.lobbyMode);
    // The state a lobby starts in and the state it is in are separate fields, and the setup has to
    // set both.
    EXPECT_EQ(LobbyState::GameSetup, params.lobby.initialLobbyState);
    EXPECT_EQ(LobbyState::GameSetup, params.lobby.state);
    EXPECT_EQ(10, params.lobby.playerSlots.Count());
    EXPECT_EQ(5, params.lobby.playerSlots.CountAi());
    // Seat 9 is the last of the ten and belongs to a computer player, so it shows that the mode's
    // difficulty reached the seats.
    EXPECT_EQ(PlayerAiDifficulty::Easy, params.lobby.playerSlots.Slot(9)._coreState._playerAiDifficulty);
    // Seating the lobby counts as one change. A lobby left alone would still be at 0.
    EXPECT_EQ(1, params.lobby.changeNumber);
    // A custom game waits in game setup, so no countdown may be running yet.
    EXPECT_EQ(LobbyCountdownType::Invalid, params.lobby.countdown.countdownType);
}

TEST(WorldServerSetupParamsTest, GivenSlotsStartHeroSelectionWithTheAllPickCountdown)
{
    PlayerSlots slots;
    // One seat per team, on purpose different from the ten seats of the mode passed in below.
    slots.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
    SeatHuman(slots.Slot(0), "Ada");
    SeatHuman(slots.Slot(1), "Bo");
    WorldServerSetupParams params;
    OutputCapture capture;
    params.SetupForGivenSlots(VsAiGameMode(), Qor::LobbyMode::OpenPick, 77, slots);
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(WorldServerSetupType::StartNewGame, params.SetupType);
    EXPECT_EQ(77, params.RandomSeed);
    EXPECT_TRUE(params.WillExecuteAnyCommands);
    EXPECT_STREQ("Marsh_VsAi", params.lobby.params.worldGameModeId);
    EXPECT_EQ(LobbyState::AvatarSelection, params.lobby.initialLobbyState);
    EXPECT_EQ(LobbyState::AvatarSelection, params.lobby.state);
    // The given seats win over the mode's configuration: two and not ten.
    ASSERT_EQ(2, params.lobby.playerSlots.Count());
    EXPECT_EQ(2, params.lobby.playerSlots.CountHumans());
    // This is the countdown even though the lobby mode is OpenPick.
    EXPECT_EQ(LobbyCountdownType::AllPick, params.lobby.countdown.countdownType);
    // The countdown's start and the seats each move the lobby on.
    EXPECT_EQ(2, params.lobby.changeNumber);
    // The lambda opens a capture of its own around Print, so that only the lines of this call are
    // searched.
    EXPECT_EQ(Strings{"> LobbyMode                          = OpenPick"}, [&] {
        OutputCapture print;
        params.Print();
        return LinesOf(print, "LobbyMode");
    }());
}

// Adds nothing to FenMatch, which provides the running server and the data folder, but gives these
// tests a suite name of their own.
class WorldServerSetupParamsSavedGameTest : public FenMatch
{
};

TEST_F(WorldServerSetupParamsSavedGameTest, ASavedGameTakesItsHeadersSeatsWithoutLobbyPhase)
{
    StartServerMatch();
    // Saved while both humans were connected to the saving host.
    PlayerSlots& saved = server.GetPlayerSlots();
    // Gives the humans the sockets 41 and 42 in seat order, as if each were connected. Computer
    // players get none and do not use up a number.
    for (int32_t i = 0, socket = 41; i < saved.Count(); ++i)
    {
        if (saved.Slot(i).IsOccupiedWithHuman())
            saved.Slot(i).SetSocket(socket++);
    }
    // Without connected humans in the file, the later check for none after loading would prove
    // nothing.
    ASSERT_EQ(2, saved.CountConnectedHumans());
    const std::string path = systems.Data().Path("hosted.save");
    {
        // The inner block ends this capture before the next one starts, so output from saving and
        // from loading stays apart.
        OutputCapture capture;
        server.SaveGame(path.c_str());
        ASSERT_TRUE(capture.IsClean());
    }
    WorldServerSetupParams params;
    OutputCapture capture;
    params.SetupForSavedGame(path.c_str());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
    EXPECT_EQ(0, params.lobby.playerSlots.CountConnectedHumans()) << "the saving host's connections are not this one's";
    EXPECT_EQ(WorldServerSetupType::LoadSavedGame, params.SetupType);
    EXPECT_EQ(path, params.FileName.GetBuffer());
    EXPECT_TRUE(params.WillExecuteAnyCommands);
    // A loaded game goes on without seat or hero selection, so both states are None, in contrast
    // to the two setups for a new game.
    EXPECT_EQ(LobbyState::None, params.lobby.initialLobbyState);
    EXPECT_EQ(LobbyState::None, params.lobby.state);
    // Seats come from the file's header. They must match the saving server's in number before the
    // humans are counted.
    ASSERT_EQ(server.GetPlayerSlots().Count(), params.lobby.playerSlots.Count());
    EXPECT_EQ(2, params.lobby.playerSlots.CountHumans());
    // Taking over the saved seats counts as one change of the lobby.
    EXPECT_EQ(1, params.lobby.changeNumber);
}

TEST_F(WorldServerSetupParamsSavedGameTest, ASavedGameWhoseHeaderCannotBeReadKeepsTheLobby)
{
    // Only this file is written; "missing.save" stays absent, so the loop covers a header that
    // cannot be parsed and a file that cannot be opened.
    systems.Data().Write("broken.save", "TXT\r\nversionNumber 1\r\nvolume 3\r\n");
    for (const char* name : {"broken.save", "missing.save"})
    {
        SCOPED_TRACE(name);
        const std::string path = systems.Data().Path(name);
        WorldServerSetupParams params;
        // Two seats and a state that a saved game would not set, so that a lobby overwritten by a
        // failed load would be noticed.
        params.lobby.playerSlots.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
        params.lobby.state = LobbyState::GameSetup;
        OutputCapture capture;
        params.SetupForSavedGame(path.c_str());
        // The setup type changes even when the header cannot be read; only the lobby stays as it
        // was.
        EXPECT_EQ(WorldServerSetupType::LoadSavedGame, params.SetupType);
        EXPECT_EQ(2, params.lobby.playerSlots.Count());
        EXPECT_EQ(LobbyState::GameSetup, params.lobby.state);
        // Still 0, since nothing was taken over; a successful load would have made it 1.
        EXPECT_EQ(0, params.lobby.changeNumber);
        // Guards the use of back() below, which needs at least one error.
        ASSERT_FALSE(capture.Errors().empty());
        // Only the last error is checked, because the reader may report its own trouble before it.
        EXPECT_NE(std::string::npos, capture.Errors().back().find("the lobby is kept")) << capture.Errors().back();
    }
}

// For another setup type the call reports its failed condition and returns null. The record has no
// file name here, and the single assert with no further one shows that the call stops at that
// check.
TEST(WorldServerSetupParamsTest, TheSavedGameHeaderIsReadOnlyForALoadedGame)
{
    WorldServerSetupParams params;
    params.SetupType = WorldServerSetupType::StartNewGame;
    OutputCapture capture;
    EXPECT_EQ(nullptr, params.ReadSavedGameHeader());
    EXPECT_EQ(Strings{"setupType == WorldServerSetupType::LoadSavedGame"}, capture.Asserts());
}
