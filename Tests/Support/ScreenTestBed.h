// The window test bed with a screen library (g_screenLibrary) registered with its definitions, a
// recording painter over brushes of the names a test lists (in the bed's data folder) and a
// recording sound system (g_soundSystem) that knows the sounds a test names. A test writes the
// libraries' files as lines, loads them, renders frames with the cursor where it likes and reads
// back what was queued and played. Every library's file is there, empty, until the test writes it. Declare the windows
// a test attaches before the bed.
#pragma once

#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Screen/ScreenLibrary.h"
#include "Support/RecordingPainter.h"
#include "Support/RecordingSoundSystem.h"
#include "Support/ScopedGlobal.h"
#include "Support/WindowTestBed.h"

#include <string>
#include <vector>

class ScreenTestBed
{
public:
    ScreenTestBed(const std::vector<std::string>& brushNames, const std::vector<std::string>& soundNames = {},
                  int32_t width = 1024, int32_t height = 768)
        : bed(width, height)
        , painter(brushNames, &bed.Data())
    {
        std::vector<FakeSoundSystem::NewSoundDef> sounds;
        for (const std::string& name : soundNames)
            sounds.push_back({name, SoundType::UserInterface, false});
        sound.AddSoundDefs(sounds);
        library.RegisterDefs(bed.Defs());
        // Every library has its file, empty until a test writes it.
        for (int32_t i = 0; i < kScreenStyleComponentTypeCount; ++i)
            WriteLibrary(static_cast<ScreenStyleComponentType>(i), {"styleCount 0"});
    }
    ~ScreenTestBed() { library.UnregisterDefs(); }
    ScreenTestBed(const ScreenTestBed&) = delete;
    ScreenTestBed& operator=(const ScreenTestBed&) = delete;

    // "Window/ScreenLibrary-<kind>.window" holding the lines of a text archive.
    void WriteLibrary(ScreenStyleComponentType type, const std::vector<std::string>& lines)
    {
        bed.WriteWindowFile(ScreenLibraryDefName(type), lines);
    }
    // The file of the kind's library read again, as a changed file is.
    void RereadLibrary(ScreenStyleComponentType type)
    {
        WindowDefSet* set = bed.Defs().FindSetByName(ScreenLibraryDefName(type));
        if (set != nullptr)
            bed.Defs().OnSetFileChanged(*set);
    }

    // A font reference's lines (the empty font, whose text colour is given) under the label, at the
    // indent of its label.
    static std::vector<std::string> FontLines(const std::string& indent, const char* label,
                                              const char* textColour = "ffffffff")
    {
        return {indent + label,
                indent + "\tfontId \"\"",
                indent + "\tfontStyle",
                indent + "\t\ttextDefaultColor " + textColour,
                indent + "\t\tdropShadowDefaultColor ff000000",
                indent + "\t\touterGlowDefaultColor ff000000",
                indent + "\t\talign \"Left\"",
                indent + "\t\tmultiLine \"Disabled\"",
                indent + "\t\tisClipped false"};
    }

    // One frame of the tree into the recording painter, with the cursor at the point, the mouse
    // button held or not, and the seconds since the frame before.
    void Render(const Point& cursor = Point(-1, -1), bool isMouseButtonHeld = false, float elapsedSeconds = 0.0f)
    {
        RootWindow& root = bed.Root();
        painter.Start(root.Area());
        WindowRenderContext context;
        context.painter = &painter.painter;
        context.cursorX = cursor.x;
        context.cursorY = cursor.y;
        context.isMouseButtonHeld = isMouseButtonHeld;
        context.frame.elapsedSeconds = elapsedSeconds;
        context.layoutScale = root.LayoutScale();
        root.SetWindowUnderCursor(root.FindWindowUnderCursor(cursor, root));
        root.RenderRecursive(context, root);
        root.SetWindowUnderCursor(nullptr);
        painter.Finish();
    }

    ScreenLibrary library;
    ScopedGlobal<ScreenLibrary> libraryGlobal{g_screenLibrary, &library};
    RecordingSoundSystem sound;
    ScopedGlobal<SoundSystem> soundGlobal{g_soundSystem, &sound};
    WindowTestBed bed;
    RecordingPainter painter;
};
