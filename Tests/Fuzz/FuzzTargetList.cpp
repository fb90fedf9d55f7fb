/*
 * Defines the table that pairs each listed target's name with its entry function, and the table's
 * length.
 */
#include "Fuzz/FuzzTargetList.h"

#include "Fuzz/FuzzAsioCompletionPortSocket.h"
#include "Fuzz/FuzzBinaryStreamArchive.h"
#include "Fuzz/FuzzBitStreamReader.h"
#include "Fuzz/FuzzCommandLine.h"
#include "Fuzz/FuzzDataFileHeader.h"
#include "Fuzz/FuzzFragmentedString.h"
#include "Fuzz/FuzzLibZip.h"
#include "Fuzz/FuzzRapidJsonStringParser.h"
#include "Fuzz/FuzzSocketDataBuffer.h"
#include "Fuzz/FuzzSoundDefinitions.h"
#include "Fuzz/FuzzStringTable.h"
#include "Fuzz/FuzzTextParsers.h"
#include "Fuzz/FuzzTextStreamArchive.h"
#include "Fuzz/FuzzWorldPackages.h"

// A const at namespace scope is local to its source file by default; the extern declarations in
// the included header are what make this table and its count visible to other files.
const FuzzTarget kFuzzTargets[] = {
    {"BitStreamReader", FuzzBitStreamReader},
    {"DataFileHeader", FuzzDataFileHeader},
    {"TextStreamArchive", FuzzTextStreamArchive},
    {"BinaryStreamArchive", FuzzBinaryStreamArchive},
    {"SocketDataBuffer", FuzzSocketDataBuffer},
    {"AsioCompletionPortSocket", FuzzAsioCompletionPortSocket},
    {"RapidJsonStringParser", FuzzRapidJsonStringParser},
    {"FragmentedString", FuzzFragmentedString},
    {"StringTable", FuzzStringTable},
    {"CommandLine", FuzzCommandLine},
    {"LibZip", FuzzLibZip},
    {"TextParsers", FuzzTextParsers},
    {"SoundDefinitions", FuzzSoundDefinitions},
    {"WorldPackages", FuzzWorldPackages},
};

// Computed here because the header declares the array without a size; it follows the rows as they
// change.
const int32_t kFuzzTargetCount = static_cast<int32_t>(sizeof(kFuzzTargets) / sizeof(kFuzzTargets[0]));
