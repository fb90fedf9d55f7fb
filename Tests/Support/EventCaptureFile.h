// An event capture file read back: the 13 header counts and the records that follow, each as its
// type, its time and the bytes of its fields, cut by the record sizes of its type. A file that
// ends inside a record or meets an unknown type is marked broken and read no further.
#pragma once

#include "Game/Debug/EventCapture.h"
#include "Game/Debug/EventCaptureType.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class EventCaptureFile
{
public:
    // The whole record of each type, type byte and time included.
    static constexpr int32_t kRecordSizes[kEventCaptureTypeCount] = {9, 11, 9, 10, 14, 15, 15, 21, 13, 17, 5, 10, 11};
    static constexpr int32_t kRecordHeadSize = 5;

    struct Record
    {
        EventCaptureType type;
        uint32_t time;
        std::vector<uint8_t> fields;
    };

    explicit EventCaptureFile(const std::string& path)
    {
        std::ifstream stream(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
        if (bytes.size() < static_cast<size_t>(EventCapture::kHeaderSize))
        {
            isBroken = true;
            return;
        }
        for (int32_t i = 0; i < kEventCaptureTypeCount; ++i)
            counts.push_back(Read32(static_cast<size_t>(i) * 4));
        size_t position = EventCapture::kHeaderSize;
        while (position < bytes.size())
        {
            const int32_t type = bytes[position];
            if (type >= kEventCaptureTypeCount || position + kRecordSizes[type] > bytes.size())
            {
                isBroken = true;
                return;
            }
            Record record{static_cast<EventCaptureType>(type), Read32(position + 1), {}};
            record.fields.assign(bytes.begin() + static_cast<std::ptrdiff_t>(position + kRecordHeadSize),
                                 bytes.begin() + static_cast<std::ptrdiff_t>(position + kRecordSizes[type]));
            records.push_back(record);
            position += kRecordSizes[type];
        }
    }

    // The records of the type in file order.
    std::vector<Record> RecordsOf(EventCaptureType type) const
    {
        std::vector<Record> found;
        for (const Record& record : records)
        {
            if (record.type == type)
                found.push_back(record);
        }
        return found;
    }

    std::vector<uint8_t> bytes;
    std::vector<uint32_t> counts;
    std::vector<Record> records;
    bool isBroken = false;

private:
    uint32_t Read32(size_t position) const
    {
        return static_cast<uint32_t>(bytes[position]) | static_cast<uint32_t>(bytes[position + 1]) << 8 |
               static_cast<uint32_t>(bytes[position + 2]) << 16 | static_cast<uint32_t>(bytes[position + 3]) << 24;
    }
};
