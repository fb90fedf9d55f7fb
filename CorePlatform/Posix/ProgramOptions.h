// The program's own command-line options, registered by the program entry.
#pragma once

#include <cstdint>

class CommandLine;

constexpr const char* kDumpMetaDataOption = "dumpMetaData";
constexpr const char* kRunStressOption = "runStress";
// Bool debug switches turned on for this run only, named by key and separated by commas.
constexpr const char* kDebugSwitchesOption = "debugSwitches";
constexpr const char* kDebugSwitchesExample = "showNavMesh,fastSurrender";
constexpr const char* kHasPackagesOption = "hasPackages";
constexpr const char* kPrintChecksumsOption = "printChecksums";
constexpr const char* kConnectLobbyOption = "connect_lobby";
// The usage text's example of the dump's three paths, as the program takes them from its platform
// folder: the data root (its parent), an output folder beside the data, and a log beside that
// (the output folder is made by the dump, after its log has been opened).
constexpr const char* kDumpMetaDataExample = "..;../../MetaData;../../MetaDataLog.txt";

// Registers the six options in the order the usage text lists them.
void AddProgramOptions(CommandLine& commandLine);

// True when the lower-cased command line contains "dumpmetadata" anywhere, even inside
// another option's value. Decided before any parse, from every word of the command line.
bool IsDumpingMetaData(int32_t argCount, const char* const* args);

// The value of "connect_lobby": a whole decimal 64-bit number other than 0. Nothing else is a lobby.
bool IsLobbyIdText(const char* text);
