// A window tree for one test: a pool registry (g_pools), a root window of a given resolution
// (g_rootWindow), a window definition system (g_windowDefSystem) reading ".window" files from a
// fresh data folder (g_dataSystem, g_fileSystem) with a file watcher (g_fileWatcher), and a painter
// (g_painter) drawing into a recording 2D batch (g_prim2D). A test writes its ".window" text
// fixtures (or copies the shipped ones), registers definitions, loads them, attaches its windows,
// sets the resolution, renders and injects events; whatever it attached and registered is taken off
// and out again, and the globals are put back, however the test ends. Declare the windows and
// definitions a test attaches and registers before the bed, so that they outlive it.
#pragma once

#include "Core/Data/FileWatcher.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Window/KeyFocusChainFunctor.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/ScopedWindowChildren.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Core/Window/WindowDefSystem.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingPrim2D.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedGlobal.h"
#include "Support/TestPaths.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class WindowTestBed
{
public:
    explicit WindowTestBed(int32_t width = 1024, int32_t height = 768) { SetResolution(width, height); }
    ~WindowTestBed()
    {
        StopPainting();
        children.RemoveAll();
        registrations.UnregisterAll();
        defs.Teardown();
    }
    WindowTestBed(const WindowTestBed&) = delete;
    WindowTestBed& operator=(const WindowTestBed&) = delete;

    // The lines of a text archive ("layout", "\tanchors 0, 1, 1, 0", ...) under the text header, as
    // "Window/<setName>.window" of the data folder.
    std::string WriteWindowFile(const char* setName, const std::vector<std::string>& lines)
    {
        std::string text = "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        return data.Write(WindowFilePath(setName), text);
    }
    // The shipped "Data/Window/<setName>.window" copied into the data folder.
    std::string UseShippedWindowFile(const char* setName)
    {
        const std::string path = data.Path(WindowFilePath(setName));
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::filesystem::copy_file(std::string(TestPaths::DataDir()) + "/" + WindowFilePath(setName), path,
                                   std::filesystem::copy_options::overwrite_existing);
        return path;
    }

    void Register(WindowDef& def, const char* setName) { registrations.Register(def, setName); }
    // The set's file read again into its registered definitions, as a changed file is.
    void RereadWindowFile(const char* setName)
    {
        WindowDefSet* set = defs.FindSetByName(setName);
        if (set != nullptr)
            defs.OnSetFileChanged(*set);
    }
    // Reads every registered set's file, then lays the tree out again and tells every window.
    void LoadAllDefs() { defs.LoadAllDefs(); }

    // Appended to the root window's children, taken off again (last first) with the bed.
    void Attach(Window& window) { children.Add(window); }

    // The root window's area becomes (0, 0, width, height) and the tree is laid out again, as a
    // changed back buffer does.
    void SetResolution(int32_t width, int32_t height)
    {
        root.SetArea(Rect(0, 0, width, height));
        root.RefreshLayoutRecursive();
    }

    // The painter started on a new frame over the root window's area (the previous one stopped).
    Painter& StartPainting()
    {
        StopPainting();
        painter.StartPainting(root.Area());
        isPainting = true;
        return painter;
    }

    // The frame's queue drawn and the frame ended: before the fonts its texts use go.
    void StopPainting()
    {
        if (isPainting)
            painter.StopPainting();
        isPainting = false;
    }

    // One frame of the tree into the painter, which keeps what was queued last until the next frame.
    void Render(const Point& cursor = Point())
    {
        StartPainting();
        WindowRenderContext context;
        context.painter = &painter;
        context.cursorX = cursor.x;
        context.cursorY = cursor.y;
        context.layoutScale = root.LayoutScale();
        root.SetWindowUnderCursor(root.FindWindowUnderCursor(cursor, root));
        root.RenderRecursive(context, root);
        root.SetWindowUnderCursor(nullptr);
    }

    // A press and a release of the mouse button at the points; whether the release was trapped.
    bool Click(MouseButton button, const Point& down, const Point& up)
    {
        root.HandleMouseButtonPressed(ButtonEvent(button, down));
        return root.HandleMouseButtonReleased(ButtonEvent(button, up));
    }
    bool Click(MouseButton button, const Point& at) { return Click(button, at, at); }
    // The key going down through the focus chain, then to every window, as the game hands it on;
    // whether a window took it.
    bool PressKey(KeyboardKey key, InputModifiers modifiers = InputModifiers::None)
    {
        WindowKeyEvent event;
        event.modifiers = modifiers;
        event.keyEvent.key = key;
        event.keyEvent.isDown = true;
        KeyFocusChainFunctor functor(event);
        return root.DispatchToFocusChain(functor) || root.HandleKeyPressedAnywhere(event);
    }

    RootWindow& Root() { return root; }
    WindowDefSystem& Defs() { return defs; }
    WindowDefRegistrations& Registrations() { return registrations; }
    Painter& GetPainter() { return painter; }
    RecordingPrim2D& Prim() { return prim; }
    ScopedDataFolder& Data() { return data; }

private:
    static std::string WindowFilePath(const char* setName)
    {
        return std::string(WindowDefSystem::kFolder) + "/" + setName + WindowDefSystem::kExtension;
    }
    static MouseButtonEvent ButtonEvent(MouseButton button, const Point& at)
    {
        MouseButtonEvent event;
        event.button = button;
        event.cursorX = at.x;
        event.cursorY = at.y;
        return event;
    }

    PoolRegistryScope pools;
    ScopedDataFolder data;
    FileWatcher watcher;
    ScopedGlobal<FileWatcher> watcherGlobal{g_fileWatcher, &watcher};
    RootWindow root;
    ScopedGlobal<RootWindow> rootGlobal{g_rootWindow, &root};
    WindowDefSystem defs;
    ScopedGlobal<WindowDefSystem> defsGlobal{g_windowDefSystem, &defs};
    RecordingPrim2D prim;
    ScopedGlobal<Prim2D> primGlobal{g_prim2D, &prim};
    Painter painter;
    ScopedGlobal<Painter> painterGlobal{g_painter, &painter};
    bool isPainting = false;
    WindowDefRegistrations registrations{defs};
    ScopedWindowChildren children{root};
};
