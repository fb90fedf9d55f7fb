// The bytes of mesh and animation files for tests: a record written as a data file of either
// archive form (the data-file header, then the record), and the files the project ships.
#pragma once

#include "Support/ArchiveRoundTrip.h"
#include "Support/TestPaths.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace MeshFileBytes
{
inline const char* kTextHeader = "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\n";

// The data file of record in form (the decimal text or the binary form), version 0.
inline std::string Of(Archivable& record, RoundTrip::Form form)
{
    if (form == RoundTrip::Form::Binary)
        return std::string("BIN") + std::string(4, '\0') + RoundTrip::Write(form, record);
    return kTextHeader + RoundTrip::Write(form, record);
}

// A shipped file by its path below the data folder ("Mesh/Waystone.mesh"); empty when missing.
inline std::string Shipped(const std::string& relativePath)
{
    std::ifstream file(std::string(TestPaths::DataDir()) + "/" + relativePath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
}
