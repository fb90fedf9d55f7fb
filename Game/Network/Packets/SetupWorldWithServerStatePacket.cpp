/*
 * Carries a whole world as one counted block of bytes inside the packet. The host writes it
 * straight from its world; the client reads it into a buffer and hands that to its loading. Read
 * and Write are separate here, not one shared Visit, so their fields must be kept in the same
 * order by hand.
 */
#include "Game/Network/Packets/SetupWorldWithServerStatePacket.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Core/Utility/Output.h"
#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

void SetupWorldWithServerStatePacket::Read(Archive& archive)
{
    // A packet serves one direction and is read once: it has no world to write from and no bytes
    // from an earlier read.
    ASSERT(writableWorld == NULL);
    ASSERT(readWorldBytes == nullptr);
    archive.ReadStringOrEmpty("worldGameModeId", worldGameModeId.GetBuffer(), worldGameModeId.kCapacity);
    int32_t count = 0;
    archive.ReadInt("worldByteCount", count);
    if (archive.HasFailed())
        return;
    // A peer's count is believed only as far as the packet holds the bytes.
    const int32_t remaining = archive.GetRemainingByteCount();
    // With 200 bytes left, a count of 500 fails and 200 passes. A negative remainder gives no
    // limit to compare with, so only the sign of the count is checked then.
    if (count < 0 || (remaining >= 0 && count > remaining))
    {
        archive.ReportErrorFormat("worldByteCount cannot be real. { WorldByteCount:%d , BytesLeft:%d }", count,
                                  remaining);
        archive.MarkFailed();
        return;
    }
    OUTPUT_PRINT("SetupWorldWithServerStatePacket allocating %d bytes to read world state.", count);
    worldByteCount = count;
    readWorldBytes = std::make_unique<uint8_t[]>(static_cast<size_t>(count));
    archive.ReadBytes("worldBytes", readWorldBytes.get(), count);
    archive.ReadBool("shouldSkipLoading", shouldSkipLoading);
    archive.ReadBool("isServerPaused", isServerPaused);
}

void SetupWorldWithServerStatePacket::Write(Archive& archive)
{
    if (!ASSERT(writableWorld != NULL))
        return;
    archive.WriteString("worldGameModeId", worldGameModeId.GetBuffer(), worldGameModeId.kCapacity);
    MemoryStream stream;
    {
        // The inner scope ends this archive before the stream's size and bytes are taken.
        BinaryStreamArchive worldArchive(&stream);
        worldArchive.WriteObject("playerSlots", writableWorld->GetPlayerSlots());
        writableWorld->WriteState(worldArchive);
    }
    worldByteCount = static_cast<int32_t>(stream.GetWrittenSize());
    archive.WriteInt("worldByteCount", worldByteCount);
    archive.WriteBytes("worldBytes", stream.GetWrittenBytes(), worldByteCount);
    archive.WriteBool("shouldSkipLoading", shouldSkipLoading);
    archive.WriteBool("isServerPaused", isServerPaused);
}

std::unique_ptr<uint8_t[]> SetupWorldWithServerStatePacket::TakeWorldBytes()
{
    // The count goes to 0 along with the bytes, so a caller that needs it must fetch it first. A
    // second call returns null.
    worldByteCount = 0;
    return std::move(readWorldBytes);
}

void SetupWorldWithServerStatePacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "WorldGameModeId", "%s", worldGameModeId.GetBuffer());
    LogPacketLine(prefix, "WorldByteCount", "%d", worldByteCount);
    LogPacketLine(prefix, "SkipLoading", "%s", LogBoolText(shouldSkipLoading));
    LogPacketLine(prefix, "ServerPaused", "%s", LogBoolText(isServerPaused));
}

void SetupWorldWithServerStatePacket::ExecuteOnClient(WorldClient& client)
{
    if (!client.CanStartLoadingFromHost("SetupWorldWithServerState"))
        return;
    // Fetched in a statement of its own because taking the bytes resets the count, and C++ does
    // not fix the order in which a call's arguments are evaluated.
    const int32_t byteCount = WorldByteCount();
    client.GetLoading().StartLoadingWithServerState(worldGameModeId.GetBuffer(), TakeWorldBytes(), byteCount,
                                                    shouldSkipLoading, isServerPaused);
}
