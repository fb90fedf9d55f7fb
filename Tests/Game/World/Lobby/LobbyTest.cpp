/*
 * Runs requests, joins, disconnects and hero picks against small lobbies and checks what a caller
 * can observe: the answer, the printed lines, the change number and who sits where. Two tables
 * drive the first half: a row names a function that builds a fresh lobby, the call's input and the
 * exact outcome, and one parameterized test body runs it. SetupLobby is the base of SelectionLobby
 * and RunningLobby, so moving its seats or its change number shifts the expectations of many rows.
 * Later tests let the lobby draw heroes from a random stream and check which ones may come out.
 */
#include "Game/World/Lobby/Lobby.h"

#include "Support/FakeWorldServer.h"
#include "Support/LobbyHeroes.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedStringSystem.h"
#include "Support/TestSeats.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Account ids and socket numbers are kept apart, 100 against 1, so a lookup that mixes them up
// finds nobody. The sockets also appear in the expected lines as Socket:1 and Socket:2.
constexpr int64_t kOwnerAccount = 100;
constexpr int32_t kOwnerSocket = 1;
constexpr int64_t kGuestAccount = 200;
constexpr int32_t kGuestSocket = 2;

// Each seat as its team and who sits there: "-" free, "H" human, "D" computer player, then the
// free slots' names.
std::string Describe(const Lobby& lobby)
{
    // For example "0- 0H 1H 1D |" is a free seat and a human on team 0, a human and a computer
    // player on team 1, and nobody waiting. The bar is written even when the free slots are empty.
    std::string text;
    for (int32_t i = 0; i < lobby.playerSlots.Count(); ++i)
    {
        const PlayerSlot& slot = lobby.playerSlots.Slot(i);
        text += (i > 0 ? " " : "") + std::to_string(slot.GetTeamIndex());
        text += slot.IsOccupiedWithAi() ? "D" : slot.IsOccupiedWithHuman() ? "H" : "-";
    }
    text += " |";
    for (const LobbyFreeSlot& slot : lobby.freeSlots)
        text += std::string(" ") + static_cast<const char*>(slot.playerDetails.playerName);
    return text;
}

// Gives the seat a socket as well. OccupyWithHuman alone makes a human without a connection, which
// RunningLobby uses for a player whose client is gone.
void SeatConnected(PlayerSlot& slot, int64_t accountId, const char* name, int32_t socketUid)
{
    slot.OccupyWithHuman(HumanDetails(accountId, name));
    slot.SetSocket(socketUid);
}

// Writes to the list directly instead of joining, so the change number stays the same and Join's
// checks for a present account or a full lobby do not apply.
void AddFreeSlot(Lobby& lobby, int64_t accountId, const char* name, int32_t socketUid)
{
    LobbyFreeSlot& slot = lobby.freeSlots.PushBack();
    slot.playerDetails = HumanDetails(accountId, name);
    slot.socketUid = socketUid;
}

// A custom game's setup on two seats a team, owned by the player waiting in the free slots; a
// guest sits at seat 2 and a computer player at seat 3.
Lobby SetupLobby()
{
    Lobby lobby;
    lobby.params.SetWorldGameModeId("Highmoor_Open");
    lobby.initialLobbyState = LobbyState::GameSetup;
    lobby.state = LobbyState::GameSetup;
    // Seats 0 and 1 belong to team 0, seats 2 and 3 to team 1.
    lobby.playerSlots.Setup(PlayerSlotConfiguration::TwoTeams_TwoPlayers, PlayerAiDifficulty::Hard);
    AddFreeSlot(lobby, kOwnerAccount, "Owner", kOwnerSocket);
    SeatConnected(lobby.playerSlots.Slot(2), kGuestAccount, "Guest", kGuestSocket);
    SeatAi(lobby.playerSlots.Slot(3));
    lobby.ownerAccountId = kOwnerAccount;
    // Tests that expect a full number count from this 10, so 13 there means a rise of three.
    lobby.changeNumber = 10;
    return lobby;
}

// Hero selection with the owner at seat 0, the guest at seat 2 and Sedgeborn's computer player at
// seat 3.
Lobby SelectionLobby()
{
    Lobby lobby = SetupLobby();
    // The owner moves from the free slots to seat 0. The waiting entry has to go, or the same
    // account and socket would be present twice.
    lobby.freeSlots.Clear();
    SeatConnected(lobby.playerSlots.Slot(0), kOwnerAccount, "Owner", kOwnerSocket);
    // Gives team 1 a taken hero, which the cases about available heroes build on.
    lobby.playerSlots.Slot(3).SetAiHero(DefId("Hero_Sedgeborn"));
    // The state is set by hand and not through FinishGameSetup, which would raise the number by
    // two and print a line. The number is therefore still 10.
    lobby.state = LobbyState::AvatarSelection;
    lobby.countdown.countdownType = LobbyCountdownType::AllPick;
    return lobby;
}

// One row of the request table. The lobby and the request are functions because the table is built
// before the tests run, while their DefId calls belong to the time when the fixture's heroes
// exist.
struct RequestCase
{
    // Becomes part of the test's name, so it has to be unique in the table and consist of letters,
    // digits or underscores.
    const char* name;
    Lobby (*start)();
    std::function<void(Lobby&)> request;
    // The complete output in order; an empty list means the request must print nothing.
    Strings prints;
    // Counted from the number the start function leaves. A refusal can still have 1 here, and an
    // accepted request more than 1.
    int32_t changeNumberRise;
    const char* seats;
};

class LobbyRequestTest : public testing::TestWithParam<RequestCase>
{
protected:
    LobbyHeroes heroes;
};

// Whether a refusal counts depends on the check that fails. In OccupyPlayerSlot a wrong phase or a
// missing owner right gives 0, while a full team or an unknown socket gives 1. ChangeAiHero gives
// 0 for a slot that does not exist, but 1 for one that is free or has a human. ChangeHero's
// refusals give 0. Moving a check to before or after the point where the number rises changes
// these rows.
const RequestCase kRequestCases[] = {
    {"OwnerTakesAFreeSeat",
     SetupLobby,
     [](Lobby& l) { l.OccupyPlayerSlot(kOwnerSocket, 0, false, PlayerAiDifficulty::Invalid, 1); },
     {},
     1,
     "0- 0H 1H 1D |"},
    {"AnUnavailableSeatFallsBackToTheTeamsFirstFreeSeat",
     SetupLobby,
     [](Lobby& l) { l.OccupyPlayerSlot(kOwnerSocket, 0, false, PlayerAiDifficulty::Invalid, 99); },
     {"OccupyPlayerSlot request from Socket:1. Requested player slot (99) but it is not available."},
     1,
     "0H 0- 1H 1D |"},
    {"AFullTeamIsRefusedButCounts",
     SetupLobby,
     [](Lobby& l) { l.OccupyPlayerSlot(kOwnerSocket, 1, false, PlayerAiDifficulty::Invalid, 3); },
     {"OccupyPlayerSlot request from Socket:1. Requested player slot (3) but it is not available.",
      "Ignoring OccupyPlayerSlot request from Socket:1. Requested team (1) does not have any available slots."},
     1,
     "0- 0- 1H 1D | Owner"},
    {"TheOwnTeamAgainIsRefusedButCounts",
     SetupLobby,
     [](Lobby& l) {
         // Makes room on team 1. With the team full, the request could be refused for lack of a
         // seat instead of for the guest already being on that team.
         l.playerSlots.Slot(3).Unoccupy();
         // A slot of -1 asks for no particular seat, so the line about an unavailable slot is not
         // printed.
         l.OccupyPlayerSlot(kGuestSocket, 1, false, PlayerAiDifficulty::Invalid, -1);
     },
     {"Ignoring OccupyPlayerSlot request from Socket:2. Guest is already on requested team(1)."},
     1,
     "0- 0- 1H 1- | Owner"},
    {"AGuestMovesToTheOtherTeam",
     SetupLobby,
     [](Lobby& l) { l.OccupyPlayerSlot(kGuestSocket, 0, false, PlayerAiDifficulty::Invalid, -1); },
     {},
     1,
     "0H 0- 1- 1D | Owner"},
    {"AStrangerHasNotJoined",
     SetupLobby,
     [](Lobby& l) { l.OccupyPlayerSlot(9, 0, false, PlayerAiDifficulty::Invalid, -1); },
     {"Ignoring OccupyPlayerSlot request from Socket:9. Has not joined the lobby yet."},
     1,
     "0- 0- 1H 1D | Owner"},
    {"OnlyTheOwnerAddsComputerPlayers",
     SetupLobby,
     [](Lobby& l) { l.OccupyPlayerSlot(kGuestSocket, 0, true, PlayerAiDifficulty::Easy, -1); },
     {"Ignoring OccupyPlayerSlot request from Socket:2. Only the lobby owner may ask for it."},
     0,
     "0- 0- 1H 1D | Owner"},
    {"TheOwnerAddsAComputerPlayer",
     SetupLobby,
     [](Lobby& l) { l.OccupyPlayerSlot(kOwnerSocket, 0, true, PlayerAiDifficulty::Easy, 1); },
     {},
     1,
     "0- 0D 1H 1D | Owner"},
    {"OutsideTheSetupNoSeatIsTaken",
     SelectionLobby,
     [](Lobby& l) { l.OccupyPlayerSlot(kOwnerSocket, 0, false, PlayerAiDifficulty::Invalid, 1); },
     {"Ignoring OccupyPlayerSlot request from Socket:1. Not in GameSetup phase."},
     0,
     "0H 0- 1H 1D |"},
    {"ASeatBeyondTheSeatsIsNotFreed",
     SetupLobby,
     [](Lobby& l) { l.UnoccupyPlayerSlot(kOwnerSocket, 4); },
     {"Ignoring UnoccupyPlayerSlot request from Socket:1. Requested slot (4) does not exist."},
     0,
     "0- 0- 1H 1D | Owner"},
    {"ANegativeSeatIsNotFreed",
     SetupLobby,
     [](Lobby& l) { l.UnoccupyPlayerSlot(kOwnerSocket, -7); },
     {"Ignoring UnoccupyPlayerSlot request from Socket:1. Requested slot (-7) does not exist."},
     0,
     "0- 0- 1H 1D | Owner"},
    {"AFreeSeatIsAlreadyFree",
     SetupLobby,
     [](Lobby& l) { l.UnoccupyPlayerSlot(kOwnerSocket, 0); },
     {"Ignoring UnoccupyPlayerSlot request from Socket:1. Requested slot (0) is already unoccupied."},
     0,
     "0- 0- 1H 1D | Owner"},
    {"AGuestCannotRemoveAComputerPlayer",
     SetupLobby,
     [](Lobby& l) { l.UnoccupyPlayerSlot(kGuestSocket, 3); },
     {"Ignoring UnoccupyPlayerSlot request from Socket:2. Only the lobby owner may ask for it."},
     0,
     "0- 0- 1H 1D | Owner"},
    {"TheOwnerRemovesAComputerPlayer",
     SetupLobby,
     [](Lobby& l) { l.UnoccupyPlayerSlot(kOwnerSocket, 3); },
     {},
     1,
     "0- 0- 1H 1- | Owner"},
    {"AGuestLeavesItsOwnSeatForTheFreeSlots",
     SetupLobby,
     [](Lobby& l) { l.UnoccupyPlayerSlot(kGuestSocket, 2); },
     {},
     1,
     "0- 0- 1- 1D | Owner Guest"},
    {"TheOwnerPushesAGuestOut",
     SetupLobby,
     [](Lobby& l) { l.UnoccupyPlayerSlot(kOwnerSocket, 2); },
     {},
     1,
     "0- 0- 1- 1D | Owner Guest"},
    {"AnAiHeroForASeatBeyondTheSeatsIsIgnored",
     SetupLobby,
     [](Lobby& l) { l.ChangeAiHero(16, kOwnerSocket, DefId("Hero_Marrowind")); },
     {"Ignoring ChangeAiHero request from Socket:1. Requested slot (16) does not exist."},
     0,
     "0- 0- 1H 1D | Owner"},
    {"AnAiHeroForAHumanSeatIsRefusedButCounts",
     SetupLobby,
     [](Lobby& l) { l.ChangeAiHero(2, kOwnerSocket, DefId("Hero_Marrowind")); },
     {"Ignoring ChangeAiHero request from Socket:1. Requested slot (2) is occupied by a human."},
     1,
     "0- 0- 1H 1D | Owner"},
    {"AnAiHeroForAFreeSeatIsRefusedButCounts",
     SetupLobby,
     [](Lobby& l) { l.ChangeAiHero(0, kOwnerSocket, DefId("Hero_Marrowind")); },
     {"Ignoring ChangeAiHero request from Socket:1. Requested slot (0) is currently unoccupied."},
     1,
     "0- 0- 1H 1D | Owner"},
    {"OnlyTheOwnerChoosesAiHeroes",
     SetupLobby,
     [](Lobby& l) { l.ChangeAiHero(3, kGuestSocket, DefId("Hero_Marrowind")); },
     {"Ignoring ChangeAiHero request from Socket:2. Only the lobby owner may ask for it."},
     0,
     "0- 0- 1H 1D | Owner"},
    {"OnlyTheOwnerFinishesTheSetup",
     SetupLobby,
     [](Lobby& l) {
         Lobby::SocketUids kicked;
         l.FinishGameSetup(kGuestSocket, kicked);
     },
     {"Ignoring FinishGameSetup request from Socket:2. Only the lobby owner may ask for it."},
     0,
     "0- 0- 1H 1D | Owner"},
    {"FinishingTheSetupStartsTheHeroSelection",
     SetupLobby,
     [](Lobby& l) {
         Lobby::SocketUids kicked;
         // The owner waits in the free slots and never took a seat, so finishing the setup puts
         // the owner's own socket 1 on the kicked list and empties the free slots. This one call
         // raises the number by two.
         l.FinishGameSetup(kOwnerSocket, kicked);
         EXPECT_EQ(1, kicked.Count());
         EXPECT_EQ(kOwnerSocket, kicked[0]);
         EXPECT_EQ(LobbyState::AvatarSelection, l.state);
         EXPECT_EQ(LobbyCountdownType::AllPick, l.countdown.countdownType);
     },
     {"Starting Lobby Countdown for AvatarSelection. LobbyMode=OpenPick"},
     2,
     "0- 0- 1H 1D |"},
    {"FinishingTheSetupTwiceIsIgnored",
     SelectionLobby,
     [](Lobby& l) {
         Lobby::SocketUids kicked;
         // Asked by the owner, so the refusal comes from the state and not from missing rights.
         l.FinishGameSetup(kOwnerSocket, kicked);
     },
     {"*** FinishGameSetup ignored because LobbyState = AvatarSelection"},
     0,
     "0H 0- 1H 1D |"},
    {"AHeroATeammateHasIsNotAvailable",
     SelectionLobby,
     [](Lobby& l) { l.ChangeHero(kGuestSocket, DefId("Hero_Sedgeborn")); },
     {"Ignoring ChangeHero request from Socket:2. Hero is not available."},
     0,
     "0H 0- 1H 1D |"},
    {"TheSameHeroOnTheEnemyTeamIsAllowed",
     SelectionLobby,
     [](Lobby& l) {
         // Availability is a matter of one team: seat 3 holds Sedgeborn on team 1, while seat 0
         // asks for team 0.
         l.ChangeHero(kOwnerSocket, DefId("Hero_Sedgeborn"));
         EXPECT_STREQ("Hero_Sedgeborn", l.playerSlots.Slot(0)._heroState._heroDefId.GetName());
     },
     {"Changing Hero { SocketUid:1 , Hero:Hero_Sedgeborn }"},
     1,
     "0H 0- 1H 1D |"},
    {"AHeroForAStrangerHasNoSeat",
     SelectionLobby,
     [](Lobby& l) { l.ChangeHero(9, DefId("Hero_Marrowind")); },
     {"Ignoring ChangeAvatar request from Socket:9. No player slot found."},
     0,
     "0H 0- 1H 1D |"},
    {"NoHeroChangeOnceTheGameIsStarting",
     SelectionLobby,
     [](Lobby& l) {
         // With the countdown for the start running the hero is fixed, but its skin may still
         // change. SetHero goes to the slot directly and does not count, so the rise of 1 belongs
         // to the skin.
         l.countdown.countdownType = LobbyCountdownType::StartGame;
         l.playerSlots.Slot(0).SetHero(DefId("Hero_Marrowind"));
         l.ChangeHero(kOwnerSocket, DefId("Hero_Sedgeborn"));
         l.ChangeHeroSkin(kOwnerSocket, DefId("Hero_Marrowind-Frost"));
         EXPECT_STREQ("Hero_Marrowind-Frost", l.playerSlots.Slot(0)._heroState._heroSkinDefId.GetName());
     },
     {"Ignoring ChangeHero request from Socket:1. Countdown is starting game.",
      "Changing HeroSkin { SocketUid:1 , HeroSkin:Hero_Marrowind-Frost }"},
     1,
     "0H 0- 1H 1D |"},
    {"NoHeroChangeOnceLocked",
     SelectionLobby,
     [](Lobby& l) {
         l.ChangeHero(kOwnerSocket, DefId("Hero_Marrowind"));
         l.ToggleIsHeroLocked(kOwnerSocket);
         // The second call does not unlock: the hero stays locked and nothing is printed, yet the
         // call counts. The rise of 3 is one accepted hero and two lock calls; the refused hero
         // adds nothing.
         l.ToggleIsHeroLocked(kOwnerSocket);
         EXPECT_TRUE(l.playerSlots.Slot(0)._heroState._isLocked);
         l.ChangeHero(kOwnerSocket, DefId("Hero_Sedgeborn"));
     },
     {"Changing Hero { SocketUid:1 , Hero:Hero_Marrowind }",
      "Ignoring ChangeHero request from Socket:1. Hero is locked."},
     3,
     "0H 0- 1H 1D |"},
    {"NoLockWithoutAHeroButItCounts",
     SelectionLobby,
     [](Lobby& l) { l.ToggleIsHeroLocked(kGuestSocket); },
     {"Ignoring ToggleIsHeroLocked request from Socket:2. No hero selected yet."},
     1,
     "0H 0- 1H 1D |"},
    {"NoLockOutsideTheSelection",
     SetupLobby,
     [](Lobby& l) { l.ToggleIsHeroLocked(kGuestSocket); },
     {"Ignoring ToggleIsHeroLocked request from Socket:2. Not in AvatarSelection phase."},
     0,
     "0- 0- 1H 1D | Owner"},
    {"NoSkinFamiliarOrKitWithoutAHero",
     SelectionLobby,
     [](Lobby& l) {
         // The guest has a seat but no hero, and skin, familiar and kit are all refused without
         // one. None of the three refusals counts.
         l.ChangeHeroSkin(kGuestSocket, DefId("Hero_Marrowind-Frost"));
         l.ChangeFamiliarItem(kGuestSocket, DefId("Item_IronBlade"));
         l.ChangeHeroKit(kGuestSocket, PlayerSlotHeroKit());
     },
     {"Ignoring ChangeHeroSkin request from Socket:2. No hero found.",
      "Ignoring ChangeFamiliarItem request from Socket:2. No hero found.",
      "Ignoring ChangeHeroKit request from Socket:2. No hero found."},
     0,
     "0H 0- 1H 1D |"},
    {"SkinFamiliarAndKitOfASeatedHero",
     SelectionLobby,
     [](Lobby& l) {
         // The hero has to come first, or the familiar and the kit would be refused as in the case
         // above. Socket 9 is turned away for having no seat, so the rise of 3 comes from the
         // three accepted requests.
         l.ChangeHero(kGuestSocket, DefId("Hero_Marrowind"));
         l.ChangeFamiliarItem(kGuestSocket, DefId("Item_IronBlade"));
         l.ChangeHeroKit(kGuestSocket, PlayerSlotHeroKit());
         l.ChangeHeroSkin(9, DefId("Hero_Marrowind-Frost"));
     },
     {"Changing Hero { SocketUid:2 , Hero:Hero_Marrowind }",
      "Changing FamiliarItem { SocketUid:2 , FamiliarItem:Item_IronBlade }", "Changing HeroKit { SocketUid:2 }",
      "Ignoring ChangeHeroSkin request from Socket:9. No player slot found."},
     3,
     "0H 0- 1H 1D |"},
    {"NoLoadStateBeforeTheGame",
     SelectionLobby,
     [](Lobby& l) { l.ChangeHumanLoadState(kGuestSocket, PlayerSlotHumanLoadState()); },
     {"Ignoring ChangeHumanLoadState request from Socket:2. Still in valid lobby phase."},
     0,
     "0H 0- 1H 1D |"},
    {"TheLoadStateOfARunningGame",
     SelectionLobby,
     [](Lobby& l) {
         // Load states are taken only after the lobby phases. This direct write does not count and
         // socket 9 is refused, so one accepted load state gives the rise of 1.
         l.state = LobbyState::None;
         PlayerSlotHumanLoadState load;
         load.worldTick = 12;
         load.worldLoadProgress = 0.5f;
         l.ChangeHumanLoadState(kGuestSocket, load);
         l.ChangeHumanLoadState(9, load);
         EXPECT_EQ(12, l.playerSlots.Slot(2)._humanLoadState.worldTick);
     },
     {"Ignoring ChangeHumanLoadState request from Socket:9. No player slot found."},
     1,
     "0H 0- 1H 1D |"},
    {"AQuitReasonOfAStrangerIsIgnored",
     SelectionLobby,
     [](Lobby& l) {
         // The stranger's call only prints the warning; the rise of 1 is the guest's.
         l.SetQuitGameReason(9, QuitGameReason::JoiningAnotherMatchedGame);
         l.SetQuitGameReason(kGuestSocket, QuitGameReason::JoiningAnotherMatchedGame);
     },
     {"WARNING *** Ignoring SetQuitGameReason from socketUid:9. Has no PlayerIndex. Most likely in a custom game "
      "setup lobby when a match was found."},
     1,
     "0H 0- 1H 1D |"},
};

std::string RequestCaseName(const testing::TestParamInfo<RequestCase>& info)
{
    return info.param.name;
}
} // namespace

TEST_P(LobbyRequestTest, ARequestChangesTheLobbyOnlyWhenItsChecksPass)
{
    const RequestCase& c = GetParam();
    // The lobby is built before the capture starts and before its number is read, so nothing from
    // the set-up enters the comparison.
    Lobby lobby = c.start();
    const int32_t before = lobby.changeNumber;
    OutputCapture capture;
    c.request(lobby);
    EXPECT_EQ(c.prints, capture.PrintedLines());
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
    EXPECT_EQ(before + c.changeNumberRise, lobby.changeNumber);
    EXPECT_EQ(c.seats, Describe(lobby));
}

INSTANTIATE_TEST_SUITE_P(Requests, LobbyRequestTest, testing::ValuesIn(kRequestCases), RequestCaseName);

namespace
{
// One row of the join table, filled by position, so a new field has to be added to each row in the
// same place. What the host knows is part of the input, because a rejoin depends on whether the
// host still has the old client.
struct JoinCase
{
    const char* name;
    Lobby (*start)();
    // Goes to the fake host only. The start function has to fit it: rows with true use
    // RunningLobby, whose state is None.
    bool gameStarted;
    // Sockets of the clients the host still has. The row that pushes out an old client needs the
    // guest's socket 2 here.
    std::vector<int32_t> clients;
    int64_t accountId;
    int32_t socketUid;
    LobbyJoinResult result;
    int32_t changeNumberRise;
    Strings prints;
    // What the lobby asked of the host, in order, such as kicking a client.
    Strings hostSteps;
    Strings asserts;
};

// The match running: the guest's seat at 2 and a seat of account 300 whose client is gone.
Lobby RunningLobby()
{
    Lobby lobby = SelectionLobby();
    lobby.state = LobbyState::None;
    // This seat has a human but no socket, so a rejoin of account 300 finds nobody to push out and
    // needs no client from the host.
    lobby.playerSlots.Slot(1).OccupyWithHuman(HumanDetails(300, "Gone"));
    return lobby;
}

// Before the game a socket or an account may be present once, seated or waiting. With the game
// running, a seated account is rejoining: if its seat still has a socket, the host's client for it
// is kicked first, and if the host has none, the join asserts and leaves the number alone. An
// account without a seat is refused then, though the number rises by one.
const JoinCase kJoinCases[] = {
    {"ASocketJoinsOnce", SetupLobby, false, {}, 500, kOwnerSocket, LobbyJoinResult::SocketAlreadyJoined, 0, {}, {}, {}},
    {"ASeatedSocketJoinsOnce",
     SetupLobby,
     false,
     {},
     500,
     kGuestSocket,
     LobbyJoinResult::SocketAlreadyJoined,
     0,
     {},
     {},
     {}},
    {"AnAccountWaitingJoinsOnce",
     SetupLobby,
     false,
     {},
     kOwnerAccount,
     7,
     LobbyJoinResult::AccountIdAlreadyJoined,
     0,
     {},
     {},
     {}},
    {"ASeatedAccountJoinsOnceBeforeTheGame",
     SetupLobby,
     false,
     {},
     kGuestAccount,
     7,
     LobbyJoinResult::AccountIdAlreadyJoined,
     0,
     {},
     {},
     {}},
    {"ANewPlayerWaitsForASeat", SetupLobby, false, {}, 500, 7, LobbyJoinResult::Success, 1, {}, {}, {}},
    {"ARejoinPushesTheOldClientOut",
     RunningLobby,
     true,
     {kGuestSocket},
     kGuestAccount,
     7,
     LobbyJoinResult::Success,
     1,
     {"WARNING : Kicking Client so player with the same AccountId can join game { PlayerIndex:2 , SocketUid:2 , "
      "AccountId:200 }"},
     {"KickClient 2 AccountIsRejoining"},
     {}},
    {"ARejoinOverAClientTheHostLostIsRefused",
     RunningLobby,
     true,
     {},
     kGuestAccount,
     7,
     LobbyJoinResult::AccountIdAlreadyJoined,
     0,
     {},
     {},
     {"client != NULL"}},
    {"AnUnseatedAccountCannotJoinARunningGame",
     RunningLobby,
     true,
     {},
     500,
     7,
     LobbyJoinResult::AccountIdNotFound,
     1,
     {},
     {},
     {}},
    {"ASeatWithoutClientTakesItsPlayerBack", RunningLobby, true, {}, 300, 7, LobbyJoinResult::Success, 1, {}, {}, {}},
};

class LobbyJoinTest : public testing::TestWithParam<JoinCase>
{
protected:
    LobbyHeroes heroes;
};

std::string JoinCaseName(const testing::TestParamInfo<JoinCase>& info)
{
    return info.param.name;
}
} // namespace

TEST_P(LobbyJoinTest, AJoinIsAnsweredByTheStateAndWhoIsPresent)
{
    const JoinCase& c = GetParam();
    Lobby lobby = c.start();
    FakeWorldServer host;
    host.gameStarted = c.gameStarted;
    host.clients = c.clients;
    const int32_t before = lobby.changeNumber;
    OutputCapture capture;
    // The joiner is called Joiner in each row, also where account 200 was seated as Guest. The
    // name check below thus shows that a rejoin takes over the new details.
    EXPECT_EQ(c.result, lobby.Join(host, HumanDetails(c.accountId, "Joiner", 4), c.socketUid));
    EXPECT_EQ(before + c.changeNumberRise, lobby.changeNumber);
    EXPECT_EQ(c.prints, capture.PrintedLines());
    EXPECT_EQ(c.hostSteps, host.steps);
    EXPECT_EQ(c.asserts, capture.Asserts());
    if (c.result == LobbyJoinResult::Success)
    {
        Lobby::PlayerName name;
        EXPECT_TRUE(lobby.FindPlayerNameBySocketUid(c.socketUid, name));
        EXPECT_STREQ("Joiner", name.GetBuffer());
    }
}

INSTANTIATE_TEST_SUITE_P(Joins, LobbyJoinTest, testing::ValuesIn(kJoinCases), JoinCaseName);

TEST(LobbyTest, AThirdJoinerFindsNoSeatWhileTwoWaitForTheTwoFreeSeats)
{
    LobbyHeroes heroes;
    FakeWorldServer host;
    Lobby lobby = SetupLobby();
    // With the owner's entry gone nobody waits for seats 0 and 1. Waiting players are counted
    // against the free seats, so two of them fill the lobby although neither has sat down.
    lobby.freeSlots.Clear();
    OutputCapture capture;
    EXPECT_EQ(LobbyJoinResult::Success, lobby.Join(host, HumanDetails(1, "A"), 11));
    EXPECT_EQ(LobbyJoinResult::Success, lobby.Join(host, HumanDetails(2, "B"), 12));
    EXPECT_EQ(LobbyJoinResult::NoAvailableSlots, lobby.Join(host, HumanDetails(3, "C"), 13));
    // 10 plus three joins: the refused one counts too.
    EXPECT_EQ(13, lobby.changeNumber);
    EXPECT_EQ("0- 0- 1H 1D | A B", Describe(lobby));
}

TEST(LobbyTest, TheOwnerLeavingHandsTheLobbyToTheFirstPlayerWithAnAccount)
{
    LobbyHeroes heroes;
    OutputCapture capture;
    Lobby lobby = SelectionLobby();
    // The only other connected seat has no account; a player waiting in a free slot has one.
    lobby.playerSlots.Slot(2).ClearSocket(kGuestSocket);
    // With its socket and its player gone, the guest's account 200 is no longer a candidate for
    // the next owner.
    lobby.playerSlots.Slot(2).Unoccupy();
    // An account id of 0 stands for no account. This player is connected and seated, and is still
    // passed over in favour of account 300 in the free slots.
    SeatConnected(lobby.playerSlots.Slot(1), 0, "Anonymous", 5);
    AddFreeSlot(lobby, 300, "Waiting", 6);
    int64_t accountId = 0;
    Lobby::PlayerName name;
    int32_t playerIndex = -1;
    EXPECT_TRUE(lobby.OnSocketDisconnected(kOwnerSocket, accountId, name, playerIndex));
    EXPECT_EQ(kOwnerAccount, accountId);
    EXPECT_STREQ("Owner", name.GetBuffer());
    EXPECT_EQ(0, playerIndex);
    EXPECT_EQ(300, lobby.ownerAccountId);
    EXPECT_EQ(Strings({"Reassigning Lobby Owner. OldOwner = 100", "New Lobby Owner found. NewOwner = 300"}),
              capture.PrintedLines());
    // The one call raised the number by two, from 10.
    EXPECT_EQ(12, lobby.changeNumber);
    capture.Clear();

    // Without anyone else with an account the old owner stays.
    EXPECT_TRUE(lobby.OnSocketDisconnected(6, accountId, name, playerIndex));
    // A player who leaves from the free slots has no seat to report, so the index is set to -1 and
    // does not keep the 0 of the call before.
    EXPECT_EQ(-1, playerIndex);
    EXPECT_EQ(Strings({"Reassigning Lobby Owner. OldOwner = 300", "New Lobby Owner not found. No players available."}),
              capture.PrintedLines());
    EXPECT_EQ(300, lobby.ownerAccountId);
    // The first call removed the entry of socket 6, so the same socket is not found a second time.
    EXPECT_FALSE(lobby.OnSocketDisconnected(6, accountId, name, playerIndex));
    EXPECT_EQ(14, lobby.changeNumber);
}

TEST(LobbyTest, EveryDisconnectCountsAndAQuitReasonGivenBeforeStays)
{
    LobbyHeroes heroes;
    FakeWorldServer host;
    host.gameStarted = true;
    Lobby lobby = RunningLobby();
    OutputCapture capture;
    // Given before the connection is lost. The two disconnects and the rejoin that follow must not
    // overwrite it.
    lobby.SetQuitGameReason(kGuestSocket, QuitGameReason::JoiningAnotherMatchedGame);
    int64_t accountId = 0;
    Lobby::PlayerName name;
    int32_t playerIndex = -1;
    EXPECT_TRUE(lobby.OnSocketDisconnected(kGuestSocket, accountId, name, playerIndex));
    // No kick is needed, because the disconnect took the socket from seat 2. With the socket still
    // there, the join would ask the host for a client it does not have and assert, as in the join
    // table.
    EXPECT_EQ(LobbyJoinResult::Success, lobby.Join(host, HumanDetails(kGuestAccount, "Guest"), 8));
    EXPECT_TRUE(lobby.OnSocketDisconnected(8, accountId, name, playerIndex));
    const PlayerSlot& seat = lobby.playerSlots.Slot(2);
    // The seat's play state outlives the rejoin, so the disconnects of socket 2 and socket 8 add
    // up.
    EXPECT_EQ(2, seat._humanPlayState.disconnectCount);
    EXPECT_EQ(QuitGameReason::JoiningAnotherMatchedGame, seat._humanPlayState.quitGameReason);
    // The seat stays the player's for another rejoin.
    EXPECT_TRUE(seat.IsOccupiedWithHuman());
    EXPECT_FALSE(seat._serverState._hasSocket);
    EXPECT_TRUE(capture.Asserts().empty());

    // In a custom game's setup the seat is freed as well.
    Lobby setup = SetupLobby();
    // The guest leaves the lobby altogether. Giving up the seat through UnoccupyPlayerSlot would
    // instead list the guest behind the bar.
    EXPECT_TRUE(setup.OnSocketDisconnected(kGuestSocket, accountId, name, playerIndex));
    EXPECT_EQ("0- 0- 1- 1D | Owner", Describe(setup));
}

TEST(LobbyTest, GoingBackToTheSetupForgetsHeroesCountdownAndAbsentPlayers)
{
    LobbyHeroes heroes;
    OutputCapture capture;
    Lobby lobby = SelectionLobby();
    lobby.playerSlots.Slot(0).SetHero(DefId("Hero_Marrowind"));
    lobby.playerSlots.Slot(0).SetFamiliarItem(DefId("Item_IronBlade"));
    lobby.playerSlots.Slot(0)._heroState._isLocked = true;
    // Seat 2 keeps its human but has no socket any more, which is what marks a player as absent
    // here.
    lobby.playerSlots.Slot(2).ClearSocket(kGuestSocket);
    lobby.countdown.remainingTime = 12.0f;
    lobby.countdown.pickingTeamIndex = 1;
    lobby.ReturnToGameSetup();
    EXPECT_EQ(LobbyState::GameSetup, lobby.state);
    // The connected owner keeps seat 0 and the computer player seat 3; the absent guest's seat
    // becomes free.
    EXPECT_EQ("0H 0- 1- 1D |", Describe(lobby));
    const PlayerSlotHeroState& hero = lobby.playerSlots.Slot(0)._heroState;
    EXPECT_FALSE(hero._isLocked);
    EXPECT_TRUE(hero._heroDefId.IsEmpty());
    // The familiar item survives the return, while the hero and the lock are cleared.
    EXPECT_STREQ("Item_IronBlade", hero._familiarItemDefId.GetName());
    EXPECT_EQ(LobbyCountdownType::Invalid, lobby.countdown.countdownType);
    EXPECT_EQ(0.0f, lobby.countdown.remainingTime);
    EXPECT_EQ(0, lobby.countdown.pickingTeamIndex);
    EXPECT_EQ(11, lobby.changeNumber);
    EXPECT_EQ(Strings{"Changing LobbyState back to GameSetup!"}, capture.PrintedLines());

    // Only from the hero selection.
    lobby.ReturnToGameSetup();
    EXPECT_EQ(11, lobby.changeNumber);
}

TEST(LobbyTest, SeatQueriesAnswerOutsideTheSeatsWithoutTouchingThem)
{
    LobbyHeroes heroes;
    OutputCapture capture;
    Lobby lobby = SelectionLobby();
    // An occupied seat gives 0 here. A free seat and an index outside 0 to 3 both give -1, so this
    // code alone does not tell them apart.
    EXPECT_EQ(0, lobby.SlotOccupancyCode(0));
    EXPECT_EQ(-1, lobby.SlotOccupancyCode(1));
    EXPECT_EQ(-1, lobby.SlotOccupancyCode(4));
    EXPECT_EQ(-1, lobby.SlotOccupancyCode(-1));
    EXPECT_FALSE(lobby.IsHeroAvailable(-1, DefId("Hero_Marrowind")));
    // Seat 3 holds Sedgeborn itself, and the hero still counts as taken for it. Seat 0 asks for
    // the other team and may have it.
    EXPECT_FALSE(lobby.IsHeroAvailable(3, DefId("Hero_Sedgeborn")));
    EXPECT_TRUE(lobby.IsHeroAvailable(0, DefId("Hero_Sedgeborn")));
    Lobby::PlayerName name;
    EXPECT_TRUE(lobby.FindPlayerNameByAccountId(kGuestAccount, name));
    EXPECT_STREQ("Guest", name.GetBuffer());
    EXPECT_FALSE(lobby.FindPlayerNameByAccountId(999, name));
    // The queries above leave the number at 10; this write makes it 11.
    lobby.SetIsAfk(2, true);
    EXPECT_TRUE(lobby.playerSlots.Slot(2)._humanPlayState.isAfk);
    EXPECT_EQ(11, lobby.changeNumber);
    EXPECT_TRUE(capture.IsClean());
    // Each bad index gives one assert and no change: -1 stops at the first check, 9 at the range
    // check. They come last because the capture is expected to be clean up to here.
    lobby.SetIsAfk(-1, true);
    lobby.SetIsAfk(9, true);
    EXPECT_EQ(11, lobby.changeNumber);
    EXPECT_EQ(Strings({"playerIndex != -1", "playerIndex >= 0 && playerIndex < playerSlots.Count()"}),
              capture.Asserts());
}

namespace
{
// A custom game of five a side: humans at seats 0, 1 and 5, computer players elsewhere.
Lobby FullLobby()
{
    Lobby lobby;
    lobby.state = LobbyState::AvatarSelection;
    lobby.playerSlots.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers_VsAi, PlayerAiDifficulty::Hard);
    // Accounts 10 and 11 with sockets 20 and 21. Seat 5 continues the pattern with 15 and 25, so
    // no two of these humans share an id.
    for (const int32_t seat : {0, 1})
        SeatConnected(lobby.playerSlots.Slot(seat), 10 + seat, "Human", 20 + seat);
    for (const int32_t seat : {2, 3, 4})
        SeatAi(lobby.playerSlots.Slot(seat));
    lobby.playerSlots.Slot(5).OccupyWithHuman(HumanDetails(15, "Human"));
    lobby.playerSlots.Slot(5).SetSocket(25);
    return lobby;
}

// The heroes of a team's seats that have one, with whether any seat holds one twice.
std::vector<std::string> TeamHeroes(const Lobby& lobby, int32_t teamIndex)
{
    // Duplicates are kept, so a caller finds them by comparing sizes with a set: three names but
    // two in the set mean a hero held twice. Seats without a hero leave no entry.
    std::vector<std::string> names;
    for (int32_t i = 0; i < lobby.playerSlots.Count(); ++i)
    {
        const PlayerSlot& slot = lobby.playerSlots.Slot(i);
        if (slot.GetTeamIndex() == teamIndex && slot._heroState._heroDefId.IsValid())
            names.emplace_back(slot._heroState._heroDefId.GetName());
    }
    return names;
}
}

TEST(LobbyTest, AutoPickGivesATeamsSeatsDistinctShippedHeroesWhileThereAreEnough)
{
    LobbyHeroes heroes;
    const std::vector<std::string> pickable = heroes.PickableHeroes();
    ASSERT_GE(pickable.size(), 2u);
    for (const int32_t seed : {1, 7, 99, 1234, 77777})
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        heroes.Stream().SetSeed(seed);
        Lobby lobby = FullLobby();
        OutputCapture capture;
        // Humans pick before the computer players, so a roster that is too small runs out for the
        // computer players first.
        lobby.AutoPickHumanHeroes(heroes.Stream());
        lobby.AutoPickAiHeroes(heroes.Stream());
        for (const int32_t team : {0, 1})
        {
            const std::vector<std::string> names = TeamHeroes(lobby, team);
            EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
            for (const std::string& name : names)
                EXPECT_NE(std::find(pickable.begin(), pickable.end(), name), pickable.end()) << name;
        }
        // The two humans of team 0 pick first, each while a hero is left for it.
        const size_t humans = std::min<size_t>(2, pickable.size());
        for (size_t seat = 0; seat < humans; ++seat)
            EXPECT_TRUE(lobby.playerSlots.Slot(static_cast<int32_t>(seat))._heroState._heroDefId.IsValid());
        EXPECT_TRUE(lobby.playerSlots.Slot(5)._heroState._heroDefId.IsValid());
    }
}

namespace
{
// The kinds are laid out for the computer player's choice. Two released heroes are for mid, three
// are melee without the Support role and count as frontline, two are supports, and Test_Ranged is
// none of these. The last one would suit mid but is unreleased, which leaves eight that can be
// picked.
const std::vector<LobbyTestHero> kComposedRoster = {
    {"Test_MidA", "MagicRanged", {"Carry"}, {"Mid"}},
    {"Test_MidB", "MagicRanged", {"Carry"}, {"Mid"}},
    {"Test_FrontA", "PhysicalMelee", {"Carry"}, {"Jungle"}},
    {"Test_FrontB", "HybridMelee", {"Carry"}, {"Jungle"}},
    {"Test_FrontC", "MagicMelee", {"Carry"}, {}},
    {"Test_SupportA", "MagicRanged", {"Support"}, {"Jungle"}},
    // Melee, yet a support rather than frontline.
    {"Test_SupportB", "PhysicalMelee", {"Support", "Carry"}, {}},
    {"Test_Ranged", "PhysicalRanged", {"Carry"}, {"Jungle"}},
    {"Test_Unreleased", "MagicRanged", {"Carry"}, {"Mid"}, true},
};

// Seats 0 .. 3 of team 0 hold the heroes; seat 4 is a computer player without one.
Lobby TeamWith(const std::vector<const char*>& heroNames)
{
    Lobby lobby;
    lobby.state = LobbyState::AvatarSelection;
    lobby.playerSlots.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers_VsAi, PlayerAiDifficulty::Hard);
    for (size_t i = 0; i < 5; ++i)
        SeatAi(lobby.playerSlots.Slot(static_cast<int32_t>(i)));
    // Names fill the seats from 0 on, so at most four may be given: a fifth would put a hero on
    // seat 4, the seat AiPicks asks about.
    for (size_t i = 0; i < heroNames.size(); ++i)
        lobby.playerSlots.Slot(static_cast<int32_t>(i)).SetAiHero(DefId(heroNames[i]));
    return lobby;
}

// Asks the same question with 40 seeds and collects the different answers, so that a test can
// compare the whole set of possible heroes. A pick is returned and not seated, as the lobby is
// const, so each seed meets the same team.
std::set<std::string> AiPicks(LobbyHeroes& heroes, const Lobby& lobby, Strings& asserts)
{
    std::set<std::string> picks;
    for (int32_t seed = 1; seed <= 40; ++seed)
    {
        heroes.Stream().SetSeed(seed);
        // A new capture for each seed, as one shared by the loop would hand over its earlier
        // asserts again with each later seed.
        OutputCapture capture;
        picks.insert(lobby.ChooseRandomHero(heroes.Stream(), Lobby::kRandomHeroForAi, 4).GetName());
        for (const std::string& failure : capture.Asserts())
            asserts.push_back(failure);
    }
    return picks;
}
}

TEST(LobbyTest, AComputerPlayersHeroCompletesItsTeam)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> team;
        // Compared as a complete set: a hero outside it must not come up, and each one inside has
        // to appear within the 40 seeds.
        std::set<std::string> picks;
    };
    // Traced for the second case: beside the team the roster has Test_MidB, Test_FrontC,
    // Test_SupportB, Test_Ranged and the unreleased hero. Two frontline heroes rule out FrontC,
    // the support rules out SupportB, and MidB and Ranged remain.
    const Case cases[] = {
        // A team without a mid hero gets one (never the unreleased one).
        {"NoMid", {"Test_FrontA"}, {"Test_MidA", "Test_MidB"}},
        // With a mid hero, two frontline heroes and a support: neither frontline nor support.
        {"MidTwoFrontlineAndSupport",
         {"Test_MidA", "Test_FrontA", "Test_FrontB", "Test_SupportA"},
         {"Test_MidB", "Test_Ranged"}},
        // With one frontline hero another frontline hero may still come, but no second support.
        {"MidAndSupport",
         {"Test_MidA", "Test_SupportA", "Test_Ranged"},
         {"Test_MidB", "Test_FrontA", "Test_FrontB", "Test_FrontC"}},
    };
    LobbyHeroes heroes(kComposedRoster);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Strings asserts;
        EXPECT_EQ(c.picks, AiPicks(heroes, TeamWith(c.team), asserts));
        EXPECT_TRUE(asserts.empty());
    }
}

TEST(LobbyTest, AComputerPlayerGetsNoHeroWhenOnlyFrontlineAndSupportHeroesAreLeft)
{
    std::vector<LobbyTestHero> roster;
    // Takes away the two heroes that the table above allows for this same team. Test_FrontC,
    // Test_SupportB and the unreleased hero are left, and none of them may be picked.
    for (const LobbyTestHero& hero : kComposedRoster)
    {
        if (hero.name != "Test_MidB" && hero.name != "Test_Ranged")
            roster.push_back(hero);
    }
    LobbyHeroes heroes(roster);
    Strings asserts;
    EXPECT_EQ(std::set<std::string>{""},
              AiPicks(heroes, TeamWith({"Test_MidA", "Test_FrontA", "Test_FrontB", "Test_SupportA"}), asserts));
    // One assert for each of the 40 seeds: the choice does not fall back to a second support or a
    // third frontline hero.
    EXPECT_EQ(Strings(40, "randomHeroDefId.IsValid()"), asserts);
}

TEST(LobbyTest, HumansOfATeamGetDistinctReleasedHeroesUntilNoneIsLeft)
{
    LobbyHeroes heroes(kComposedRoster);
    for (const int32_t seed : {3, 30, 300})
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        heroes.Stream().SetSeed(seed);
        Lobby lobby;
        lobby.state = LobbyState::AvatarSelection;
        lobby.playerSlots.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
        for (int32_t seat = 0; seat < 10; ++seat)
            SeatConnected(lobby.playerSlots.Slot(seat), seat + 1, "Human", seat + 1);
        OutputCapture capture;
        lobby.AutoPickHumanHeroes(heroes.Stream());
        for (const int32_t team : {0, 1})
        {
            const std::vector<std::string> names = TeamHeroes(lobby, team);
            // Eight released heroes are enough for the five seats of a team, and the teams do not
            // take heroes from each other, so nobody may be left without one.
            EXPECT_EQ(5u, std::set<std::string>(names.begin(), names.end()).size());
            EXPECT_EQ(std::find(names.begin(), names.end(), "Test_Unreleased"), names.end());
        }
        EXPECT_TRUE(capture.Errors().empty());
    }

    // Eight released heroes for a team of nine seats leave the last one without.
    Lobby crowded;
    crowded.playerSlots.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
    // The eight released heroes of the roster. Once a team holds them all, only the unreleased one
    // is left, and that is not open to a pick.
    const char* held[] = {"Test_MidA",   "Test_MidB",     "Test_FrontA",   "Test_FrontB",
                          "Test_FrontC", "Test_SupportA", "Test_SupportB", "Test_Ranged"};
    OutputCapture capture;
    for (int32_t seat = 0; seat < 5; ++seat)
        SeatConnected(crowded.playerSlots.Slot(seat), seat + 1, "Human", seat + 1);
    // Seats 0 to 3 get the first four heroes. Seat 4 stays without one through the checks below,
    // since ChooseRandomHero returns a hero but does not seat it.
    for (int32_t seat = 0; seat < 4; ++seat)
        crowded.playerSlots.Slot(seat).SetHero(DefId(held[seat]));
    // Seat 4 takes one of the four heroes left; with all eight held there is none.
    EXPECT_TRUE(crowded.ChooseRandomHero(heroes.Stream(), Lobby::kRandomHeroForHuman, 4).IsValid());
    for (int32_t seat = 5; seat < 9; ++seat)
    {
        SeatAi(crowded.playerSlots.Slot(seat));
        // Moves a seat of the other team over, so team 0 grows to nine seats. The hero's index is
        // one less than the seat's because seat 4 holds none: seat 5 gets held[4] and seat 8
        // held[7].
        crowded.playerSlots.Slot(seat)._coreState.teamIndex = 0;
        crowded.playerSlots.Slot(seat).SetAiHero(DefId(held[seat - 1]));
    }
    EXPECT_FALSE(crowded.ChooseRandomHero(heroes.Stream(), Lobby::kRandomHeroForHuman, 4).IsValid());
    // The humans at seats 0 to 3 already have heroes and are not reported. For seat 4 the failure
    // is printed as an error and the seat is left without a hero.
    crowded.AutoPickHumanHeroes(heroes.Stream());
    EXPECT_EQ(Strings{"AutoPick Human hero failed for Player:4"}, capture.Errors());
}

TEST(LobbyTest, ARandomHeroMatchingASearchIsAFreeHeroWhoseTextsHoldIt)
{
    PoolRegistryScope pools;
    ScopedStringSystem strings;
    // Each hero has two texts, a name and a title, with the hero's name inside both keys; a search
    // may hit either text.
    strings.LoadTable({{"Good_Hero_Marrowind_Name", "Marrowind"},
                       {"Good_Hero_Sedgeborn_Name", "Sedgeborn"},
                       {"Unit_Hero_Marrowind_Title", "The Bone Wind"},
                       {"Unit_Hero_Sedgeborn_Title", "Child of the Reeds"}});
    LobbyHeroes heroes;
    Lobby lobby = SelectionLobby();
    OutputCapture capture;
    // A search ignores case and matches a part of a text: MARROW is found in Marrowind, and "of
    // the REEDS" in Sedgeborn's title. One hero fits each of these searches, so the state of the
    // random stream does not matter.
    EXPECT_STREQ("Hero_Marrowind", lobby.ChooseRandomHeroMatching(heroes.Stream(), 0, "MARROW").GetName());
    EXPECT_STREQ("Hero_Sedgeborn", lobby.ChooseRandomHeroMatching(heroes.Stream(), 0, "sedge").GetName());
    EXPECT_STREQ("Hero_Sedgeborn", lobby.ChooseRandomHeroMatching(heroes.Stream(), 0, "of the REEDS").GetName());
    // Sedgeborn is the guest's teammate's.
    EXPECT_TRUE(lobby.ChooseRandomHeroMatching(heroes.Stream(), 2, "sedge").IsEmpty());
    EXPECT_TRUE(lobby.ChooseRandomHeroMatching(heroes.Stream(), 0, "no such hero").IsEmpty());
    // An empty search matches every hero: any of them but the teammate's.
    const EntityDefId anyFree = lobby.ChooseRandomHeroMatching(heroes.Stream(), 2, "");
    ASSERT_FALSE(anyFree.IsEmpty());
    // Seat 2 shares its team with seat 3, so Sedgeborn has to stay excluded even when the search
    // itself rules nothing out.
    EXPECT_STRNE("Hero_Sedgeborn", anyFree.GetName());
    // The search also reads texts this table leaves out; those are reported, not matched.
    EXPECT_TRUE(capture.Asserts().empty());
}
