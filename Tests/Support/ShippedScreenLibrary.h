// The shipped style libraries of every kind read from a test's data folder (copied there from
// "Data/Window"), with the file watcher, window definition system and screen library they need
// installed as the globals while the scope lives. Load after the data folder exists; Teardown
// before the painter's systems go.
#pragma once

#include "Core/Data/FileWatcher.h"
#include "Core/Window/WindowDefSystem.h"
#include "Game/Window/Screen/ScreenLibrary.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedGlobal.h"
#include "Support/TestPaths.h"

#include <string>

class ShippedScreenLibrary
{
public:
    void Load(ScopedDataFolder& data)
    {
        for (int32_t i = 0; i < kScreenStyleComponentTypeCount; ++i)
        {
            const std::string file = std::string("Window/") +
                                     ScreenLibraryDefName(static_cast<ScreenStyleComponentType>(i)) +
                                     WindowDefSystem::kExtension;
            data.Write(file, ReadWholeFile(std::string(TestPaths::DataDir()) + "/" + file));
        }
        library.RegisterDefs(defs);
        defs.LoadAllDefs();
    }
    void Teardown()
    {
        library.UnregisterDefs();
        defs.Teardown();
    }

    FileWatcher watcher;
    ScopedGlobal<FileWatcher> watcherGlobal{g_fileWatcher, &watcher};
    WindowDefSystem defs;
    ScopedGlobal<WindowDefSystem> defsGlobal{g_windowDefSystem, &defs};
    ScreenLibrary library;
    ScopedGlobal<ScreenLibrary> libraryGlobal{g_screenLibrary, &library};
};
