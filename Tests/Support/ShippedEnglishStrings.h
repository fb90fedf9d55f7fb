// The entries of the shipped English string table, read from its file, for a test bed whose own
// string system must find every text the shipped data names.
#pragma once

#include "Support/ReadWholeFile.h"
#include "Support/TestPaths.h"

#include <string>
#include <utility>
#include <vector>

inline std::vector<std::pair<std::string, std::string>> ShippedEnglishStrings()
{
    const std::string text = ReadWholeFile(std::string(TestPaths::DataDir()) + "/String/en.string");
    std::vector<std::pair<std::string, std::string>> entries;
    const auto quoted = [&text](size_t at) {
        const size_t begin = text.find('"', at) + 1;
        return text.substr(begin, text.find('"', begin) - begin);
    };
    for (size_t at = text.find("\tid \""); at != std::string::npos; at = text.find("\tid \"", at + 1))
        entries.emplace_back(quoted(at), quoted(text.find("\tvalue \"", at)));
    return entries;
}
