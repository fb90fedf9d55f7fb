// The window definitions, style libraries and brushes of the shipped data as the program reads
// them, over the data root of the moment (the shipped data of a test's world systems): a texture
// system without a device for the brushes' textures, a file watcher, a window definition system, a
// screen library and a brush system, installed as the globals while the scope lives. The game object's
// RegisterWindowDefs then reads every definition of its windows from them; its UnregisterWindowDefs must run before the
// scope ends.
#pragma once

#include "Core/Data/FileWatcher.h"
#include "Core/Render/Brush/BrushSystem.h"
#include "Core/Window/WindowDefSystem.h"
#include "Game/Window/Screen/ScreenLibrary.h"
#include "Support/FakeTextureSystem.h"
#include "Support/ScopedGlobal.h"

class ShippedGameWindows
{
public:
    ShippedGameWindows() { brushes.Setup(); }
    ~ShippedGameWindows() { brushes.Teardown(); }
    ShippedGameWindows(const ShippedGameWindows&) = delete;
    ShippedGameWindows& operator=(const ShippedGameWindows&) = delete;

    FakeTextureSystem textures;
    BrushSystem brushes;
    ScopedGlobal<BrushSystem> brushesGlobal{g_brushSystem, &brushes};
    FileWatcher watcher;
    ScopedGlobal<FileWatcher> watcherGlobal{g_fileWatcher, &watcher};
    WindowDefSystem defs;
    ScopedGlobal<WindowDefSystem> defsGlobal{g_windowDefSystem, &defs};
    ScreenLibrary library;
    ScopedGlobal<ScreenLibrary> libraryGlobal{g_screenLibrary, &library};
};
