// Builds in a RecordingArchive the entries of a ".string" table as a reader
// meets them after the file's header: "stringCount", then one object "string"
// per entry with "id" and "value".
#pragma once

#include "Support/RecordingArchive.h"

#include <string>
#include <utility>
#include <vector>

inline void AddStringTable(RecordingArchive& archive, const std::vector<std::pair<std::string, std::string>>& entries)
{
    archive.AddEntry("stringCount", std::to_string(entries.size()));
    for (const auto& entry : entries)
    {
        archive.AddEntry("string", "{");
        archive.AddEntry("id", entry.first);
        archive.AddEntry("value", entry.second);
        archive.AddEntry("string", "}");
    }
}
