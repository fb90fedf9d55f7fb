// A painter over 2D batches that draw nothing, with a brush set of plain brushes under the names a
// test lists (each over one pretend texture), installed as the brush system while it lives. Its
// files go to a data folder of its own, or to the test's when given (which must outlive it). A frame
// painted between Start and Finish leaves what was queued: every brush image drawn, in order, with
// its rectangle, tint and brush, every filled rectangle, and every text with its rectangle, scale
// and colours.
#pragma once

#include "Core/Render/Brush/Brush.h"
#include "Core/Render/Brush/BrushSystem.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/PaintRect.h"
#include "Core/Render/Paint/PaintRectBorder.h"
#include "Core/Render/Paint/PaintText.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/Paint/PainterHook.h"
#include "Core/Render/Prim/Prim2DTri.h"
#include "Support/FakeTextureSystem.h"
#include "Support/RecordingPrim2D.h"
#include "Support/RecordingPrim2DLine.h"
#include "Support/ScopedDataFolder.h"

#include <optional>
#include <string>
#include <vector>

class RecordingPainter : private PainterHook
{
public:
    struct DrawnBrush
    {
        Rect rect;
        Color color;
        const Brush* brush = nullptr;
        float scale = 0.0f;
        int32_t state = 0;
        int32_t mode = 0;
        // Radians, for the brushes that turn.
        float rotation = 0.0f;
    };

    explicit RecordingPainter(const std::vector<std::string>& brushNames, ScopedDataFolder* testFolder = nullptr)
    {
        if (testFolder == nullptr)
            ownFolder.emplace();
        ScopedDataFolder& data = testFolder != nullptr ? *testFolder : *ownFolder;
        std::string brushes;
        for (const std::string& name : brushNames)
            brushes += "brush\r\n\tid \"" + name +
                       "\"\r\n\tpreLoad false\r\n\thasStretchMargins false\r\n\tstates \"AllShared\"\r\n"
                       "\tsharedState\r\n\t\ttextureName \"recording_plain\"\r\n\t\tpixelBox 0, 0, 4, 4\r\n";
        data.Write("Texture/recording_plain.tga", "tga");
        data.Write("Brush/_BrushManifest.brushManifest",
                   "TXT\r\nversionNumber 0\r\nmanifestItemCount 1\r\nmanifestItem \"Recording\"\r\n");
        data.Write("Brush/Recording.brush", "TXT\r\nversionNumber 0\r\ntexturePool \"BrushMainView\"\r\nbrushCount " +
                                                std::to_string(brushNames.size()) + "\r\n" + brushes);
        previousBrushSystem = g_brushSystem;
        brushSystem.Setup();
        g_brushSystem = &brushSystem;
        previousQuads = g_prim2D;
        previousTris = g_prim2DTri;
        previousLines = g_prim2DLine;
        g_prim2D = &quads;
        g_prim2DTri = &tris;
        g_prim2DLine = &lines;
        painter.SetHook(this);
        painter.SetHookEvents(true);
    }
    ~RecordingPainter() override
    {
        if (painter.IsStarted())
            painter.StopPainting();
        painter.SetHook(nullptr);
        g_prim2D = previousQuads;
        g_prim2DTri = previousTris;
        g_prim2DLine = previousLines;
        g_brushSystem = previousBrushSystem;
        brushSystem.Teardown();
    }
    RecordingPainter(const RecordingPainter&) = delete;
    RecordingPainter& operator=(const RecordingPainter&) = delete;

    // A frame over the screen rectangle; what the last frame drew is forgotten.
    void Start(const Rect& screen = Rect(0, 0, 640, 480))
    {
        drawnBrushes.clear();
        drawnRects.clear();
        drawnBorders.clear();
        texts.clear();
        painter.StartPainting(screen);
    }
    // Keeps the queued texts, then draws and ends the frame.
    void Finish()
    {
        const PaintItems<PaintText, 512>& queued = painter.GetTexts();
        for (int32_t i = 0; i < queued.Count(); ++i)
            texts.push_back(queued.At(i));
        painter.StopPainting();
    }

    Brush* FindBrush(const char* name) const { return brushSystem.FindBrush(name, "RecordingPainter"); }
    std::vector<DrawnBrush> BrushesOf(const char* name) const
    {
        std::vector<DrawnBrush> found;
        const Brush* brush = FindBrush(name);
        for (const DrawnBrush& each : drawnBrushes)
            if (each.brush == brush)
                found.push_back(each);
        return found;
    }
    std::vector<std::string> TextStrings() const
    {
        std::vector<std::string> strings;
        for (const PaintText& text : texts)
            strings.push_back(text.text);
        return strings;
    }

    Painter painter;
    std::vector<DrawnBrush> drawnBrushes;
    std::vector<PaintRect> drawnRects;
    std::vector<PaintRectBorder> drawnBorders;
    std::vector<PaintText> texts;

private:
    void OnRenderRect(const PaintRect& rect) override { drawnRects.push_back(rect); }
    void OnRenderRectBorder(const PaintRectBorder& border) override { drawnBorders.push_back(border); }
    void OnRenderBrush(const PaintBrush& brush) override
    {
        drawnBrushes.push_back(
            {brush.rect, brush.color, brush.brush, brush.scale, brush.state, brush.mode, brush.rotation});
    }

    std::optional<ScopedDataFolder> ownFolder;
    FakeTextureSystem textures;
    BrushSystem brushSystem;
    BrushSystem* previousBrushSystem = nullptr;
    RecordingPrim2D quads;
    RecordingBatch<Prim2DTri> tris;
    RecordingPrim2DLine lines;
    Prim2D* previousQuads = nullptr;
    Prim2DTri* previousTris = nullptr;
    Prim2DLine* previousLines = nullptr;
};
