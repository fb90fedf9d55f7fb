// The info card's renderer for one test, on the window test bed at 1920 x 1080: a definition the
// test fills, the debug font over the layout font file (10-pixel advances, 20-pixel lines) for
// every font the definition leaves empty, the brushes "Icon", "Divider" and "Underlay" of a
// recording painter (and any others a test names), and a string table holding the label format "{0}:" under
// "LabelFormat". Measure runs a filling routine through the measuring pass; Draw runs it through the drawing pass into
// the recording painter, which then holds what was queued.
#pragma once

#include "Core/Render/Font/FontSystem.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRendererDef.h"
#include "Support/LayoutFontFile.h"
#include "Support/RecordingPainter.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"
#include "Support/WindowTestBed.h"

#include <functional>
#include <string>
#include <vector>

class InfoCardTestBed
{
public:
    using Fill = std::function<void(GameInfoCardRenderer&)>;

    InfoCardTestBed()
        : InfoCardTestBed(std::vector<std::string>())
    {
    }
    // With plain brushes under these names too (the icons a test's entities name).
    explicit InfoCardTestBed(const std::vector<std::string>& moreBrushes)
        : recording(BrushNames(moreBrushes), &bed.Data())
    {
        WriteLayoutDebugFont(bed.Data());
        fonts.Setup();
        strings.LoadTable({{"LabelFormat", "{0}:"}});
        def.labelFormat = StringId("LabelFormat");
    }
    ~InfoCardTestBed() { fonts.Teardown(); }
    InfoCardTestBed(const InfoCardTestBed&) = delete;
    InfoCardTestBed& operator=(const InfoCardTestBed&) = delete;

    Size Measure(const Fill& fill, float scale = 1.0f)
    {
        renderer.BeginRenderToNull(scale, scale);
        fill(renderer);
        renderer.EndRenderToNull();
        return renderer.GetContentSize();
    }

    // The card drawn into cardArea; the recording painter keeps what it queued.
    Size Draw(const Fill& fill, const Rect& cardArea, float scale = 1.0f)
    {
        recording.Start(bed.Root().Area());
        WindowRenderContext context;
        context.painter = &recording.painter;
        renderer.BeginRenderToWindow(scale, scale, cardArea, context);
        fill(renderer);
        renderer.EndRenderToWindow();
        recording.Finish();
        return renderer.GetContentSize();
    }

    Brush* FindBrush(const char* name) const { return recording.FindBrush(name); }

    WindowTestBed bed{1920, 1080};
    RecordingPainter recording;
    FontSystem fonts;
    ScopedGlobal<FontSystem> fontsGlobal{g_fontSystem, &fonts};
    ScopedStringSystem strings;
    GameInfoCardRendererDef def;
    GameInfoCardRenderer renderer{def};

private:
    static std::vector<std::string> BrushNames(const std::vector<std::string>& moreBrushes)
    {
        std::vector<std::string> names = {"Icon", "Divider", "Underlay"};
        names.insert(names.end(), moreBrushes.begin(), moreBrushes.end());
        return names;
    }
};
