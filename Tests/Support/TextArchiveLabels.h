// The labels of a text archive body's top-level lines, in order: the first word of each line that
// is not indented (the lines of records inside it are).
#pragma once

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> TopLevelLabels(const std::string& text)
{
    std::vector<std::string> labels;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        if (line.empty() || line[0] == '\t' || line[0] == '\r')
            continue;
        labels.push_back(line.substr(0, line.find_first_of(" \r")));
    }
    return labels;
}
