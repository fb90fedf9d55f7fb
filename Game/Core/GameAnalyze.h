// The analysis report: once at the end of the program, a plain-text report of its resource use
// ("Analyze-<start stamp>.txt" in the user folder's "Diagnostics"): the memory taken by the set-up,
// the sizes of the entity and world-action types, every object pool, every counter, every texture,
// every mesh resource and the sound memory. Only when the setting "isEnabled" of the group
// "GameAnalyze" is on; otherwise nothing is measured, written or logged. Main thread only.
#pragma once

#include "Core/File/FileSystem.h"
#include "Core/Render/Mesh/MeshResourceVertexContent.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Setting.h"

#include <cstdint>

class File;

class GameAnalyze
{
public:
    static constexpr const char* kGroupName = "GameAnalyze";
    static constexpr const char* kFileNameFormat = "Analyze-%s";

    GameAnalyze();
    ~GameAnalyze() = default;
    GameAnalyze(const GameAnalyze&) = delete;
    GameAnalyze& operator=(const GameAnalyze&) = delete;

    void RegisterSettings();
    void UnregisterSettings();

    // The platform's allocated bytes when the set-up of the core and game begins and ends.
    void MarkSetupStart();
    void MarkSetupEnd();
    // The report into the user folder's "Diagnostics"; a file that cannot be opened ends it after
    // the log line.
    void WriteReport();
    // The report's text into an open file (the report's body, apart from where it goes).
    void WriteSections(File& file);

    // The mesh resources of one vertex content, largest first, with their total; a content other
    // than the three is reported and writes nothing.
    void WriteMeshTable(File& file, MeshResourceVertexContent content);

    // "<megabytes, one decimal, left in 4> [<bytes, right in 5>]".
    static FixedString<64> SizeText(int64_t bytes);

    Setting<bool> isEnabled;

private:
    void WriteSizeofSection(File& file);
    void WritePoolSection(File& file);
    void WriteCounterSection(File& file);
    void WriteTextureSections(File& file);
    void WriteMeshSections(File& file);

    uint32_t initialSetupStartBytes = 0;
    uint32_t initialSetupEndBytes = 0;
    // No step of the program measures a world's set-up: the report's line for it shows 0.
    uint32_t worldSetupStartBytes = 0;
    uint32_t worldSetupEndBytes = 0;
};

// Created with the game systems, for the whole run.
extern GameAnalyze* g_gameAnalyze;
