// The kinds of match packet, one byte on the wire, and what each kind travels as: who sends it,
// on which channel, and whether its body is compressed.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

#define WORLD_PACKET_ID_VALUES(VALUE)  \
    VALUE(JoinGameRequest)             \
    VALUE(JoinGameReply)               \
    VALUE(LobbyDelta)                  \
    VALUE(PlayerEvent)                 \
    VALUE(OccupyPlayerSlot)            \
    VALUE(UnoccupyPlayerSlot)          \
    VALUE(FinishGameSetup)             \
    VALUE(ChangeAiHero)                \
    VALUE(ChangeHero)                  \
    VALUE(ChangeHeroLocked)            \
    VALUE(ChangeHeroSkin)              \
    VALUE(ChangeHeroKit)               \
    VALUE(SetupWorldWithNewGame)       \
    VALUE(SetupWorldWithServerState)   \
    VALUE(ChangeLoadState)             \
    VALUE(StartGame)                   \
    VALUE(Kick)                        \
    VALUE(ExecuteCommand)              \
    VALUE(ChangePaused)                \
    VALUE(PausedChanged)               \
    VALUE(SendChat)                    \
    VALUE(ReceiveChat)                 \
    VALUE(AddCommands)                 \
    VALUE(AddCommandsAck)              \
    VALUE(ForceValidateChecksum)       \
    VALUE(ChangePlayerGameRewardState) \
    VALUE(QuitGameRequest)
DEFINE_LISTED_ENUM(WorldPacketId, kWorldPacketIdCount, WORLD_PACKET_ID_VALUES, kEnumInvalidNamed, kEnumUnnamedIsEmpty)

// Channel 0 delivers reliably and in order; channel 1 carries the per-tick packets unsequenced.
constexpr int32_t kReliablePacketChannel = 0;
constexpr int32_t kUnsequencedPacketChannel = 1;
constexpr int32_t kPacketChannelCount = 2;

// Whether the body travels LZ4-compressed behind its length. A number that is no kind is
// reported and answered false.
bool IsWorldPacketCompressed(WorldPacketId id);
// A number that is no kind is reported and answered with the unsequenced channel.
int32_t GetWorldPacketChannel(WorldPacketId id);
// The largest body the kind's sender may claim, at most PacketFrame::kMaxPacketBodySize. A number
// that is no kind is reported and answered 0.
uint32_t GetWorldPacketMaxBodySize(WorldPacketId id);
// Whether clients send the kind (else the host does). A number that is no kind is reported and
// answered false.
bool IsWorldPacketSentByClient(WorldPacketId id);
// Asked by the receiving side; a channel that does not exist is reported and answered false.
bool IsPacketChannelReliable(int32_t channel);
// The ENet packet flags of the channel: reliable (1) for channel 0, unsequenced with unreliable
// fragments (10) for channel 1. A channel that does not exist is reported and answered as channel 1.
uint32_t GetPacketChannelENetFlags(int32_t channel);
