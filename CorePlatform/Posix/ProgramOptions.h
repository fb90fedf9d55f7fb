// The program's own command-line options, registered by the program entry.
#pragma once

#include <cstdint>

class CommandLine;

constexpr const char* kDumpMetaDataOption = "dumpMetaData";
constexpr const char* kRunStressOption = "runStress";
constexpr const char* kHasPackagesOption = "hasPackages";
constexpr const char* kPrintChecksumsOption = "printChecksums";
constexpr const char* kConnectLobbyOption = "connect_lobby";

// Registers the five options in the order the usage text lists them.
void AddProgramOptions(CommandLine& commandLine);

// True when the lower-cased command line contains "dumpmetadata" anywhere, even inside
// another option's value. Decided before any parse, from every word of the command line.
bool IsDumpingMetaData(int32_t argCount, const char* const* args);
