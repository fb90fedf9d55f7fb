#include "Game/Debug/DebugProfilerTracer.h"

#include "Core/File/FileSystem.h"
#include "Core/Utility/CoreApp.h"
#include "Core/Utility/Output.h"

DebugProfilerTracer::DebugProfilerTracer()
    : isProfilerTracerEnabled("isProfilerTracerEnabled", "Debug", false)
{
}

DebugProfilerTracer::~DebugProfilerTracer()
{
    // Reported, then closed all the same: the file handle must not outlive its owner.
    if (!ASSERT_AS(file == nullptr, "file == NULL"))
        Close();
}

void DebugProfilerTracer::Open()
{
    if (!isProfilerTracerEnabled.GetValue())
        return;
    if (!ASSERT(g_fileSystem != NULL) || !ASSERT(g_coreApp != NULL))
        return;
    const FixedString<256> name("Profilers-%s", g_coreApp->GetTimeStamp());
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, "Diagnostics");
    FilePath path;
    g_fileSystem->BuildFullFileName(path, folder, name, ".txt");
    if (!ASSERT_AS(file == nullptr, "file == NULL"))
        return;
    // Nothing is written into it, so it is opened as bytes: a text file would start with the
    // byte-order mark, and the file is to stay empty.
    file = g_fileSystem->OpenFile(path, FileAccess::Write, FileTranslation::Binary);
    OUTPUT_PRINT("Opened DebugProfilerTracer file { %s }", path.GetBuffer());
}

void DebugProfilerTracer::Close()
{
    if (file == nullptr || !ASSERT(g_fileSystem != NULL))
        return;
    g_fileSystem->CloseFile(file);
    file = nullptr;
}
