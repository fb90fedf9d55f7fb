// The messages of RapidJsonHelper's "JSON Error (%s) : %s" lines of one document, in order: what a
// reader of a user file or an answer said of its faults.
#pragma once

#include <string>
#include <vector>

inline std::vector<std::string> JsonErrorLines(const std::vector<std::string>& lines, const std::string& documentName)
{
    std::vector<std::string> messages;
    const std::string prefix = "JSON Error (" + documentName + ") : ";
    for (const std::string& line : lines)
    {
        if (line.rfind(prefix, 0) == 0)
            messages.push_back(line.substr(prefix.size()));
    }
    return messages;
}
