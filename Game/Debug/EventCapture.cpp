/*
 * Writes timed events of a match into one binary file and keeps a count for each event type. Open
 * writes a header of zero counts and starts the clock. The Record methods pack their arguments
 * into a FieldBytes and hand the bytes to WriteRecord, which puts type and time in front and
 * raises the count. Close returns to the start of the file and overwrites the header with the
 * final counts. They share _file, and while it is null recording does nothing, so a caller need
 * not ask whether a capture is open.
 */
#include "Game/Debug/EventCapture.h"

#include "Core/File/FileSystem.h"
#include "Core/Time/MillisecondClock.h"
#include "Core/Utility/Output.h"

namespace
{
// The widest record's fields: the command range sent to a client.
constexpr int32_t kMaxFieldSize = 16;
// type + time.
constexpr int32_t kRecordHeadSize = 5;

// A record's fields in file order, little-endian.
class FieldBytes
{
public:
    // The low 8 bits.
    void Put8(int32_t value) { bytes[size++] = static_cast<uint8_t>(value & 0xFF); }
    // Lowest byte first, whatever the byte order of the machine: 0x01020304 is stored as 04 03 02
    // 01.
    void Put32(uint32_t value)
    {
        for (int32_t shift = 0; shift < 32; shift += 8)
            bytes[size++] = static_cast<uint8_t>((value >> shift) & 0xFF);
    }
    // Keeps the bit pattern, so -1 becomes FF FF FF FF and a reader must know which fields are
    // signed.
    void Put32(int32_t value) { Put32(static_cast<uint32_t>(value)); }
    // The low half goes first, which together with Put32 gives eight little-endian bytes:
    // 0x0000000100000002 becomes 02 00 00 00 01 00 00 00.
    void Put64(int64_t value)
    {
        // Shifting the unsigned copy fills with zeros, so the result does not depend on the sign
        // of the value.
        const uint64_t bits = static_cast<uint64_t>(value);
        // The casts also pick the overload: a 64-bit argument would be ambiguous between the two
        // Put32.
        Put32(static_cast<uint32_t>(bits & 0xFFFFFFFFu));
        Put32(static_cast<uint32_t>(bits >> 32));
    }

    const uint8_t* Bytes() const { return bytes; }
    int32_t Size() const { return size; }

private:
    // The puts do not check for room, so the fields of one record must add up to at most
    // kMaxFieldSize. A record with wider fields needs that constant raised first.
    uint8_t bytes[kMaxFieldSize] = {};
    // Both the number of bytes used and the place of the next put. It never goes back, so each
    // record needs a fresh object.
    int32_t size = 0;
};
}

// Clears the counts so that GetCount answers 0 even before the first Open.
EventCapture::EventCapture()
{
    for (int32_t i = 0; i < kEventCaptureTypeCount; ++i)
        counts[i] = 0;
}

EventCapture::~EventCapture()
{
    // Reported, then closed all the same: the file handle must not outlive its owner.
    if (!ASSERT_AS(_file == nullptr, "_file == NULL"))
        Close();
}

void EventCapture::Open(const char* path)
{
    OUTPUT_PRINT("Opening EventCapture file : %s", path);
    // A second Open while a file is open is reported and ignored: the running capture keeps its
    // file, counts and clock.
    if (!ASSERT_AS(_file == nullptr, "_file == NULL") || !ASSERT(g_fileSystem != NULL))
        return;
    _file = g_fileSystem->OpenFile(path, FileAccess::Write, FileTranslation::Binary);
    // Must come before WriteCounts, or the header would start with the counts of the previous
    // capture.
    for (int32_t i = 0; i < kEventCaptureTypeCount; ++i)
        counts[i] = 0;
    startTime = GetMillisecondTime();
    // Reserves the header: 13 counts of 4 bytes, so the first record begins at byte 52. If the
    // file did not open, this does nothing.
    WriteCounts();
}

void EventCapture::WriteCounts()
{
    if (_file == nullptr)
        return;
    for (int32_t i = 0; i < kEventCaptureTypeCount; ++i)
    {
        // One buffer per count, because all 13 together would need 52 bytes and a FieldBytes holds
        // 16.
        FieldBytes count;
        count.Put32(counts[i]);
        _file->WriteBytes(count.Bytes(), count.Size());
    }
}

void EventCapture::Close()
{
    if (_file == nullptr)
        return;
    // The header has a fixed size, so writing it again from the start replaces exactly the zeros
    // put there by Open and leaves the records behind it untouched.
    _file->Rewind();
    WriteCounts();
    if (ASSERT(g_fileSystem != NULL))
        g_fileSystem->CloseFile(_file);
    // Makes later Record calls and a second Close do nothing. The counts are kept, so GetCount
    // still answers for the finished capture until the next Open.
    _file = nullptr;
}

uint32_t EventCapture::GetCount(EventCaptureType type) const
{
    const int32_t index = static_cast<int32_t>(type);
    // A value outside the enum's range is reported and counts as 0 records.
    if (!ASSERT(index >= 0 && index < kEventCaptureTypeCount))
        return 0;
    return counts[index];
}

void EventCapture::RecordTickTime(uint32_t milliseconds)
{
    FieldBytes fields;
    fields.Put32(milliseconds);
    WriteRecord(EventCaptureType::TickTime, fields.Bytes(), fields.Size());
}

void EventCapture::RecordCommandExecuted(int32_t playerIndex, int32_t commandId)
{
    FieldBytes fields;
    // A player index of -1 is stored as FF, the low 8 bits.
    fields.Put8(playerIndex);
    fields.Put8(commandId);
    // Part of the record's fixed layout: records carry no length, so a reader finds the next one
    // only by knowing the field size of each type. Here that is 6 bytes, 11 with the head.
    fields.Put32(0u);
    WriteRecord(EventCaptureType::CommandExecuted, fields.Bytes(), fields.Size());
}

void EventCapture::RecordChecksumTime(uint32_t milliseconds)
{
    FieldBytes fields;
    fields.Put32(milliseconds);
    WriteRecord(EventCaptureType::ChecksumTime, fields.Bytes(), fields.Size());
}

void EventCapture::RecordCommandSent(int32_t commandId)
{
    FieldBytes fields;
    fields.Put8(commandId);
    fields.Put32(0u);
    WriteRecord(EventCaptureType::CommandSent, fields.Bytes(), fields.Size());
}

void EventCapture::RecordCommandReceived(uint32_t socketUid, int32_t commandId)
{
    FieldBytes fields;
    fields.Put32(socketUid);
    fields.Put8(commandId);
    fields.Put32(0u);
    WriteRecord(EventCaptureType::CommandReceived, fields.Bytes(), fields.Size());
}

void EventCapture::RecordPacketSent(uint32_t socketUid, int32_t channel, uint32_t packetSize, int32_t packetId)
{
    WritePacketRecord(EventCaptureType::PacketSent, socketUid, channel, packetSize, packetId);
}

void EventCapture::RecordPacketReceived(uint32_t socketUid, int32_t channel, uint32_t packetSize, int32_t packetId)
{
    WritePacketRecord(EventCaptureType::PacketReceived, socketUid, channel, packetSize, packetId);
}

void EventCapture::RecordCommandsSent(uint32_t socketUid, int32_t acknowledgedTick, int32_t endTick, uint32_t totalSize)
{
    // The widest record: four fields of 4 bytes fill the 16 bytes of kMaxFieldSize exactly.
    FieldBytes fields;
    fields.Put32(socketUid);
    fields.Put32(acknowledgedTick);
    fields.Put32(endTick);
    fields.Put32(totalSize);
    WriteRecord(EventCaptureType::CommandsSent, fields.Bytes(), fields.Size());
}

void EventCapture::RecordCommandsReceived(int32_t nextTick, int32_t commandCount)
{
    FieldBytes fields;
    fields.Put32(nextTick);
    fields.Put32(commandCount);
    WriteRecord(EventCaptureType::CommandsReceived, fields.Bytes(), fields.Size());
}

void EventCapture::RecordClientJoined(uint32_t socketUid, int64_t accountId)
{
    FieldBytes fields;
    fields.Put32(socketUid);
    fields.Put64(accountId);
    WriteRecord(EventCaptureType::ClientJoined, fields.Bytes(), fields.Size());
}

void EventCapture::RecordThreadPass()
{
    // Without fields the record is just its 5-byte head.
    WriteRecord(EventCaptureType::ThreadPass, nullptr, 0);
}

void EventCapture::RecordEnetSend(int32_t channel, uint32_t packetSize)
{
    FieldBytes fields;
    fields.Put8(channel);
    fields.Put32(packetSize);
    WriteRecord(EventCaptureType::EnetSend, fields.Bytes(), fields.Size());
}

void EventCapture::RecordEnetEvent(int32_t eventType, int32_t channel, uint32_t packetSize)
{
    FieldBytes fields;
    fields.Put8(eventType);
    fields.Put8(channel);
    fields.Put32(packetSize);
    WriteRecord(EventCaptureType::EnetEvent, fields.Bytes(), fields.Size());
}

// Keeps the two packet records in the same layout of 10 field bytes, so that they differ only in
// their type byte.
void EventCapture::WritePacketRecord(EventCaptureType type, uint32_t socketUid, int32_t channel, uint32_t packetSize,
                                     int32_t packetId)
{
    FieldBytes fields;
    fields.Put32(socketUid);
    fields.Put8(channel);
    fields.Put32(packetSize);
    fields.Put8(packetId);
    WriteRecord(type, fields.Bytes(), fields.Size());
}

// Every record passes through here, so the check for an open file and the counting are needed in
// this one place only.
void EventCapture::WriteRecord(EventCaptureType type, const uint8_t* fields, int32_t fieldSize)
{
    if (_file == nullptr)
        return;
    FieldBytes head;
    head.Put8(static_cast<int32_t>(type));
    // Unsigned subtraction stays right when the clock wraps once: from 0xFFFFFF00 to 0x00000010
    // gives 0x110, which is 272 milliseconds.
    head.Put32(GetMillisecondTime() - startTime);
    _file->WriteBytes(head.Bytes(), kRecordHeadSize);
    if (fieldSize > 0)
        _file->WriteBytes(fields, fieldSize);
    // Counted only past the check for an open file, so the header that Close writes matches the
    // records this capture wrote.
    ++counts[static_cast<int32_t>(type)];
}
