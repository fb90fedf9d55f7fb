/*
 * Checks that client copies of a lobby stay equal to the host's when only differences travel.
 * Lobby::GenerateDelta compares the host's lobby with the copy last sent, the delta passes through
 * an archive, and Lobby::ApplyDelta brings a client's copy up to date. One long run feeds this
 * path with random requests; the other tests set up single changes or hand-made deltas to pin down
 * refusals, free slots, log lines, list limits and what an archive carries. In the random run the
 * delta has to be generated before the last-sent copy is replaced, and texts are compared instead
 * of members.
 */
#include "Game/World/Lobby/LobbyDelta.h"

#include "Game/World/Lobby/Lobby.h"
#include "Support/FakeWorldServer.h"
#include "Support/LobbyArchives.h"
#include "Support/LobbyHeroes.h"
#include "Support/OutputCapture.h"
#include "Support/TestSeats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A custom game's setup of five a side without owner.
Lobby CustomLobby()
{
    Lobby lobby;
    lobby.params.SetWorldGameModeId("Highmoor_Open");
    lobby.initialLobbyState = LobbyState::GameSetup;
    lobby.state = LobbyState::GameSetup;
    lobby.playerSlots.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
    return lobby;
}

// A client's copy matches the host's in every archived field; its change number is the one of
// the host's last-sent copy.
std::string ComparableText(const Lobby& lobby)
{
    Lobby copy = lobby;
    copy.changeNumber = 0;
    return LobbyRecordText(copy);
}

// One random request or host-side change of the lobby.
void ChangeAtRandom(std::mt19937& random, FakeWorldServer& host, Lobby& lobby)
{
    // Both ends are included: pick(1, 12) can give 1 as well as 12. The values come from the
    // caller's generator, so a seed named in a failure repeats the same steps with the same
    // standard library.
    const auto pick = [&random](int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, high)(random);
    };
    const char* heroNames[] = {"", "Hero_Marrowind", "Hero_Sedgeborn"};
    const EntityDefId hero = DefId(heroNames[pick(0, 2)]);
    // Twelve sockets compete for ten seats, so joins can run out of room. The slot range -1 to 10
    // goes one past seats 0 to 9 on either side, which keeps the requests' range checks in play.
    const int32_t socket = pick(1, 12);
    const int32_t slot = pick(-1, 10);
    switch (pick(0, 15))
    {
    case 0:
    case 1:
        // The account id is the socket number, so the owner drawn in the last case can be one of
        // these players. Drawing a socket that is already present exercises the refusal.
        lobby.Join(host, HumanDetails(socket, ("Player" + std::to_string(socket)).c_str(), pick(0, 40)), socket);
        break;
    case 2:
    case 3:
        lobby.OccupyPlayerSlot(socket, pick(0, 1), pick(0, 3) == 0, PlayerAiDifficulty::Easy, slot);
        break;
    case 4:
        lobby.UnoccupyPlayerSlot(socket, slot);
        break;
    case 5:
        lobby.ChangeAiHero(slot, socket, hero);
        break;
    case 6:
    {
        Lobby::SocketUids kicked;
        lobby.FinishGameSetup(socket, kicked);
        break;
    }
    case 7:
        lobby.ChangeHero(socket, hero);
        break;
    case 8:
        lobby.ToggleIsHeroLocked(socket);
        break;
    case 9:
        lobby.ChangeHeroSkin(socket, DefId("Hero_Marrowind-Frost"));
        lobby.ChangeFamiliarItem(socket, DefId("Item_IronBlade"));
        break;
    case 10:
    {
        PlayerSlotHeroKit kit;
        kit._attributePoints[pick(0, 8)] = pick(-2, 5);
        lobby.ChangeHeroKit(socket, kit);
        break;
    }
    case 11:
    {
        int64_t accountId = 0;
        Lobby::PlayerName name;
        int32_t playerIndex = -1;
        lobby.OnSocketDisconnected(socket, accountId, name, playerIndex);
        break;
    }
    case 12:
        if (pick(0, 3) == 0)
            lobby.ReturnToGameSetup();
        break;
    case 13:
    {
        // SetIsAfk asserts on an index of -1 and the test ends by expecting no asserts, so a
        // socket without a seat is left out.
        const int32_t index = lobby.playerSlots.FindSlotIndexBySocketUid(socket);
        if (index != -1)
        {
            lobby.SetIsAfk(index, pick(0, 1) == 1);
            lobby.SetQuitGameReason(socket, QuitGameReason::JoiningAnotherMatchedGame);
            lobby.playerSlots.Slot(index)._coreState.humanServerDetails.warningLevel = pick(0, 3);
            // The warning level is written past the lobby's methods, which cannot count it. The
            // test decides by the change number whether to generate a delta, so a direct write
            // raises the number itself.
            ++lobby.changeNumber;
        }
        break;
    }
    case 14:
    {
        // Now and then the game starts from the hero selection, and its players load.
        if (lobby.state == LobbyState::AvatarSelection && pick(0, 2) == 0)
            lobby.state = LobbyState::None;
        // ChangeHumanLoadState is refused during the hero selection, so load data arrives only
        // once the state has become None.
        PlayerSlotHumanLoadState load;
        load.worldTick = pick(0, 1000);
        load.worldLoadProgress = static_cast<float>(pick(0, 100)) / 100.0f;
        lobby.ChangeHumanLoadState(socket, load);
        ++lobby.changeNumber;
        break;
    }
    case 15:
        // Joined accounts run from 1 to 12, so 0 names none of them and owner-only requests are
        // then refused.
        lobby.ownerAccountId = pick(0, 12);
        lobby.countdown.pickingTeamIndex = pick(0, 1);
        ++lobby.changeNumber;
        break;
    }
}
} // namespace

// For each seed one host lobby takes 600 random steps, and one client per archive form follows it
// by deltas alone. The clients never get the whole lobby again, so a field left out of a delta
// stays wrong and shows in the next comparison.
TEST(LobbyDeltaTest, DeltasThroughEveryArchiveKeepAClientsCopyEqualToTheHostsLobby)
{
    LobbyHeroes heroes;
    FakeWorldServer host;
    for (const uint32_t seed : {1u, 2u, 3u})
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        Lobby lobby = CustomLobby();
        Lobby lastSent = lobby;
        // One initializer per archive form. With a fourth form the extra client would start as a
        // default Lobby instead of a copy, so an initializer has to be added along with it.
        Lobby clients[std::size(kLobbyArchiveForms)] = {lobby, lobby, lobby};
        std::set<LobbyState> states;
        OutputCapture capture;
        for (int32_t step = 0; step < 600; ++step)
        {
            ChangeAtRandom(random, host, lobby);
            states.insert(lobby.state);
            // With an unchanged number nothing is sent and lastSent stays as it is, so a
            // difference not counted yet goes out with the next counted one.
            if (lobby.changeNumber == lastSent.changeNumber)
                continue;
            LobbyDelta delta = Lobby::GenerateDelta(lastSent, lobby);
            // Kept before lastSent is replaced, because a client ends up with the number of the
            // copy the delta was computed from. With lastSent at 7 and the lobby at 8, the client
            // shows 7.
            const int32_t lastSentNumber = lastSent.changeNumber;
            // The base moves on even when the delta is empty, as after a refused request that only
            // raised the number.
            lastSent = lobby;
            if (delta.IsEmpty())
                continue;
            for (size_t form = 0; form < std::size(kLobbyArchiveForms); ++form)
            {
                SCOPED_TRACE(LobbyArchiveFormName(kLobbyArchiveForms[form]));
                LobbyDelta received;
                // A failed step ends the test, since later deltas build on this client's copy and
                // would only repeat the failure.
                ASSERT_TRUE(PassThrough(kLobbyArchiveForms[form], delta, received));
                Lobby::PlayerIndices changed;
                ASSERT_TRUE(Lobby::ApplyDelta(clients[form], received, changed));
                EXPECT_EQ(lastSentNumber, clients[form].changeNumber);
                ASSERT_EQ(ComparableText(lobby), ComparableText(clients[form])) << "step " << step;
            }
        }
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
        // The sequence went through the setup, the hero selection and the running game.
        EXPECT_EQ(3u, states.size());
    }
}

// Each case spoils one thing in a delta that is otherwise acceptable. The refusal has to come
// before the first write, as the whole record must stay the same and not only the spoiled part.
TEST(LobbyDeltaTest, ADeltaThatDoesNotFitTheLobbyChangesNothing)
{
    struct Case
    {
        const char* name;
        void (*spoil)(LobbyDelta&);
    };
    const Case cases[] = {
        {"free slot beyond the list",
         [](LobbyDelta& d) {
             // One player waits in the lobby, so 0 is the only valid index and 1 is the first
             // beyond it.
             d.changedFreeSlotsIndices.PushBack(1);
             d.changedFreeSlots.PushBack(LobbyFreeSlot());
         }},
        {"free slot before the list",
         [](LobbyDelta& d) {
             d.changedFreeSlotsIndices.PushBack(-1);
             d.changedFreeSlots.PushBack(LobbyFreeSlot());
         }},
        {"index without its slot", [](LobbyDelta& d) { d.changedFreeSlotsIndices.PushBack(0); }},
        {"more free slots than a lobby holds",
         [](LobbyDelta& d) {
             // With the one already waiting, sixteen added slots would make 17.
             for (int32_t i = 0; i < 16; ++i)
                 d.addedFreeSlots.PushBack(LobbyFreeSlot());
         }},
        {"more removed than present", [](LobbyDelta& d) { d.removedFreeSlotCount = 2; }},
        {"seat beyond the seats", [](LobbyDelta& d) { d.changedHeroStates.PushBack().playerIndex = 4; }},
        {"negative seat", [](LobbyDelta& d) { d.changedServerStates.PushBack().playerIndex = -1; }},
        {"load state of a computer player",
         [](LobbyDelta& d) {
             // Seat 3 holds a computer player. The tick makes this a real load state; a fresh one
             // is accepted for a freed seat further down.
             LobbySlotChange<PlayerSlotHumanLoadState>& load = d.changedHumanLoadStates.PushBack();
             load.playerIndex = 3;
             load.data.worldTick = 5;
         }},
        {"play state of a free seat",
         [](LobbyDelta& d) {
             LobbySlotChange<PlayerSlotHumanPlayState>& play = d.changedHumanPlayStates.PushBack();
             play.playerIndex = 1;
             play.data.disconnectCount = 1;
         }},
        {"play state of a seat the delta frees",
         [](LobbyDelta& d) {
             // Seat 2 has a human before the delta, but the default core state frees it. The play
             // state is judged against the seat as the delta leaves it.
             d.changedCoreStates.PushBack().playerIndex = 2;
             d.changedHumanPlayStates.PushBack().playerIndex = 2;
             d.changedHumanPlayStates[0].data.isAfk = true;
         }},
    };
    LobbyHeroes heroes;
    Lobby lobby;
    // Four seats: 0 and 1 stay free, a human takes 2 and a computer player 3. The indices in the
    // cases above depend on this layout.
    lobby.playerSlots.Setup(PlayerSlotConfiguration::TwoTeams_TwoPlayers, PlayerAiDifficulty::Hard);
    SeatHuman(lobby.playerSlots.Slot(2), "Human");
    SeatAi(lobby.playerSlots.Slot(3));
    lobby.freeSlots.PushBack().playerDetails = HumanDetails(4, "Waiting");
    lobby.changeNumber = 5;
    const std::string before = LobbyRecordText(lobby);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LobbyDelta delta;
        delta.changeNumber = 9;
        // The header and the entry for seat 0 fit by themselves, so applying entries while still
        // checking them would have something to write before the spoiled one is reached.
        delta.hasNonSlotData = true;
        delta.state = LobbyState::None;
        delta.changedCoreStates.PushBack().playerIndex = 0;
        c.spoil(delta);
        OutputCapture capture;
        Lobby::PlayerIndices changed;
        // Stands for a leftover of an earlier call: a refusal has to empty the list as well, or a
        // caller would act on old seats.
        changed.PushBack(7);
        EXPECT_FALSE(Lobby::ApplyDelta(lobby, delta, changed));
        EXPECT_EQ(before, LobbyRecordText(lobby));
        EXPECT_EQ(0, changed.Count());
        EXPECT_EQ(Strings{"Ignoring LobbyDelta { ChangeNumber:9 } as it does not fit the lobby."},
                  capture.PrintedLines());
        EXPECT_TRUE(capture.Asserts().empty());
    }

    // A seat the delta frees takes back its first load and play states; a seat the delta makes human
    // may take a play state in the same delta.
    LobbyDelta freeing;
    freeing.changedCoreStates.PushBack().playerIndex = 2;
    freeing.changedHumanLoadStates.PushBack().playerIndex = 2;
    freeing.changedHumanPlayStates.PushBack().playerIndex = 2;
    Lobby freed = lobby;
    Lobby::PlayerIndices none;
    EXPECT_TRUE(Lobby::ApplyDelta(freed, freeing, none));

    LobbyDelta seating;
    LobbySlotChange<PlayerSlotCoreState>& core = seating.changedCoreStates.PushBack();
    core.playerIndex = 1;
    // Seat 1 is free in the lobby, and only this status lets the play state below pass. Without a
    // core state for the seat, the table above expects a refusal.
    core.data.status = PlayerSlotStatus::OccupiedWithHuman;
    LobbySlotChange<PlayerSlotHumanPlayState>& play = seating.changedHumanPlayStates.PushBack();
    play.playerIndex = 1;
    play.data.quitGameReason = QuitGameReason::JoiningAnotherMatchedGame;
    Lobby::PlayerIndices changed;
    EXPECT_TRUE(Lobby::ApplyDelta(lobby, seating, changed));
    EXPECT_EQ(1, changed.Count());
    EXPECT_EQ(1, changed[0]);
}

TEST(LobbyDeltaTest, TheHeaderGoesOnlyWithAChangeOfStageAndTheFreeSlotsByPosition)
{
    LobbyHeroes heroes;
    OutputCapture capture;
    Lobby previous = CustomLobby();
    for (const auto& [account, name] : {std::pair{1, "A"}, std::pair{2, "B"}, std::pair{3, "C"}})
        previous.freeSlots.PushBack().playerDetails = HumanDetails(account, name);
    previous.countdown.countdownType = LobbyCountdownType::AllPick;
    previous.countdown.remainingTime = 20.0f;

    // A countdown that only ran down gives nothing to send.
    Lobby current = previous;
    // Neither the remaining time nor the change number makes a delta by itself, so a running
    // countdown is not sent again and again.
    current.countdown.remainingTime = 12.5f;
    current.changeNumber = previous.changeNumber + 1;
    EXPECT_TRUE(Lobby::GenerateDelta(previous, current).IsEmpty());

    // Two players leave the free slots and one joins; the time goes along with the owner.
    current.freeSlots.Erase(current.freeSlots.Begin());
    // The lists are compared by index, not by player. A B C against C D gives index 0 changed from
    // A to C, index 1 from B to D, and 3 - 2 = 1 slot removed. C is sent although it was waiting
    // before.
    current.freeSlots.Erase(current.freeSlots.Begin());
    current.freeSlots.PushBack().playerDetails = HumanDetails(4, "D");
    // The owner belongs to the header, so this change brings the whole header along, the
    // countdown's time included.
    current.ownerAccountId = 4;
    LobbyDelta delta = Lobby::GenerateDelta(previous, current);
    EXPECT_TRUE(delta.hasNonSlotData);
    EXPECT_EQ(12.5f, delta.countdown.remainingTime);
    ASSERT_EQ(2, delta.changedFreeSlotsIndices.Count());
    EXPECT_EQ(0, delta.changedFreeSlotsIndices[0]);
    EXPECT_EQ(1, delta.changedFreeSlotsIndices[1]);
    EXPECT_STREQ("C", delta.changedFreeSlots[0].playerDetails.playerName);
    EXPECT_STREQ("D", delta.changedFreeSlots[1].playerDetails.playerName);
    EXPECT_EQ(1, delta.removedFreeSlotCount);
    EXPECT_EQ(0, delta.addedFreeSlots.Count());

    // A grown list gives a negative removal, which removes nothing.
    LobbyDelta grown = Lobby::GenerateDelta(current, previous);
    // 2 - 3 = -1. The third slot travels in addedFreeSlots, so applying the delta has to treat a
    // negative count as nothing to remove.
    EXPECT_EQ(-1, grown.removedFreeSlotCount);
    Lobby client = current;
    Lobby::PlayerIndices changed;
    EXPECT_TRUE(Lobby::ApplyDelta(client, grown, changed));
    EXPECT_EQ(ComparableText(previous), ComparableText(client));
    EXPECT_TRUE(capture.IsClean());

    // Seat records applied again to a copy that has seen them set the same values again.
    Lobby seated = previous;
    seated.playerSlots.Slot(4).OccupyWithHuman(HumanDetails(9, "Late"));
    seated.playerSlots.Slot(4)._humanPlayState.quitGameReason = QuitGameReason::JoiningAnotherMatchedGame;
    seated.changeNumber = previous.changeNumber + 1;
    const LobbyDelta seating = Lobby::GenerateDelta(previous, seated);
    // This copy already has the seat, while the early one below does not. Both have to end equal
    // to seated, so a seat record carries final values and not increments.
    Lobby late = seated;
    EXPECT_TRUE(Lobby::ApplyDelta(late, seating, changed));
    EXPECT_EQ(ComparableText(seated), ComparableText(late));
    // Its quit reason was already the delta's: no seat is named.
    EXPECT_EQ(0, changed.Count());
    Lobby early = previous;
    EXPECT_TRUE(Lobby::ApplyDelta(early, seating, changed));
    EXPECT_EQ(1, changed.Count());
    EXPECT_EQ(ComparableText(seated), ComparableText(early));
}

// Fixes the exact lines, spacing included, in their order: header, free slots, then seat entries.
// A list without entries, such as changedCoreStates here, gives no line.
TEST(LobbyDeltaTest, ADeltaLogsItsHeaderAndEachEntry)
{
    LobbyHeroes heroes;
    LobbyDelta delta;
    delta.hasNonSlotData = true;
    delta.state = LobbyState::AvatarSelection;
    // Needs more than 32 bits and is not exactly representable as a double, so a narrowed id would
    // show in the printed digits.
    delta.ownerAccountId = 81985529216486895;
    delta.addedFreeSlots.PushBack().playerDetails = HumanDetails(1, "Wren");
    delta.removedFreeSlotCount = -1;
    LobbySlotChange<PlayerSlotHumanPlayState>& play = delta.changedHumanPlayStates.PushBack();
    play.playerIndex = 3;
    // Only the count is set; the quit reason of -1 and isAfk:false in the expected line are what a
    // fresh play state holds.
    play.data.disconnectCount = 2;
    delta.changedServerStates.PushBack().playerIndex = 1;
    OutputCapture capture;
    delta.Log("> ");
    EXPECT_EQ(
        Strings({"> State                 : AvatarSelection",
                 "> Countdown             : { Type:Invalid , RemainingTime:0.000000 , PickingTeamAndPlayer:0 (0) }",
                 "> OwnerAccountId        : 81985529216486895", "> AddedFreeSlot         : { PlayerName:Wren }",
                 "> RemovedFreeSlots      : -1",
                 "> ChangedHumanPlayState : Player=3 , quitGameReason:-1 , disconnectCount:2 , isAfk:false",
                 "> ChangedServerStates : Player=1 , HasSocket:false"}),
        capture.PrintedLines());
}

TEST(LobbyDeltaTest, AnEmptyDeltaWritesAZeroForEachListAndAListAboveSixteenIsRefused)
{
    LobbyDelta empty;
    EXPECT_TRUE(empty.IsEmpty());
    const std::string text = LobbyRecordText(empty);
    for (const char* count : {"changedFreeSlotsIndices 0", "changedFreeSlots 0", "addedFreeSlots 0",
                              "changedCoreStateCount 0", "changedHumanLoadStateCount 0", "changedHumanPlayStateCount 0",
                              "changedHeroStateCount 0", "changedServerStateCount 0"})
        EXPECT_NE(std::string::npos, text.find(count)) << count;

    LobbyDelta full;
    for (int32_t i = 0; i < 16; ++i)
        full.changedHumanLoadStates.PushBack().playerIndex = i;
    std::string data = RoundTrip::Write(RoundTrip::Form::Text, full);
    const size_t at = data.find("changedHumanLoadStateCount 16");
    ASSERT_NE(std::string::npos, at);
    // Only the written count is raised, the sixteen entries stay. The ASSERT above has to come
    // first, as replace throws when it is given npos.
    data.replace(at, std::strlen("changedHumanLoadStateCount 16"), "changedHumanLoadStateCount 17");
    LobbyDelta read;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, data, read);
    // The text archive reads on past the refused list; the entries it skips are reported after.
    ASSERT_FALSE(result.errors.empty());
    EXPECT_EQ("changedHumanLoadStateCount exceeds the maximum allowed. 17 requested but only 16 allowed.",
              result.errors.front());
    // The refused list is left empty rather than cut to its first sixteen entries.
    EXPECT_EQ(0, read.changedHumanLoadStates.Count());
}

TEST(LobbyDeltaTest, ALobbyCopiesAndArchivesEveryMember)
{
    LobbyHeroes heroes;
    Lobby lobby = CustomLobby();
    lobby.params.lobbyMode = Qor::LobbyMode::BlindPick;
    LobbyFreeSlot& waiting = lobby.freeSlots.PushBack();
    waiting.playerDetails = HumanDetails(4, "Waiting", 3);
    // The record text does not contain this socket: the archived lobbies compare equal below
    // although they have 0 here. The plain copy is therefore checked on the field itself.
    waiting.socketUid = 17;
    lobby.playerSlots.Slot(6).OccupyWithHuman(HumanDetails(5, "Seated", 8));
    lobby.playerSlots.Slot(6).SetSocket(18);
    lobby.countdown.countdownType = LobbyCountdownType::StartGame;
    lobby.countdown.remainingTime = 2.5f;
    lobby.countdown.pickingPlayerIndexOnTeam = 2;
    lobby.ownerAccountId = 4;
    lobby.changeNumber = 33;

    const Lobby copy = lobby;
    EXPECT_EQ(17, copy.freeSlots[0].socketUid);
    EXPECT_EQ(LobbyRecordText(lobby), [&copy] {
        Lobby again = copy;
        return LobbyRecordText(again);
    }());
    for (const LobbyArchiveForm form : kLobbyArchiveForms)
    {
        SCOPED_TRACE(LobbyArchiveFormName(form));
        Lobby read;
        EXPECT_TRUE(PassThrough(form, lobby, read));
        EXPECT_EQ(LobbyRecordText(lobby), LobbyRecordText(read));
        // The free slot's socket stays on the host.
        EXPECT_EQ(0, read.freeSlots[0].socketUid);
    }
}
