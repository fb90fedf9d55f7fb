// Writes a record through the text archive (decimal floats or float bits) or
// the binary archive over memory and reads it back, for tests of a record's
// read and write pair:
//   - RoundTrip::Write / RoundTrip::Read: one form, with the read's checksum and
//     the reports it made (messages without their location prefix);
//   - RoundTrip::Lines: a text archive body from lines, for crafted input such as
//     a count above a container's limit;
//   - ExpectRoundTrip: every form reads back a record equal to the source
//     without a report, and the float-bits text and the binary form give the
//     same checksum (the decimal text too when asked: its floats may round).
// The archives are used without the data-file header.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/Archive/TextStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace RoundTrip
{
enum class Form
{
    Text,
    TextFloatBits,
    Binary,
};

inline const char* FormName(Form form)
{
    switch (form)
    {
    case Form::Text:
        return "text";
    case Form::TextFloatBits:
        return "text with float bits";
    case Form::Binary:
        return "binary";
    }
    return "?";
}

inline constexpr Form kAllForms[] = {Form::Text, Form::TextFloatBits, Form::Binary};

struct ReadResult
{
    int32_t checksum = 0;
    // The archive stopped at a fault (end of data, a refused count in the binary form).
    bool failed = false;
    // Every byte of the data was consumed.
    bool consumedAll = false;
    std::vector<std::string> errors;
    std::vector<std::string> asserts;

    bool IsClean() const { return errors.empty() && asserts.empty(); }
};

// A report "location : message" without its location.
inline std::string WithoutLocation(const std::string& report)
{
    const size_t separator = report.find(" : ");
    return separator == std::string::npos ? report : report.substr(separator + 3);
}

// versionNumber: the archive's, as a data file of that version gives it; -1 for none.
inline std::string Write(Form form, Archivable& object, int32_t versionNumber = -1)
{
    MemoryStream stream;
    if (form == Form::Binary)
    {
        BinaryStreamArchive archive(&stream);
        archive.SetVersionNumber(versionNumber);
        object.Write(archive);
    }
    else
    {
        TextStreamArchive archive(&stream, form == Form::TextFloatBits);
        archive.SetVersionNumber(versionNumber);
        object.Write(archive);
    }
    return std::string(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize());
}

// What object writes into a meta archive (the data meta-data dump's text form).
inline std::string WriteMeta(Archivable& object)
{
    MemoryStream stream;
    {
        TextStreamArchive archive(&stream, false);
        archive.SetMeta(true);
        object.Write(archive);
    }
    return std::string(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize());
}

// Reads object from data written in form (and versionNumber). Reports are captured here, not passed on.
inline ReadResult Read(Form form, const std::string& data, Archivable& object, int32_t versionNumber = -1)
{
    ReadResult result;
    OutputCapture capture;
    MemoryStream stream(data.data(), static_cast<uint32_t>(data.size()));
    const auto readWith = [&](Archive& archive) {
        archive.SetVersionNumber(versionNumber);
        object.Read(archive);
        archive.GetChecksum(result.checksum);
        result.failed = archive.HasFailed();
    };
    if (form == Form::Binary)
    {
        BinaryStreamArchive archive(&stream);
        readWith(archive);
    }
    else
    {
        TextStreamArchive archive(&stream, form == Form::TextFloatBits);
        readWith(archive);
    }
    result.consumedAll = stream.GetReadRemaining() == 0;
    for (const std::string& error : capture.Errors())
        result.errors.push_back(WithoutLocation(error));
    result.asserts = capture.Asserts();
    return result;
}

// The lines of a text archive body, each ended with "\r\n".
inline std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The checksum a read of object's own text form gives.
template <typename T>
int32_t ChecksumOf(Form form, const T& object)
{
    T copy = object;
    T target;
    const std::string data = Write(form, copy);
    return Read(form, data, target).checksum;
}
}

// For each form: writes source, reads it into a fresh T and expects equal(source, read) with no report
// and every byte consumed; then expects the float-bits text and the binary form to give the same
// checksum, and the decimal text too when decimalTextIsExact.
template <typename T, typename Equal>
void ExpectRoundTrip(const T& source, Equal equal, bool decimalTextIsExact = true)
{
    int32_t checksums[3] = {};
    int32_t index = 0;
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        T written = source;
        const std::string data = RoundTrip::Write(form, written);
        T read;
        const RoundTrip::ReadResult result = RoundTrip::Read(form, data, read);
        EXPECT_TRUE(result.IsClean()) << (result.errors.empty() ? "" : result.errors[0])
                                      << (result.asserts.empty() ? "" : result.asserts[0]);
        EXPECT_FALSE(result.failed);
        EXPECT_TRUE(result.consumedAll);
        if (form != RoundTrip::Form::Text || decimalTextIsExact)
        {
            EXPECT_TRUE(equal(source, read));
        }
        checksums[index++] = result.checksum;
    }
    EXPECT_EQ(checksums[1], checksums[2]) << "float-bits text and binary checksums differ";
    if (decimalTextIsExact)
    {
        EXPECT_EQ(checksums[0], checksums[2]) << "decimal text and binary checksums differ";
    }
}

template <typename T>
void ExpectRoundTrip(const T& source, bool decimalTextIsExact = true)
{
    ExpectRoundTrip(
        source, [](const T& a, const T& b) { return a == b; }, decimalTextIsExact);
}
