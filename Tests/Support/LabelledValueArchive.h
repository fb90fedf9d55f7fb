// An archive that keeps each written value under its label and hands it back
// on reads, so a test can see which labels and values a type visits.
#pragma once

#include "Core/Archive/Archive.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

class LabelledValueArchive : public Archive
{
public:
    const char* GetLocation(char* out) override
    {
        std::strcpy(out, "LabelledValueArchive");
        return out;
    }
    void ReportError(const char* message) override { errors.emplace_back(message); }

    void ReadFloat(const char* label, float& value) override { Find(floats, label, value); }
    void WriteFloat(const char* label, const float& value) override { floats[label] = value; }
    void ReadInt64(const char* label, int64_t& value) override { Find(int64s, label, value); }
    void WriteInt64(const char* label, const int64_t& value) override { int64s[label] = value; }

    std::map<std::string, float> floats;
    std::map<std::string, int64_t> int64s;
    std::vector<std::string> errors;

private:
    // A label the archive does not hold leaves the destination unchanged.
    template <typename T>
    static void Find(const std::map<std::string, T>& values, const char* label, T& value)
    {
        auto it = values.find(label);
        if (it != values.end())
            value = it->second;
    }
};
