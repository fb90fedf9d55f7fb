// Every kind of match packet through the writer and the reader as a peer receives it: the fields
// of a packet filled with values other than its defaults read back, the fixed-size kinds take the
// bits of their encodings, and a packet fresh from the pool holds its defaults.
#include "Game/Command/Type/HeroStopCommand.h"
#include "Game/Network/Packets/AddCommandsAckPacket.h"
#include "Game/Network/Packets/AddCommandsPacket.h"
#include "Game/Network/Packets/ChangeAiHeroPacket.h"
#include "Game/Network/Packets/ChangeHeroKitPacket.h"
#include "Game/Network/Packets/ChangeHeroLockedPacket.h"
#include "Game/Network/Packets/ChangeHeroPacket.h"
#include "Game/Network/Packets/ChangeHeroSkinPacket.h"
#include "Game/Network/Packets/ChangeLoadStatePacket.h"
#include "Game/Network/Packets/ChangePausedPacket.h"
#include "Game/Network/Packets/ChangePlayerGameRewardStatePacket.h"
#include "Game/Network/Packets/ExecuteCommandPacket.h"
#include "Game/Network/Packets/FinishGameSetupPacket.h"
#include "Game/Network/Packets/ForceValidateChecksumPacket.h"
#include "Game/Network/Packets/JoinGameReplyPacket.h"
#include "Game/Network/Packets/JoinGameRequestPacket.h"
#include "Game/Network/Packets/KickPacket.h"
#include "Game/Network/Packets/LobbyDeltaPacket.h"
#include "Game/Network/Packets/OccupyPlayerSlotPacket.h"
#include "Game/Network/Packets/PausedChangedPacket.h"
#include "Game/Network/Packets/PlayerEventPacket.h"
#include "Game/Network/Packets/QuitGameRequestPacket.h"
#include "Game/Network/Packets/ReceiveChatPacket.h"
#include "Game/Network/Packets/SendChatPacket.h"
#include "Game/Network/Packets/SetupWorldWithNewGamePacket.h"
#include "Game/Network/Packets/SetupWorldWithServerStatePacket.h"
#include "Game/Network/Packets/StartGamePacket.h"
#include "Game/Network/Packets/UnoccupyPlayerSlotPacket.h"
#include "Game/World/Commands/WritableQueuedCommandsRange.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/MatchPacketSystems.h"
#include "Support/OutputCapture.h"
#include "Support/TestPaths.h"
#include "Support/TestSeats.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A nested record compared through its own text form.
std::string Text(const Archivable& record)
{
    // RoundTrip::Write wants a non-const record, hence the cast. Comparing text covers the fields
    // the record archives without naming them here, and a mismatch prints readably.
    return RoundTrip::Write(RoundTrip::Form::Text, const_cast<Archivable&>(record));
}

// One row of the table that drives the tests below. The functions take the Packet base, so rows
// for unrelated packet types can sit in one vector.
struct PacketCase
{
    WorldPacketId id;
    // The bits of the fields when every packet of the kind takes the same; -1 when they vary.
    int32_t fieldBits;
    // Empty for a kind that has its own test. The round trip skips such a row, and
    // ValidPacketBytes must then have its own case for it.
    std::function<void(Packet&)> fill;
    // Set or left empty together with fill.
    std::function<void(const Packet& sent, const Packet& read)> expectSameFields;
    // Set for every row, even one without fill, because the defaults test calls it
    // unconditionally.
    std::function<void(const Packet& fresh)> expectDefaults;
};

// Wraps functions written for T into ones that take a Packet. T has to be named by the caller, as
// it can't be deduced from lambdas with auto parameters.
template <typename T>
PacketCase Case(int32_t fieldBits, std::function<void(T&)> fill, std::function<void(const T&, const T&)> expectSame,
                std::function<void(const T&)> expectDefaults)
{
    // The id comes from T itself, so a packet created from entry.id has the type that the
    // unchecked casts here expect.
    PacketCase entry{T::kPacketId, fieldBits, nullptr, nullptr,
                     [expectDefaults](const Packet& fresh) { expectDefaults(static_cast<const T&>(fresh)); }};
    // A kind left to its own test has neither.
    if (fill != nullptr)
    {
        // The test for null comes first because wrapping an empty function would give a non-empty
        // one, and the callers' check for nullptr would no longer skip the row.
        entry.fill = [fill](Packet& packet) { fill(static_cast<T&>(packet)); };
        entry.expectSameFields = [expectSame](const Packet& sent, const Packet& read) {
            expectSame(static_cast<const T&>(sent), static_cast<const T&>(read));
        };
    }
    return entry;
}

// A kind without fields: nothing to fill, compare or default.
template <typename T>
PacketCase FieldlessCase()
{
    // Zero bits is still a checked size: a field added to such a kind fails the bit count in the
    // round trip.
    return Case<T>(
        0, [](T&) {}, [](const T&, const T&) {}, [](const T&) {});
}

void FillHeroKit(PlayerSlotHeroKit& kit)
{
    // The points run 1, 2, 3 and so on, so a lost or shifted place changes the text that is
    // compared.
    for (int32_t i = 0; i < PlayerSlotHeroKit::kAttributePointCount; ++i)
        kit._attributePoints[i] = i + 1;
    // Index 0 is a real definition, unlike the -1 of an empty place, so both a zero and gaps
    // between filled places are covered.
    kit._gearDefIds[0].SetIndex(1);
    kit._gearDefIds[2].SetIndex(0);
}

void ExpectDefaultHeroKit(const PlayerSlotHeroKit& kit)
{
    for (int32_t i = 0; i < PlayerSlotHeroKit::kAttributePointCount; ++i)
        EXPECT_EQ(0, kit._attributePoints[i]);
    for (int32_t i = 0; i < PlayerSlotHeroKit::kGearCount; ++i)
    {
        EXPECT_TRUE(kit._gearDefIds[i].IsEmpty());
        // The mode is checked on empty ids too, since it decides whether an id is written as a
        // 32-bit index or as a name.
        EXPECT_EQ(EntityDefIdArchiveMode::ByIndex, kit._gearDefIds[i].GetArchiveMode());
    }
}

// The three chat helpers take the shared base, which lets the send and the receive kind use the
// same functions in their rows.
void ExpectSameChat(const ChatPacket& sent, const ChatPacket& read)
{
    EXPECT_EQ(sent.senderAccountId, read.senderAccountId);
    EXPECT_EQ(sent.destination, read.destination);
    EXPECT_STREQ(sent.message.GetBuffer(), read.message.GetBuffer());
}

void FillChat(ChatPacket& packet)
{
    // Too large for 32 bits, so an id cut to an int anywhere on the way would not compare equal.
    packet.senderAccountId = 76561198000000042;
    packet.destination = SendChatDestination::All;
    packet.message.Append("gg, well played");
}

void ExpectDefaultChat(const ChatPacket& packet)
{
    EXPECT_EQ(0, packet.senderAccountId);
    EXPECT_EQ(SendChatDestination::Invalid, packet.destination);
    EXPECT_STREQ("", packet.message.GetBuffer());
}

// Builds the table with one row for each WorldPacketId, in the order of the ids. The defaults test
// looks rows up by id, and the round trip checks the count, so a new kind needs its row at the
// matching place.
std::vector<PacketCase> EveryPacketCase()
{
    return {
        Case<JoinGameRequestPacket>(
            -1,
            [](auto& p) {
                // Needs more than 32 bits, so a game id narrowed on the way would show.
                p.gameId = 0x123456789ABCLL;
                p.password = "door";
                p.playerDetails.accountId = 991;
                p.playerDetails.playerName.Append("Ada");
                p.playerDetails.playerLevel = 31;
                // Set to false on purpose: the text comparison against a default record is what
                // the third function does, so filled values should differ from it.
                p.playerDetails.unitAiEnabled = false;
                p.compileFlags = 1;
                // A negative checksum shows that the sign survives the trip.
                p.entityDefSystemChecksum = -5417;
            },
            [](const auto& s, const auto& r) {
                EXPECT_EQ(s.gameId, r.gameId);
                EXPECT_STREQ(s.password.GetBuffer(), r.password.GetBuffer());
                EXPECT_EQ(Text(s.playerDetails), Text(r.playerDetails));
                EXPECT_EQ(s.compileFlags, r.compileFlags);
                EXPECT_EQ(s.entityDefSystemChecksum, r.entityDefSystemChecksum);
            },
            [](const auto& p) {
                EXPECT_EQ(0, p.gameId);
                EXPECT_TRUE(p.password.IsEmpty());
                // A newly built record is the yardstick, so the defaults of nested types are not
                // listed a second time here.
                EXPECT_EQ(Text(PlayerSlotHumanDetails()), Text(p.playerDetails));
                EXPECT_EQ(0, p.compileFlags);
                EXPECT_EQ(0, p.entityDefSystemChecksum);
            }),
        Case<JoinGameReplyPacket>(
            -1,
            [](auto& p) {
                p.result = JoinGameResult::FailedGameIsOver;
                p.socketUid = 12;
                p.serverDescription = "Marsh host";
                p.lobby.playerSlots.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
                // Seating a human after Setup makes the slots differ from what the configuration
                // alone gives.
                SeatHuman(p.lobby.playerSlots.Slot(1), "Bo");
                p.lobby.state = LobbyState::AvatarSelection;
                p.lobby.changeNumber = 8;
                p.gameRewardInfo.rewardPointsFromWin = 3;
                p.gameRewardInfo.maxGameDuration = 1800;
            },
            [](const auto& s, const auto& r) {
                EXPECT_EQ(s.result, r.result);
                EXPECT_EQ(s.socketUid, r.socketUid);
                EXPECT_STREQ(s.serverDescription.GetBuffer(), r.serverDescription.GetBuffer());
                EXPECT_EQ(Text(s.lobby), Text(r.lobby));
                EXPECT_EQ(Text(s.gameRewardInfo), Text(r.gameRewardInfo));
            },
            [](const auto& p) {
                EXPECT_EQ(JoinGameResult::Invalid, p.result);
                EXPECT_EQ(-1, p.socketUid);
                EXPECT_TRUE(p.serverDescription.IsEmpty());
                EXPECT_EQ(Text(Lobby()), Text(p.lobby));
                EXPECT_EQ(Text(Qor::GameRewardInfo()), Text(p.gameRewardInfo));
            }),
        Case<LobbyDeltaPacket>(
            -1,
            [](auto& p) {
                Lobby previous;
                previous.playerSlots.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Easy);
                Lobby current;
                // The current lobby starts as a copy of the previous one, so the delta comes from
                // the changes made below: the seat, the owner and the change number.
                current.playerSlots = previous.playerSlots;
                SeatHuman(current.playerSlots.Slot(1), "Bo");
                current.ownerAccountId = 5;
                current.changeNumber = 2;
                p.lobbyDelta = Lobby::GenerateDelta(previous, current);
            },
            [](const auto& s, const auto& r) { EXPECT_EQ(Text(s.lobbyDelta), Text(r.lobbyDelta)); },
            [](const auto& p) { EXPECT_EQ(Text(LobbyDelta()), Text(p.lobbyDelta)); }),
        Case<PlayerEventPacket>(
            -1,
            [](auto& p) {
                p.eventType = PlayerEventType::WarnAfk;
                // Append is used on names of this kind, where other strings in the table are
                // assigned. Either way the length varies, so the row has no fixed bit count.
                p.playerName.Append("Cyr");
                p.lobbyState = LobbyState::GameSetup;
            },
            [](const auto& s, const auto& r) {
                EXPECT_EQ(s.eventType, r.eventType);
                EXPECT_STREQ(s.playerName.GetBuffer(), r.playerName.GetBuffer());
                EXPECT_EQ(s.lobbyState, r.lobbyState);
            },
            [](const auto& p) {
                EXPECT_EQ(PlayerEventType::Invalid, p.eventType);
                EXPECT_STREQ("", p.playerName.GetBuffer());
                EXPECT_EQ(LobbyState::Invalid, p.lobbyState);
            }),
        Case<OccupyPlayerSlotPacket>(
            1 + 2 + 32 + 32,
            [](auto& p) {
                // The row's 67 bits are one for this flag, two for the difficulty and 32 for each
                // index.
                p.isAi = true;
                p.playerAiDifficulty = PlayerAiDifficulty::Hard;
                p.teamIndex = 1;
                p.slotIndex = 7;
            },
            [](const auto& s, const auto& r) {
                EXPECT_EQ(s.isAi, r.isAi);
                EXPECT_EQ(s.playerAiDifficulty, r.playerAiDifficulty);
                EXPECT_EQ(s.teamIndex, r.teamIndex);
                EXPECT_EQ(s.slotIndex, r.slotIndex);
            },
            [](const auto& p) {
                EXPECT_FALSE(p.isAi);
                EXPECT_EQ(PlayerAiDifficulty::Invalid, p.playerAiDifficulty);
                // Both indexes start at -1, so a slot or team 0 can't be mistaken for one that was
                // never set.
                EXPECT_EQ(-1, p.teamIndex);
                EXPECT_EQ(-1, p.slotIndex);
            }),
        Case<UnoccupyPlayerSlotPacket>(
            32, [](auto& p) { p.playerSlotIndex = 9; },
            [](const auto& s, const auto& r) { EXPECT_EQ(s.playerSlotIndex, r.playerSlotIndex); },
            [](const auto& p) { EXPECT_EQ(-1, p.playerSlotIndex); }),
        FieldlessCase<FinishGameSetupPacket>(),
        Case<ChangeAiHeroPacket>(
            -1,
            [](auto& p) {
                p.playerIndex = 4;
                // This id travels as a name, whose length varies, so the row gives -1 for its
                // bits.
                p.heroDefId.SetName("Hero_Marrowind");
            },
            [](const auto& s, const auto& r) {
                EXPECT_EQ(s.playerIndex, r.playerIndex);
                EXPECT_STREQ(s.heroDefId.GetName(), r.heroDefId.GetName());
            },
            [](const auto& p) {
                EXPECT_EQ(-1, p.playerIndex);
                EXPECT_TRUE(p.heroDefId.IsEmpty());
                // An empty id still has a mode, and it must be ByName before any fill: the sender
                // above sets just the name.
                EXPECT_EQ(EntityDefIdArchiveMode::ByName, p.heroDefId.GetArchiveMode());
            }),
        Case<ChangeHeroPacket>(
            -1,
            [](auto& p) {
                // Hero and skin travel as indexes while the familiar travels as a name, so one
                // packet mixes both modes.
                p.heroDefId.SetIndex(1);
                p.skinDefId.SetIndex(0);
                p.familiarItemDefId.SetName("Familiar_Owl");
                FillHeroKit(p.heroKit);
            },
            [](const auto& s, const auto& r) {
                // Checked against the numbers set in the fill rather than against the sent id, so
                // the reader's own cached index is what counts.
                EXPECT_EQ(1, r.heroDefId.CachedIndex());
                EXPECT_EQ(0, r.skinDefId.CachedIndex());
                EXPECT_STREQ(s.familiarItemDefId.GetName(), r.familiarItemDefId.GetName());
                EXPECT_EQ(Text(s.heroKit), Text(r.heroKit));
            },
            [](const auto& p) {
                EXPECT_TRUE(p.heroDefId.IsEmpty());
                EXPECT_TRUE(p.skinDefId.IsEmpty());
                EXPECT_TRUE(p.familiarItemDefId.IsEmpty());
                EXPECT_EQ(EntityDefIdArchiveMode::ByIndex, p.heroDefId.GetArchiveMode());
                EXPECT_EQ(EntityDefIdArchiveMode::ByIndex, p.skinDefId.GetArchiveMode());
                // The modes are pinned one by one because a change in any of them alters the bits
                // that peers exchange.
                EXPECT_EQ(EntityDefIdArchiveMode::ByName, p.familiarItemDefId.GetArchiveMode());
                ExpectDefaultHeroKit(p.heroKit);
            }),
        FieldlessCase<ChangeHeroLockedPacket>(),
        Case<ChangeHeroSkinPacket>(
            32, [](auto& p) { p.heroSkinDefId.SetIndex(1); },
            [](const auto&, const auto& r) { EXPECT_STREQ("TeamRed", r.heroSkinDefId.GetName()); },
            [](const auto& p) {
                // The row expects 32 bits, which holds because the id goes by index. The reader
                // turns index 1 back into a definition, and the name TeamRed proves it.
                EXPECT_TRUE(p.heroSkinDefId.IsEmpty());
                EXPECT_EQ(EntityDefIdArchiveMode::ByIndex, p.heroSkinDefId.GetArchiveMode());
            }),
        Case<ChangeHeroKitPacket>(
            -1, [](auto& p) { FillHeroKit(p.heroKit); },
            [](const auto& s, const auto& r) { EXPECT_EQ(Text(s.heroKit), Text(r.heroKit)); },
            [](const auto& p) { ExpectDefaultHeroKit(p.heroKit); }),
        Case<SetupWorldWithNewGamePacket>(
            -1,
            [](auto& p) {
                p.worldGameModeId = "Marsh_Open";
                // Setup has to run before a slot is used, since a fresh packet has a slot count of
                // 0.
                p.playerSlots.Setup(PlayerSlotConfiguration::TwoTeams_TwoPlayers, PlayerAiDifficulty::Easy);
                SeatHuman(p.playerSlots.Slot(0), "Ada");
                p.randomSeed = 9157;
                // One flag away from the default is enough to make the text of the debug state
                // differ from that of a fresh one.
                p.debugWorldState.ignoreDeath = true;
            },
            [](const auto& s, const auto& r) {
                EXPECT_STREQ(s.worldGameModeId.GetBuffer(), r.worldGameModeId.GetBuffer());
                EXPECT_EQ(Text(s.playerSlots), Text(r.playerSlots));
                EXPECT_EQ(s.randomSeed, r.randomSeed);
                EXPECT_EQ(Text(s.debugWorldState), Text(r.debugWorldState));
            },
            [](const auto& p) {
                EXPECT_TRUE(p.worldGameModeId.IsEmpty());
                EXPECT_EQ(0, p.playerSlots.Count());
                EXPECT_EQ(0, p.randomSeed);
                EXPECT_EQ(Text(DebugWorldState()), Text(p.debugWorldState));
            }),
        // Its own test writes it from a world.
        Case<SetupWorldWithServerStatePacket>(-1, nullptr, nullptr,
                                              [](const auto& p) {
                                                  EXPECT_TRUE(p.worldGameModeId.IsEmpty());
                                                  EXPECT_EQ(0, p.WorldByteCount());
                                                  // With no world read, the byte pointer is null and
                                                  // the count is 0, so the two agree.
                                                  EXPECT_EQ(nullptr, p.ReadWorldBytes());
                                                  EXPECT_FALSE(p.shouldSkipLoading);
                                                  EXPECT_FALSE(p.isServerPaused);
                                              }),
        Case<ChangeLoadStatePacket>(
            64,
            [](auto& p) {
                p.loadState.worldTick = 250;
                // The value 0.75 is exact in binary, and the 64 bits leave a full 32 for it beside
                // the tick, so an exact comparison is right.
                p.loadState.worldLoadProgress = 0.75f;
            },
            [](const auto& s, const auto& r) {
                EXPECT_EQ(s.loadState.worldTick, r.loadState.worldTick);
                EXPECT_EQ(s.loadState.worldLoadProgress, r.loadState.worldLoadProgress);
            },
            [](const auto& p) {
                // Tick 0 would be a possible tick, so a peer that has reported nothing holds -1.
                EXPECT_EQ(-1, p.loadState.worldTick);
                EXPECT_EQ(0.0f, p.loadState.worldLoadProgress);
            }),
        Case<StartGamePacket>(
            1, [](auto& p) { p.isPaused = true; },
            [](const auto& s, const auto& r) { EXPECT_EQ(s.isPaused, r.isPaused); },
            [](const auto& p) { EXPECT_FALSE(p.isPaused); }),
        Case<KickPacket>(
            3, [](auto& p) { p.reason = KickReason::NoPickedHero; },
            [](const auto& s, const auto& r) { EXPECT_EQ(s.reason, r.reason); },
            [](const auto& p) { EXPECT_EQ(KickReason::Invalid, p.reason); }),
        // Its own test covers the command it carries.
        Case<ExecuteCommandPacket>(-1, nullptr, nullptr,
                                   [](const auto& p) {
                                       // A fresh packet has neither a kind nor a command, so there
                                       // is nothing to give back when it goes.
                                       EXPECT_EQ(CommandId::Invalid, p.commandId);
                                       EXPECT_EQ(nullptr, p.ReadCommand());
                                   }),
        Case<ChangePausedPacket>(
            1, [](auto& p) { p.newIsPaused = true; },
            [](const auto& s, const auto& r) { EXPECT_EQ(s.newIsPaused, r.newIsPaused); },
            [](const auto& p) { EXPECT_FALSE(p.newIsPaused); }),
        Case<PausedChangedPacket>(
            -1,
            [](auto& p) {
                p.playerName = "Bo";
                // A count other than the default 0, so a reader that skipped the field would be
                // caught.
                p.remainingPauseCount = 2;
                p.newIsPaused = true;
            },
            [](const auto& s, const auto& r) {
                EXPECT_STREQ(s.playerName.GetBuffer(), r.playerName.GetBuffer());
                EXPECT_EQ(s.remainingPauseCount, r.remainingPauseCount);
                EXPECT_EQ(s.newIsPaused, r.newIsPaused);
            },
            [](const auto& p) {
                EXPECT_TRUE(p.playerName.IsEmpty());
                EXPECT_EQ(0, p.remainingPauseCount);
                EXPECT_FALSE(p.newIsPaused);
            }),
        Case<SendChatPacket>(-1, FillChat, ExpectSameChat, ExpectDefaultChat),
        Case<ReceiveChatPacket>(-1, FillChat, ExpectSameChat, ExpectDefaultChat),
        // Its own test writes it from a history.
        Case<AddCommandsPacket>(-1, nullptr, nullptr,
                                [](const auto& p) {
                                    EXPECT_EQ(-1, p.nextTick);
                                    // ReadCommands is not const, so the cast is needed to ask a
                                    // const packet for its list. The list must exist and be empty
                                    // before anything is read.
                                    EXPECT_EQ(0, const_cast<AddCommandsPacket&>(p).ReadCommands().Count());
                                }),
        Case<AddCommandsAckPacket>(
            1 + 19, [](auto& p) { p.tick = 359999; }, [](const auto& s, const auto& r) { EXPECT_EQ(s.tick, r.tick); },
            [](const auto& p) { EXPECT_EQ(-1, p.tick); }),
        FieldlessCase<ForceValidateChecksumPacket>(),
        Case<ChangePlayerGameRewardStatePacket>(
            -1,
            [](auto& p) {
                p.playerIndex = 3;
                p.state.SetInitialRewardPoints(40);
                PlayerGameReward good;
                // The field is a plain int32_t, hence the cast. It is written in few bits, and the
                // test of enumerations outside their range feeds it a code past the last type.
                good.goodType = static_cast<int32_t>(Qor::GoodType::HeroFamiliarRecipe);
                good.goodName = "Recipe_Owl";
                good.quantity = 2;
                // The reward is complete before it is handed over, so name, type and quantity all
                // take part in the comparison.
                p.state.SetReward(good);
            },
            [](const auto& s, const auto& r) {
                EXPECT_EQ(s.playerIndex, r.playerIndex);
                EXPECT_EQ(Text(s.state), Text(r.state));
            },
            [](const auto& p) {
                EXPECT_EQ(-1, p.playerIndex);
                // The state has no default constructor in use here. One built on a null pointer
                // gives the text that a fresh packet must match.
                EXPECT_EQ(Text(PlayerGameRewardState(nullptr)), Text(p.state));
            }),
        Case<QuitGameRequestPacket>(
            1, [](auto& p) { p.reason = QuitGameReason::JoiningAnotherMatchedGame; },
            [](const auto& s, const auto& r) { EXPECT_EQ(s.reason, r.reason); },
            [](const auto& p) { EXPECT_EQ(QuitGameReason::Invalid, p.reason); }),
    };
}

// A packet of a kind whose fields are bits a test crafts, framed as the writer frames it: what a
// hostile or broken peer may send.
class CraftedPacket final : public Packet
{
public:
    // The function gets a bit writer instead of an archive, so a test can place bit counts that no
    // field format would produce.
    CraftedPacket(WorldPacketId id, std::function<void(BitStreamWriter&)> write)
        : Packet(id)
        , write(std::move(write))
    {
    }
    void Write(Archive& archive) override
    {
        // No buffer is passed in. The writer is local, so its bytes must be handed to the archive
        // before this method returns.
        BitStreamWriter bits(nullptr, 0);
        write(bits);
        // Whole bytes go out, so fields that end inside a byte are followed by the padding of that
        // byte. The reader takes the bytes as if the fields had been written one by one.
        archive.WriteBytes("bits", bits.GetData(), bits.GetByteCount());
    }

private:
    std::function<void(BitStreamWriter&)> write;
};

// The 32 bits of the stream at bit offset first, least significant first.
int32_t Int32AtBit(const WrittenPacketFields& fields, uint32_t first)
{
    // Unsigned, because setting the top bit by shifting a signed value is best avoided. All 32
    // bits set come out as -1.
    uint32_t value = 0;
    for (uint32_t i = 0; i < 32; ++i)
    {
        // For example, offset 37 is bit 5 of byte 4. There is no range check, so the caller must
        // keep first + 32 within the stream.
        const uint32_t bit = first + i;
        value |= static_cast<uint32_t>((fields.bytes[bit / 8] >> (bit % 8)) & 1u) << i;
    }
    return static_cast<int32_t>(value);
}

// GoogleTest builds a new fixture for each test, so every test starts with its own systems, and
// the packet counts at the ends concern that test alone.
class MatchPacketsTest : public testing::Test
{
protected:
    MatchPacketSystems systems;
};
} // namespace

TEST_F(MatchPacketsTest, EveryKindReadsBackTheFieldsItWasWrittenWith)
{
    const std::vector<PacketCase> cases = EveryPacketCase();
    // Catches a kind added without a row. It comes first because the loop can't notice a row that
    // isn't there.
    ASSERT_EQ(static_cast<size_t>(kWorldPacketIdCount), cases.size());
    for (const PacketCase& entry : cases)
    {
        // The kinds with tests of their own have no filler, and calling an empty std::function
        // would throw.
        if (entry.fill == nullptr)
            continue;
        SCOPED_TRACE(ToString(entry.id));
        // A capture for each kind, so an error or assert is reported under the kind that raised
        // it.
        OutputCapture capture;
        PooledPacket sent = systems.Create(entry.id);
        ASSERT_NE(nullptr, sent);
        entry.fill(*sent);
        if (entry.fieldBits >= 0)
        {
            // Counts the fields alone, without the frame that Frame puts around them. Rows with -1
            // skip this.
            EXPECT_EQ(static_cast<uint32_t>(entry.fieldBits), MatchPacketSystems::WriteFields(*sent).bitCount);
        }
        // The bytes pass through the complete receive path, so the reader also has to choose the
        // packet type from the frame.
        PooledPacket read = systems.Receive(systems.Frame(*sent));
        ASSERT_NE(nullptr, read);
        EXPECT_EQ(entry.id, read->id);
        entry.expectSameFields(*sent, *read);
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors())
                                       << testing::PrintToString(capture.Asserts());
    }
    // The sent and received packets of each round have gone out of scope by now, so anything still
    // counted was leaked.
    EXPECT_EQ(0u, systems.PacketPoolOfScope().ObjectCount());
}

TEST_F(MatchPacketsTest, AFreshPacketOfEveryKindHoldsItsDefaults)
{
    const std::vector<PacketCase> cases = EveryPacketCase();
    for (int32_t i = 0; i < kWorldPacketIdCount; ++i)
    {
        const PacketCase& entry = cases[static_cast<size_t>(i)];
        // Pins the order of the table to the ids, which makes it valid to use the id as an index.
        // A row out of place stops the test before its functions are run on the wrong type.
        ASSERT_EQ(static_cast<WorldPacketId>(i), entry.id);
        SCOPED_TRACE(ToString(entry.id));
        // The packet of the previous round has been returned by now, so its slot may be used
        // again. Defaults must therefore come from construction, not from whatever the memory
        // held.
        PooledPacket fresh = systems.Create(entry.id);
        ASSERT_NE(nullptr, fresh);
        entry.expectDefaults(*fresh);
    }
}

TEST_F(MatchPacketsTest, TheSlotOfThePoolFitsTheLargestKindWithFields)
{
    // Two kinds with large nested records act as lower bounds: if the largest size left one of
    // them out, a packet of that kind could overrun its slot.
    EXPECT_GE(PacketPool::GetLargestPacketSize(), sizeof(JoinGameReplyPacket));
    EXPECT_GE(PacketPool::GetLargestPacketSize(), sizeof(SetupWorldWithNewGamePacket));
    // The slots of the live pool are checked too, not just the computed size they should be based
    // on.
    EXPECT_GE(systems.PacketPoolOfScope().ObjectSize(), PacketPool::GetLargestPacketSize());
}

TEST_F(MatchPacketsTest, AnAcknowledgedTickTakesTheShortFormUpToOneHour)
{
    // The two ticks sit on either side of the limit. The short form is one flag bit and 19 bits
    // for the tick: the 360002 values from -1 to 360000 fit in its 524288 codes. One tick more
    // takes the long form and a byte more.
    const struct
    {
        int32_t tick;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {360000, {0x17, 0x83, 0xFC, 0x0A}},
        {360001, {0x17, 0x84, 0xFC, 0x0A, 0x00}},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.tick);
        AddCommandsAckPacket packet;
        packet.tick = entry.tick;
        // Whole frames are compared, so a change of the bit layout fails here even if writer and
        // reader still agree with each other.
        EXPECT_EQ(entry.bytes, systems.Frame(packet));
        // Reads the listed bytes rather than the ones just written, so the reader is held to the
        // same layout on its own.
        PooledPacket read = systems.Receive(entry.bytes);
        ASSERT_NE(nullptr, read);
        EXPECT_EQ(entry.tick, static_cast<AddCommandsAckPacket&>(*read).tick);
    }
}

TEST_F(MatchPacketsTest, TheKitGearOfAHeroChangeTravelsByIndex)
{
    ChangeHeroPacket packet;
    // Only the last gear place is filled, so its position at the end of the stream can be told
    // from the empty one before it.
    packet.heroKit._gearDefIds[3].SetIndex(1);
    const WrittenPacketFields fields = MatchPacketSystems::WriteFields(packet);
    // The gear places close the packet, 32 bits each: the last is index 1, the one before empty.
    ASSERT_GE(fields.bitCount, 64u);
    // The check above keeps these unsigned subtractions from wrapping round on a stream that is
    // too short.
    EXPECT_EQ(1, Int32AtBit(fields, fields.bitCount - 32));
    EXPECT_EQ(-1, Int32AtBit(fields, fields.bitCount - 64));
    PooledPacket read = systems.Receive(systems.Frame(packet));
    ASSERT_NE(nullptr, read);
    const PlayerSlotHeroKit& kit = static_cast<ChangeHeroPacket&>(*read).heroKit;
    EXPECT_EQ(1, kit._gearDefIds[3].CachedIndex());
    // The name was never sent. It shows that the reader looked the index up among its own
    // definitions.
    EXPECT_STREQ("TeamRed", kit._gearDefIds[3].GetName());
    EXPECT_TRUE(kit._gearDefIds[0].IsEmpty());
}

TEST_F(MatchPacketsTest, AnEnumerationOutsideItsRangeDropsThePacket)
{
    // Each range takes the bits of -1 .. its last value; the codes above it name nothing.
    const struct
    {
        const char* name;
        WorldPacketId id;
        std::function<void(BitStreamWriter&)> writeFields;
    } cases[] = {
        // The kick reasons and the join results fill the bits they take: every value of them is one.
        {"chat destination 2", WorldPacketId::SendChat,
         [](BitStreamWriter& w) {
             // A sender id and, below, a message surround the bad code, so the destination is the
             // one thing wrong with this packet.
             w.WriteInt64(1);
             // Two bits hold the codes 0 to 3, which stand for -1 to 2. Code 3 is therefore
             // destination 2, one past the last.
             w.WriteBits("\x03", 2);
             w.WriteString("hi");
         }},
        {"reward good type 16", WorldPacketId::ChangePlayerGameRewardState,
         [](BitStreamWriter& w) {
             // Five zero integers, 160 bits, come before the good type. Without them the bad code
             // would be read as part of another field.
             for (int32_t i = 0; i < 5; ++i)
                 w.WriteInt32(0);
             // The 5 bits hold 17, which is 16 once the range's start of -1 is added.
             w.WriteBits("\x11", 5);
             w.WriteString("");
             w.WriteInt32(1);
         }},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        // The frame is well formed and names a real kind, so the failure has to come from reading
        // the fields.
        CraftedPacket crafted(entry.id, entry.writeFields);
        OutputCapture capture;
        EXPECT_EQ(nullptr, systems.Receive(systems.Frame(crafted)));
        ASSERT_FALSE(capture.Errors().empty());
        EXPECT_EQ(std::string("Failed to read packet: ") + ToString(entry.id), capture.Errors().back());
        // Bad input from a peer is reported as an error and must not raise an assert, which is
        // kept for mistakes in the program.
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    }
    // The reader had made a packet before its fields failed, so this shows that a dropped packet
    // goes back to the pool.
    EXPECT_EQ(0u, systems.PacketPoolOfScope().ObjectCount());
}

TEST_F(MatchPacketsTest, ADefinitionIndexFromAPeerThatNamesNothingLeavesTheIdEmpty)
{
    // Index 57 fits its 32 bits and reads without trouble, but no skin definition has it. Unlike
    // an enumeration out of range, this does not drop the packet.
    CraftedPacket crafted(WorldPacketId::ChangeHeroSkin, [](BitStreamWriter& w) { w.WriteInt32(57); });
    OutputCapture capture;
    PooledPacket read = systems.Receive(systems.Frame(crafted));
    ASSERT_NE(nullptr, read);
    EXPECT_TRUE(static_cast<ChangeHeroSkinPacket&>(*read).heroSkinDefId.IsEmpty());
    // The line printed about the index does not count against a clean capture, so this passes
    // together with the check below.
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    EXPECT_EQ(Strings{"EntityDefId heroSkinDefId names no definition: index 57 read. The id is left empty."},
              capture.PrintedLines());
}

TEST_F(MatchPacketsTest, MoreLivePacketsThanThePoolHoldsTakeTheHeapWithOneWarning)
{
    OutputCapture capture;
    std::vector<PooledPacket> live;
    // The loop runs up to and including the capacity, so it makes one packet more than the pool
    // has slots. The remainder walks through the kinds again and again, whatever the capacity is.
    for (uint32_t i = 0; i <= PacketPool::kPoolCapacity; ++i)
        live.push_back(systems.Create(static_cast<WorldPacketId>(static_cast<int32_t>(i) % kWorldPacketIdCount)));
    // The last packet made is the one that found no slot.
    EXPECT_FALSE(systems.PacketPoolOfScope().IsPtrInPool(live.back().get()));
    // Counted by hand because the text searched for is only a part of the line, and because a
    // second warning would be as wrong as none.
    int32_t warnings = 0;
    for (const std::string& line : capture.Prints())
        warnings += line.find("Pool(PacketPool) has run out") != std::string::npos ? 1 : 0;
    EXPECT_EQ(1, warnings);
    // Destroys packets from the pool and from the heap alike, so the deleter has to tell where
    // each one came from.
    live.clear();
    EXPECT_EQ(0u, systems.PacketPoolOfScope().ObjectCount());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(MatchPacketsTest, AJoinRequestLogsItsFieldsButNeverThePassword)
{
    JoinGameRequestPacket packet;
    packet.gameId = 76561198000000042;
    // Only the fact that a password is set may reach the log, as HasPassword. The whole list of
    // lines is compared below, so an added line that showed the text would fail.
    packet.password = "open-sesame";
    packet.playerDetails.accountId = 12;
    packet.playerDetails.playerName.Append("Ada");
    packet.playerDetails.playerLevel = 7;
    packet.compileFlags = 1;
    packet.entityDefSystemChecksum = -77;
    OutputCapture capture;
    packet.Log("  ");
    // The seat secret is left unset in this packet, hence false in the last line. The details are
    // expected in their own text form, so this test does not depend on how they are laid out.
    EXPECT_EQ((Strings{
                  "  GameId         : 76561198000000042",
                  "  HasPassword    : true",
                  "  PlayerDetails  : " + std::string(packet.playerDetails.ToText().GetBuffer()),
                  "  CompileFlags   : 1",
                  "  EDSChecksum    : -77",
                  "  HasSeatSecret  : false",
              }),
              capture.PrintedLines());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(MatchPacketsTest, TheLogsNameEnumerationsAndShortenLongChat)
{
    const struct
    {
        const char* name;
        std::function<void(Packet&)> fill;
        // The exact lines expected, in order. An empty list means that Log must print nothing at
        // all for the kind.
        Strings lines;
    } cases[] = {
        {"load state",
         [](Packet& p) {
             auto& packet = static_cast<ChangeLoadStatePacket&>(p);
             packet.loadState.worldTick = 42;
             packet.loadState.worldLoadProgress = 0.5f;
         },
         {"> LoadState      : Tick:42 , Progress:0.500000"}},
        {"occupy",
         [](Packet& p) {
             // The slot index is set as well, but the expected lines stop at the team: the log
             // leaves the slot out.
             auto& packet = static_cast<OccupyPlayerSlotPacket&>(p);
             packet.isAi = true;
             packet.playerAiDifficulty = PlayerAiDifficulty::Easy;
             packet.teamIndex = 1;
             packet.slotIndex = 3;
         },
         {"> IsAi           : true", "> AiDifficulty   : Easy", "> TeamIndex      : 1"}},
        {"new game",
         [](Packet& p) {
             auto& packet = static_cast<SetupWorldWithNewGamePacket&>(p);
             packet.worldGameModeId = "Marsh_Open";
             packet.playerSlots.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer_VsAi, PlayerAiDifficulty::Easy);
             SeatHuman(packet.playerSlots.Slot(0), "Ada");
             packet.randomSeed = 31;
         },
         {"> WorldGameModeId: Marsh_Open", "> HumanCount     : 1", "> AiCount        : 1", "> RandomSeed     : 31"}},
        {"kick",
         [](Packet& p) { static_cast<KickPacket&>(p).reason = KickReason::AccountIsRejoining; },
         {"> Reason         : AccountIsRejoining"}},
        {"chat",
         [](Packet& p) {
             // The cast goes to the shared base, so this filler would suit either chat kind. The
             // id at the same place below decides which one is made.
             auto& packet = static_cast<ChatPacket&>(p);
             packet.senderAccountId = 5;
             packet.destination = SendChatDestination::Team;
             // With 101 characters the log shows three dots in place of the whole message, not a
             // shortened beginning of it.
             packet.message.Append(std::string(101, 'x').c_str());
         },
         {"> SenderAccountId: 5", "> Destination    : Team", "> Message        : ..."}},
        {"lobby delta", [](Packet&) {}, {}},
        {"acknowledgement", [](Packet& p) { static_cast<AddCommandsAckPacket&>(p).tick = 9; }, {}},
    };
    // Runs parallel to cases: the id at each place must be the kind that the filler there casts
    // to, and a new case needs an id at the same place. The casts are unchecked.
    const WorldPacketId ids[] = {WorldPacketId::ChangeLoadState,       WorldPacketId::OccupyPlayerSlot,
                                 WorldPacketId::SetupWorldWithNewGame, WorldPacketId::Kick,
                                 WorldPacketId::ReceiveChat,           WorldPacketId::LobbyDelta,
                                 WorldPacketId::AddCommandsAck};
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(cases[i].name);
        PooledPacket packet = systems.Create(ids[i]);
        ASSERT_NE(nullptr, packet);
        cases[i].fill(*packet);
        // Starts after the packet was made and filled, so the lines compared come from Log alone.
        OutputCapture capture;
        packet->Log("> ");
        EXPECT_EQ(cases[i].lines, capture.PrintedLines());
        EXPECT_TRUE(capture.IsClean());
    }
}

namespace
{
// The bytes of one valid packet of the kind, filled as the table fills it; the kinds the table
// leaves to their own tests are made here from what their senders write.
std::vector<uint8_t> ValidPacketBytes(MatchPacketSystems& systems, const PacketCase& entry)
{
    // Every kind without a filler needs a case of its own here, because the default branch calls
    // entry.fill, which throws when empty.
    switch (entry.id)
    {
    case WorldPacketId::SetupWorldWithServerState:
    {
        CraftedPacket packet(entry.id, [](BitStreamWriter& w) {
            w.WriteString("Fen_Open");
            // The byte count goes ahead of the bytes and must match them: 3 for "abc". A larger
            // number would make the reader run into the two flags and past the end.
            w.WriteInt32(3);
            w.WriteBytes("abc", 3);
            w.WriteBool(true);
            w.WriteBool(false);
        });
        return systems.Frame(packet);
    }
    case WorldPacketId::ExecuteCommand:
    {
        // Declared before the packet that points at it, so it is destroyed after it. No pool is
        // involved, as the command is only read for writing.
        HeroStopCommand stop;
        ExecuteCommandPacket packet;
        packet.SetWriteCommand(&stop);
        return systems.Frame(packet);
    }
    case WorldPacketId::AddCommands:
    {
        QueuedCommands history;
        // The two entries are given 6 and 7, both inside the range of 5 to 10 made below, so the
        // packet carries commands and is not just an empty span.
        history.AddCommand(HeroStopCommand(), 1, 6);
        history.AddCommand(HeroStopCommand(), 0, 7);
        WritableQueuedCommandsRange range(&history, 5, 10);
        AddCommandsPacket packet;
        // Equals the upper end of the range. The two are set separately, so a change to one needs
        // the same change to the other.
        packet.nextTick = 10;
        packet.SetWritableCommands(&range);
        // Framed while the history still holds its commands, since the range only points at it.
        // The bytes are a copy, so clearing afterwards does not touch them.
        std::vector<uint8_t> bytes = systems.Frame(packet);
        history.Clear();
        return bytes;
    }
    default:
    {
        // The same fillers as in the round trip serve here, so a field added to a filler also
        // reaches the corpus the next time it is written.
        PooledPacket packet = systems.Create(entry.id);
        entry.fill(*packet);
        return systems.Frame(*packet);
    }
    }
}

std::string CorpusPath(WorldPacketId id)
{
    // The file name ends in the name of the kind. Renaming a kind therefore makes the test look
    // for a new file until the corpus is written again.
    return std::string(TestPaths::SourceDir()) + "/Tests/Fuzz/Corpus/PacketReader/valid-" + ToString(id);
}
} // namespace

// The reader's kept fuzz corpus holds one valid packet of every kind. With KESTU_WRITE_PACKET_CORPUS
// set, the test writes them afresh first (after a change of a kind's fields).
TEST_F(MatchPacketsTest, TheReadersKeptCorpusHoldsOneValidPacketOfEveryKind)
{
    // Just being set is enough: the value is never looked at, so "0" also turns rewriting on.
    const bool rewrite = std::getenv("KESTU_WRITE_PACKET_CORPUS") != nullptr;
    for (const PacketCase& entry : EveryPacketCase())
    {
        SCOPED_TRACE(ToString(entry.id));
        if (rewrite)
        {
            // Keeps the output of the writing apart from the capture that judges the reading
            // further down.
            OutputCapture capture;
            const std::vector<uint8_t> bytes = ValidPacketBytes(systems, entry);
            // Checked before the file is opened, because opening it with trunc would already have
            // wiped the kept packet.
            ASSERT_FALSE(bytes.empty());
            // Truncating leaves no tail of a longer old packet behind, and binary mode stops
            // newline bytes from being translated. The stream closes at the end of this block, so
            // the bytes are on file before it is opened again below.
            std::ofstream file(CorpusPath(entry.id), std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            ASSERT_TRUE(file.good());
        }
        // This part runs in both modes, so freshly written files are also proved readable.
        std::ifstream file(CorpusPath(entry.id), std::ios::binary);
        // A kind whose file was never written stops the test here, and the message gives the path.
        ASSERT_TRUE(file.is_open()) << CorpusPath(entry.id);
        // The extra parentheses round the first argument keep the line from being parsed as a
        // function declaration.
        const std::vector<uint8_t> kept((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        OutputCapture capture;
        // The kept bytes are a complete frame, so they go to the reader as they are. If a change
        // to a kind's fields makes its old file unreadable, this is where it shows.
        PooledPacket read = systems.Receive(kept);
        ASSERT_NE(nullptr, read);
        // Guards against a file that holds a valid packet of another kind, which would read
        // without error.
        EXPECT_EQ(entry.id, read->id);
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
    }
}
