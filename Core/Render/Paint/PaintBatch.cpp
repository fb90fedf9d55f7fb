/*
 * Turns paint requests into records in the painter's pools and small entries of kind and index in
 * the batch. The indices stay good only until the painter's Flush empties those pools, so a batch
 * is filled and queued between two flushes.
 */
#include "Core/Render/Paint/PaintBatch.h"

#include "Core/Render/Paint/PaintTriangles.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"

void PaintBatch::AddText(Font* font, const char* text, float scale, const FontRect& rect, const FontStyle& style)
{
    if (ASSERT(painter != nullptr))
        Append(kPaintItemText, painter->AddText(font, text, scale, rect, style));
}

void PaintBatch::AddColoredText(Font* font, const char* text, float scale, const FontRect& rect, const FontStyle& style,
                                const Color& color)
{
    if (ASSERT(painter != nullptr))
        Append(kPaintItemText, painter->AddColoredText(font, text, scale, rect, style, color));
}

void PaintBatch::AddTextWithEffects(const PaintTextParams& params, Font* font, const char* text, float scale,
                                    const FontRect& rect, const FontStyle& style)
{
    if (ASSERT(painter != nullptr))
        Append(kPaintItemText, painter->AddTextWithEffects(params, font, text, scale, rect, style));
}

void PaintBatch::AddRect(const PaintRect& rect)
{
    if (ASSERT(painter != nullptr))
        Append(kPaintItemRect, painter->AddRect(rect));
}

void PaintBatch::AddRectBorder(const PaintRectBorder& border)
{
    if (ASSERT(painter != nullptr))
        Append(kPaintItemRectBorder, painter->AddRectBorder(border));
}

void PaintBatch::AddBrush(const PaintBrush& brush)
{
    if (ASSERT(painter != nullptr))
        Append(kPaintItemBrush, painter->AddBrush(brush));
}

void PaintBatch::AddTriangles(const PaintTriangles& triangles)
{
    // An empty list has no element 0 to point at, so it passes null with a count of 0, which still
    // makes a group and keeps the layer.
    AddTriangles(triangles.Count() > 0 ? &triangles[0] : nullptr, triangles.Count());
}

void PaintBatch::AddTriangles(const PaintTriangle* triangles, int32_t count)
{
    if (ASSERT(painter != nullptr))
        Append(kPaintItemTriangleGroup, painter->AddTriangleGroup(triangles, count));
}

void PaintBatch::AddEmpty()
{
    // The index -1 makes RenderItem return before it looks at the kind, so the layer counts but
    // draws nothing.
    if (ASSERT(painter != nullptr))
        Append(kPaintItemNone, -1);
}

// An index of -1 from a full pool is appended like any other, so the entries after it keep their
// layer numbers.
void PaintBatch::Append(int32_t kind, int32_t index)
{
    PaintItem item;
    item.kind = kind;
    item.index = index;
    // A full batch drops the entry after the report; nothing is written beyond it.
    items.PushBack(item);
}
