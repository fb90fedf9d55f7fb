// A compact binary timeline of what a match's networking and simulation did: ticks and their
// durations, commands given, received and executed, packets sent and received, command ranges
// sent to clients, joins, and the passes and events of the client's network thread. The match
// client, the match host and the client's network thread each own one and decide when it is open;
// a world writes into the capture of its owner. Nothing in the program reads the file back: it is
// for comparing runs and finding where time went.
//
// The file, all integers little-endian with no padding: a header of the 13 record counts
// (4 bytes each, in EventCaptureType order; zeros until the capture is closed), then the records
// back to back, each the type (1 byte), the milliseconds since the capture was opened (4 bytes,
// modulo 2^32) and the type's fields. One-byte fields hold the low 8 bits of their value; the
// "zero" fields of the command records are always 0. While no file is open every record operation
// does nothing and the counts stay as they are. No locks: each capture is written by one thread.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Debug/EventCaptureType.h"
#include "Game/Debug/WorldEventCaptureSink.h"

#include <cstdint>

class File;

class EventCapture final : public WorldEventCaptureSink
{
public:
    static constexpr int32_t kHeaderSize = kEventCaptureTypeCount * 4;

    EventCapture();
    // The owner must have closed the capture ("_file == NULL"); an open one is reported and closed.
    ~EventCapture();
    EventCapture(const EventCapture&) = delete;
    EventCapture& operator=(const EventCapture&) = delete;

    // Starts a new file at path, with the counts at zero and the clock starting now. A path that
    // does not open leaves the capture closed (the file system reports it).
    void Open(const char* path);
    // The counts at the file's current position.
    void WriteCounts();
    // Writes the final counts into the header and closes the file; nothing when none is open.
    void Close();
    bool IsOpen() const { return _file != nullptr; }
    // Records of the type written since the capture was last opened.
    uint32_t GetCount(EventCaptureType type) const;

    // 0: a simulated tick took so many milliseconds.
    void RecordTickTime(uint32_t milliseconds);
    // 1: the world executed a queued command of the player (-1 for the host's own).
    void RecordCommandExecuted(int32_t playerIndex, int32_t commandId) override;
    // 2: a world checksum took so many milliseconds.
    void RecordChecksumTime(uint32_t milliseconds) override;
    // 3: the client sent a command to the host.
    void RecordCommandSent(int32_t commandId);
    // 4: the host accepted a command from the client of the socket.
    void RecordCommandReceived(uint32_t socketUid, int32_t commandId);
    // 5: a packet of packetSize bytes went out on the channel (socket uid 0 on the client).
    void RecordPacketSent(uint32_t socketUid, int32_t channel, uint32_t packetSize, int32_t packetId);
    // 6: a packet was read (socket uid 0 on the client).
    void RecordPacketReceived(uint32_t socketUid, int32_t channel, uint32_t packetSize, int32_t packetId);
    // 7: the host sent the client the commands after its acknowledged tick up to the end tick.
    void RecordCommandsSent(uint32_t socketUid, int32_t acknowledgedTick, int32_t endTick, uint32_t totalSize);
    // 8: the client took a batch of commands.
    void RecordCommandsReceived(int32_t nextTick, int32_t commandCount);
    // 9: the host accepted a client's join; the account id is written whole.
    void RecordClientJoined(uint32_t socketUid, int64_t accountId);
    // 10: a pass of the client network thread's loop began.
    void RecordThreadPass();
    // 11: the client network thread handed a packet to the network library.
    void RecordEnetSend(int32_t channel, uint32_t packetSize);
    // 12: the client network thread took an event from the network library (size 0 without a packet).
    void RecordEnetEvent(int32_t eventType, int32_t channel, uint32_t packetSize);

private:
    // The type byte, the time and the fields' bytes, then one more of the type counted; nothing
    // while closed.
    void WriteRecord(EventCaptureType type, const uint8_t* fields, int32_t fieldSize);
    // The fields shared by the packets sent and received.
    void WritePacketRecord(EventCaptureType type, uint32_t socketUid, int32_t channel, uint32_t packetSize,
                           int32_t packetId);

    uint32_t startTime = 0;
    FixedArray<uint32_t, kEventCaptureTypeCount> counts;
    File* _file = nullptr;
};
