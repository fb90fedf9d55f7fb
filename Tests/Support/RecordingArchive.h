// An in-memory archive for tests. Writes append (label, value text) entries;
// reads walk the same entries in order from the read position, so a test can
// check the labels and their order, read back what was written, or craft the
// entries a reader meets (AddEntry). A read whose label is not the next
// entry's leaves its destination unchanged and notes the label in
// MissedLabels(), as a reader of a file without that label would. Objects are
// bracketed by (label, "{") and (label, "}") entries. Reported errors are
// recorded, with no location prefix.
//
// Supported: int (with its IntFormat recorded), int64, float, bool, char,
// string buffers and heap strings, and raw lines (kept apart, in RawLines());
// the other typed values report through the base archive.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/DynamicString.h"

#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

class RecordingArchive : public Archive
{
public:
    struct Entry
    {
        std::string label;
        std::string value;
        IntFormat format; // of int entries
    };

    // Entries and reading.
    const std::vector<Entry>& Entries() const { return entries; }
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        for (const Entry& entry : entries)
            labels.push_back(entry.label);
        return labels;
    }
    void AddEntry(const std::string& label, const std::string& value)
    {
        entries.push_back({label, value, IntFormat{}});
    }
    void Rewind() { readPosition = 0; }
    size_t ReadPosition() const { return readPosition; }
    bool IsAtEnd() const { return readPosition == entries.size(); }
    void Clear()
    {
        entries.clear();
        readPosition = 0;
        errors.clear();
        missedLabels.clear();
        rawLines.clear();
    }

    const std::vector<std::string>& Errors() const { return errors; }
    const std::vector<std::string>& MissedLabels() const { return missedLabels; }
    const std::vector<std::string>& RawLines() const { return rawLines; }

    const char* GetLocation(char* out) override
    {
        std::snprintf(out, kArchiveLocationCapacity, "RecordingArchive(%zu)", readPosition);
        return out;
    }

    void ReportError(const char* message) override { errors.emplace_back(message); }

    void ReadInt(const char* label, int32_t& value, const IntFormat&) override
    {
        const char* text = Next(label);
        if (text == nullptr)
            return;
        char* end = nullptr;
        errno = 0;
        const long parsed = std::strtol(text, &end, 10);
        if (!IsParsed(text, end) || parsed < INT32_MIN || parsed > INT32_MAX)
            return ReportParseFailure("int", label, text);
        value = static_cast<int32_t>(parsed);
    }

    void ReadInt64(const char* label, int64_t& value) override
    {
        const char* text = Next(label);
        if (text == nullptr)
            return;
        char* end = nullptr;
        errno = 0;
        const long long parsed = std::strtoll(text, &end, 10);
        if (!IsParsed(text, end))
            return ReportParseFailure("int64", label, text);
        value = static_cast<int64_t>(parsed);
    }

    void ReadFloat(const char* label, float& value) override
    {
        const char* text = Next(label);
        if (text == nullptr)
            return;
        char* end = nullptr;
        errno = 0;
        const float parsed = std::strtof(text, &end);
        if (!IsParsed(text, end))
            return ReportParseFailure("float", label, text);
        value = parsed;
    }

    void ReadBool(const char* label, bool& value) override
    {
        const char* text = Next(label);
        if (text == nullptr)
            return;
        if (std::strcmp(text, "true") == 0)
            value = true;
        else if (std::strcmp(text, "false") == 0)
            value = false;
        else
            ReportParseFailure("bool", label, text);
    }

    void ReadChar(const char* label, char& value) override
    {
        int32_t code = value;
        ReadInt(label, code);
        value = static_cast<char>(code);
    }

    // A text longer than bufferSize - 1 is reported and leaves the buffer unchanged.
    void ReadString(const char* label, char* buffer, int32_t bufferSize) override
    {
        const char* text = Next(label);
        if (text == nullptr)
            return;
        const size_t length = std::strlen(text);
        if (bufferSize <= 0 || length >= static_cast<size_t>(bufferSize))
            return ReportParseFailure("string", label, text);
        std::memcpy(buffer, text, length + 1);
    }

    void ReadString(const char* label, DynamicString& value) override
    {
        const char* text = Next(label);
        if (text == nullptr)
            return;
        value.Clear();
        value.Append(text);
    }

    void ReadObject(const char* label, Archivable& object) override
    {
        if (Next(label, "{") == nullptr)
            return;
        object.Read(*this);
        Next(label, "}");
    }

    void WriteInt(const char* label, const int32_t& value, const IntFormat& format) override
    {
        entries.push_back({label, std::to_string(value), format});
    }

    void WriteInt64(const char* label, const int64_t& value) override
    {
        char text[32];
        std::snprintf(text, sizeof(text), "%" PRId64, value);
        AddEntry(label, text);
    }

    // Nine significant digits give every float back exactly.
    void WriteFloat(const char* label, const float& value) override
    {
        char text[32];
        std::snprintf(text, sizeof(text), "%.9g", static_cast<double>(value));
        AddEntry(label, text);
    }

    void WriteBool(const char* label, const bool& value) override { AddEntry(label, value ? "true" : "false"); }
    void WriteChar(const char* label, const char& value) override { WriteInt(label, static_cast<int32_t>(value)); }
    void WriteString(const char* label, const char* buffer, int32_t) override { AddEntry(label, buffer); }
    void WriteString(const char* label, const DynamicString& value) override { AddEntry(label, value.GetBuffer()); }
    void WriteRawLine(const char* text) override { rawLines.emplace_back(text); }

    void WriteObject(const char* label, Archivable& object) override
    {
        AddEntry(label, "{");
        object.Write(*this);
        AddEntry(label, "}");
    }

    using Archive::ReadInt;
    using Archive::ReadString;
    using Archive::WriteInt;
    using Archive::WriteString;

private:
    // The next entry's value when it carries label (and, if given, that value); null otherwise.
    const char* Next(const char* label, const char* expectedValue = nullptr)
    {
        if (readPosition < entries.size() && entries[readPosition].label == label &&
            (expectedValue == nullptr || entries[readPosition].value == expectedValue))
        {
            return entries[readPosition++].value.c_str();
        }
        missedLabels.emplace_back(label);
        return nullptr;
    }

    static bool IsParsed(const char* text, const char* end) { return end != text && *end == '\0' && errno == 0; }

    void ReportParseFailure(const char* kind, const char* label, const char* text)
    {
        errors.push_back(std::string("Read ") + kind + " failure. Unable to parse " + label + " = " + text);
    }

    std::vector<Entry> entries;
    size_t readPosition = 0;
    std::vector<std::string> errors;
    std::vector<std::string> missedLabels;
    std::vector<std::string> rawLines;
};
