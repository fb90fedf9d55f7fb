/*
 * Appends packets as raw records and counts them per channel, then turns the counts into a text
 * summary at closing. Open zeroes the counters and takes the start time, Record adds to them, and
 * Close has the summary written before it lets go of the file. A null file pointer is the closed
 * state, in which Record, Flush and Close do nothing.
 */
#include "Game/Network/PacketLog.h"

#include "Core/File/FileSystem.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"

#include <cstdio>

PacketLog::~PacketLog()
{
    if (!ASSERT_AS(file == nullptr, "_file == NULL"))
        Close();
}

void PacketLog::Open(const char* newPath)
{
    if (newPath == nullptr || newPath[0] == '\0')
        return;
    // A second Open is refused here, so the log already open keeps its file, path and counts.
    if (!ASSERT_AS(file == nullptr, "_file == NULL") || !ASSERT(g_fileSystem != NULL))
        return;
    file = g_fileSystem->OpenFile(newPath, FileAccess::Write, FileTranslation::Binary);
    if (!ASSERT_AS(file != nullptr, "_file != NULL"))
        return;
    // Kept only once the file is open; WriteInfo derives the summary's name from it.
    path = newPath;
    const int32_t header = kFileHeader;
    file->WriteBytes(&header, sizeof(header));
    for (int32_t i = 0; i < kPacketChannelCount; ++i)
    {
        packetCounts[i] = 0;
        byteCounts[i] = 0;
    }
    openSeconds = RealTime::GetSeconds();
    OUTPUT_PRINT("Opened PacketLog { Path:%s }", newPath);
}

void PacketLog::Record(const uint8_t* bytes, int32_t count, int32_t channel)
{
    if (file == nullptr)
        return;
    // The channel indexes both counter arrays, so it is checked first; a refused packet leaves no
    // partial record in the file.
    if (!ASSERT_AS(channel >= 0 && channel < kPacketChannelCount, "IsIndexValid(i)") || !ASSERT(count >= 0))
        return;
    ++packetCounts[channel];
    byteCounts[channel] += count;
    file->WriteBytes(&channel, sizeof(channel));
    file->WriteBytes(&count, sizeof(count));
    file->WriteBytes(bytes, count);
}

void PacketLog::Flush()
{
    if (file != nullptr)
        file->Flush();
}

void PacketLog::Close()
{
    if (file == nullptr)
        return;
    WriteInfo();
    g_fileSystem->CloseFile(file);
    file = nullptr;
}

void PacketLog::WriteInfo()
{
    char infoPath[sizeof(path) + 16];
    std::snprintf(infoPath, sizeof(infoPath), "%s.info.txt", path.GetBuffer());
    // Binary, so the text is exactly these lines (a text file would begin with a byte-order mark).
    File* info = g_fileSystem->OpenFile(infoPath, FileAccess::Write, FileTranslation::Binary);
    if (info == nullptr)
        return;
    const float elapsed = RealTime::GetSeconds() - openSeconds;
    char text[1024];
    int32_t length = std::snprintf(text, sizeof(text), "TimeElapsed : %.2f\n\n", static_cast<double>(elapsed));
    for (int32_t i = 0; i < kPacketChannelCount; ++i)
    {
        const int32_t packets = packetCounts[i];
        const int32_t bytes = byteCounts[i];
        // An elapsed time of 0 gives rates of 0 instead of a division by zero. With 4 packets of
        // 300 bytes together in 2 seconds, the lines show 75 bytes per packet, 2.00 packets and
        // 150.00 bytes per second.
        const double packetRate = elapsed > 0.0f ? packets / static_cast<double>(elapsed) : 0.0;
        const double byteRate = elapsed > 0.0f ? bytes / static_cast<double>(elapsed) : 0.0;
        length +=
            std::snprintf(text + length, sizeof(text) - static_cast<size_t>(length),
                          "Channel : %d\n------------\nTotal Packets         : %d\nTotal Bytes           : %d\n"
                          "Average Bytes /packet : %d\nPackets /sec          : %.2f\nBytes /sec            : %.2f\n\n",
                          i, packets, bytes, packets > 0 ? bytes / packets : 0, packetRate, byteRate);
    }
    info->WriteBytes(text, length);
    g_fileSystem->CloseFile(info);
}
