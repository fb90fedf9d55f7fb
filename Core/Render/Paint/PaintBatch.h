// Up to 20 paint entries a widget builds on the stack and queues whole: the painter draws a run of
// batches of one type layer by layer, so equal layers of sibling widgets share one 2D batch. The
// entries' records live in the painter's pools, stored as they are added.
#pragma once

#include "Core/Render/Paint/PaintItem.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

class Font;
class Painter;
class PaintTriangles;
struct Color;
struct FontRect;
struct FontStyle;
struct PaintBrush;
struct PaintRect;
struct PaintRectBorder;
struct PaintTriangle;
struct PaintTextParams;

struct PaintBatch
{
    static constexpr int32_t kMaxItemCount = 20;

    PaintBatch() = default;
    // batchType is not copied: pass a literal naming the widget kind.
    PaintBatch(Painter* _painter, const char* _batchType)
        : painter(_painter)
        , batchType(_batchType)
    {
    }

    // Each stores its record in the painter's pool and appends the entry (its index -1 when the
    // pool was full); a full batch drops the entry after the "CanPushBack()" report.
    void AddText(Font* font, const char* text, float scale, const FontRect& rect, const FontStyle& style);
    void AddColoredText(Font* font, const char* text, float scale, const FontRect& rect, const FontStyle& style,
                        const Color& color);
    void AddTextWithEffects(const PaintTextParams& params, Font* font, const char* text, float scale,
                            const FontRect& rect, const FontStyle& style);
    void AddRect(const PaintRect& rect);
    void AddRectBorder(const PaintRectBorder& border);
    // Stored even without a brush; such an entry draws nothing.
    void AddBrush(const PaintBrush& brush);
    // One entry for all of them, whatever their count (none draws nothing), so that siblings with
    // fewer triangles keep their layers aligned.
    void AddTriangles(const PaintTriangles& triangles);
    void AddTriangles(const PaintTriangle* triangles, int32_t count);
    // A layer this widget leaves empty, so the layers of its siblings stay aligned.
    void AddEmpty();

    int32_t ItemCount() const { return items.Count(); }

    // Not owned.
    Painter* painter = nullptr;
    const char* batchType = nullptr;
    // Every slot starts empty ({ -1, -1 }), with a count of 0.
    FixedVector<PaintItem, kMaxItemCount> items;

private:
    void Append(int32_t kind, int32_t index);
};
