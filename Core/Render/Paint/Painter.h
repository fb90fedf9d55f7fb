// The 2D paint queue of the user interface. Between StartPainting and StopPainting the window tree
// and other screen code queue texts, rectangles, outlines, brushes, triangles and whole paint
// batches; Flush draws them in order through the three 2D batches, switching batch or shader only
// when the kind of item changes, and draws a run of batches of one type layer by layer. Every
// record is held by value in a fixed pool of its kind until the next flush; the queue holds only
// (kind, index) pairs. One instance, g_painter, made with the core systems. Main thread only.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/PaintItem.h"
#include "Core/Render/Paint/PaintItems.h"
#include "Core/Render/Paint/PaintLine.h"
#include "Core/Render/Paint/PaintRect.h"
#include "Core/Render/Paint/PaintRectBorder.h"
#include "Core/Render/Paint/PaintText.h"
#include "Core/Render/Paint/PaintTriangle.h"
#include "Core/Render/Paint/PaintTriangleGroup.h"
#include "Core/Render/Paint/PainterRenderState.h"

#include <cstdint>

class PainterHook;
class PaintTriangles;

// The kinds of the queue's entries.
enum PaintItemKind : int32_t
{
    kPaintItemNone = 0,
    kPaintItemBatch = 1,
    kPaintItemText = 2,
    kPaintItemLine = 3,
    kPaintItemRect = 4,
    kPaintItemRectBorder = 5,
    kPaintItemBrush = 6,
    kPaintItemHookEvents = 7,
    kPaintItemTriangle = 8,
    kPaintItemTriangleGroup = 9,
};

class Painter
{
public:
    static constexpr int32_t kQueueCapacity = 2048;

    Painter();
    // No hook left installed (reported otherwise).
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void StartPainting(const Rect& rect);
    // Flushes, then ends the frame.
    void StopPainting();
    // The previous paint and clip rectangle. Drawing reads it at the flush, so callers flush before
    // changing it and restore it after their clipped items.
    Rect SetPaintRect(const Rect& rect);
    // Draws and empties the queue and every pool, and closes the open 2D batch.
    void Flush();

    // Store a text and answer its index in the pool, -1 when it is full.
    int32_t AddText(Font* font, const char* text, float scale, const FontRect& rect, const FontStyle& style);
    int32_t AddColoredText(Font* font, const char* text, float scale, const FontRect& rect, const FontStyle& style,
                           const Color& color);
    int32_t AddTextWithEffects(const PaintTextParams& params, Font* font, const char* text, float scale,
                               const FontRect& rect, const FontStyle& style);
    // Store a record without queuing it (a paint batch queues it): its index, -1 when the pool is full.
    int32_t AddRect(const PaintRect& rect);
    int32_t AddRectBorder(const PaintRectBorder& border);
    int32_t AddBrush(const PaintBrush& brush);
    int32_t AddTriangle(const PaintTriangle& triangle);
    // Stores the count triangles in a row of the triangle pool (those it has room for) and answers
    // the group's index in its pool, -1 when that is full.
    int32_t AddTriangleGroup(const PaintTriangle* list, int32_t count);

    // Store and queue. A text the pool could not take is not queued; a rectangle or outline is
    // queued all the same (as an entry that draws nothing).
    void PaintText(Font* font, const char* text, float scale, const FontRect& rect, const FontStyle& style);
    void PaintTextWithEffects(const PaintTextParams& params, Font* font, const char* text, float scale,
                              const FontRect& rect, const FontStyle& style);
    void PaintRect(const ::PaintRect& rect);
    void PaintRectBorder(const ::PaintRectBorder& border);
    // Nothing without a brush.
    void PaintBrush(const ::PaintBrush& brush);
    // Each triangle its own entry.
    void PaintTriangles(const ::PaintTriangles& triangles);
    void PaintBatch(const ::PaintBatch& batch);

    // Not owned; uninstall (null) before the painter is destroyed.
    void SetHook(PainterHook* newHook) { hook = newHook; }
    void SetHookEvents(bool enabled) { hookEvents = enabled; }

    bool IsStarted() const { return isStarted; }
    const Rect& GetPaintRect() const { return paintRect; }
    PainterRenderState GetRenderState() const { return renderState; }
    int32_t QueuedCount() const { return queue.Count(); }
    const PaintItems<::PaintText, 512>& GetTexts() const { return texts; }
    const PaintItems<::PaintBatch, 1024>& GetBatches() const { return batches; }
    const PaintItems<::PaintRect, 512>& GetRects() const { return rects; }
    const PaintItems<PaintTriangle, 512>& GetTriangles() const { return triangles; }
    const PaintItems<PaintTriangleGroup, 256>& GetTriangleGroups() const { return triangleGroups; }

private:
    // kind and index on the queue; a full queue drops it after its one warning.
    void Queue(int32_t kind, int32_t index);
    // The index after the run of batches of one type that starts at the queue's entry first.
    int32_t GetPaintBatchEndItemIndex(int32_t first) const;
    void RenderItem(const PaintItem& item);
    // lineWidth: the width a line batch opens with, so the first line needs no restart. False,
    // with the state left as it was, when the state's 2D batch does not exist.
    bool ChangeRenderState(PainterRenderState state, float lineWidth = 1.0f);
    // The condition naming the missing 2D batch the state draws with; null when it exists.
    static const char* MissingBatchOf(PainterRenderState state);
    void StopRendering(PainterRenderState state);
    void StartRendering(PainterRenderState state, float lineWidth);

    void RenderText(const ::PaintText& item);
    void RenderLine(const PaintLine& item);
    void RenderRect(const ::PaintRect& item);
    void RenderRectBorder(const ::PaintRectBorder& item);
    void RenderBrush(const ::PaintBrush& item);
    void RenderTriangle(const PaintTriangle& item);

    bool ShouldNotifyHook() const { return hookEvents && hook != nullptr; }

    PainterHook* hook = nullptr;
    bool hookEvents = false;
    bool isStarted = false;
    bool hasReportedMissingBatch = false;
    Rect paintRect;
    PainterRenderState renderState = PainterRenderState::None;

    PaintItems<::PaintBatch, 1024> batches;
    PaintItems<::PaintText, 512> texts;
    PaintItems<PaintLine, 300> lines;
    PaintItems<::PaintRect, 512> rects;
    PaintItems<::PaintRectBorder, 512> rectBorders;
    PaintItems<::PaintBrush, 1024> brushes;
    PaintItems<bool, 2> hookEventSwitches;
    PaintItems<PaintTriangle, 512> triangles;
    PaintItems<PaintTriangleGroup, 256> triangleGroups;
    PaintItems<PaintItem, kQueueCapacity> queue;
};

extern Painter* g_painter;
