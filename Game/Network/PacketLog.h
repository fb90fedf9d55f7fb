// A file of the packets one network end sent or received, for looking into a match's traffic:
// the int32 2, then per packet its channel (int32), its byte count (int32) and its bytes as ENet
// carried them. At closing, "<path>.info.txt" sums up each channel.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Type/FixedArray.h"
#include "Game/Network/WorldPacketId.h"

#include <cstdint>

class File;

class PacketLog
{
public:
    static constexpr int32_t kFileHeader = 2;

    PacketLog() = default;
    // Reports a log still open (and closes it).
    ~PacketLog();
    PacketLog(const PacketLog&) = delete;
    PacketLog& operator=(const PacketLog&) = delete;

    // An empty path leaves the log closed.
    void Open(const char* path);
    // Appends one packet while the log is open.
    void Record(const uint8_t* bytes, int32_t count, int32_t channel);
    // Hands what the log holds to the disk; nothing while it is closed.
    void Flush();
    // Writes the info file and closes the log; nothing while it is closed.
    void Close();
    bool IsOpen() const { return file != nullptr; }

private:
    void WriteInfo();

    File* file = nullptr;
    FixedString<261> path;
    FixedArray<int32_t, kPacketChannelCount> packetCounts;
    FixedArray<int32_t, kPacketChannelCount> byteCounts;
    float openSeconds = 0.0f;
};
