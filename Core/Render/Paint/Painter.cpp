/*
 * Collects paint requests in fixed pools and draws them in queue order when flushed. The Add
 * methods store a record and return its index, the Paint methods also queue an entry for it, and
 * Flush walks the queue, passes the entries to RenderItem and then empties the pools. Drawing goes
 * through ChangeRenderState, which keeps one 2D batch open at a time and switches only when the
 * state differs, so neighbouring items of one state share a batch. Requests belong between
 * StartPainting and StopPainting, which flushes what is left.
 */
#include "Core/Render/Paint/Painter.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Render/Brush/Brush.h"
#include "Core/Render/Font/Font.h"
#include "Core/Render/Paint/PaintTriangles.h"
#include "Core/Render/Paint/PainterHook.h"
#include "Core/Render/Prim/Prim2D.h"
#include "Core/Render/Prim/Prim2DLine.h"
#include "Core/Render/Prim/Prim2DTri.h"
#include "Core/Utility/Output.h"

Painter* g_painter = nullptr;

namespace
{

// The brush state a state that shows Normal's image is drawn with: its own shader tints it.
PainterRenderState RenderStateOfSharedImage(BrushState state)
{
    switch (state)
    {
    case BrushState::Disabled:
        return PainterRenderState::BrushDisabled;
    case BrushState::Normal:
        return PainterRenderState::BrushNormal;
    case BrushState::Focused:
        return PainterRenderState::BrushFocused;
    case BrushState::Pressed:
        return PainterRenderState::BrushPressed;
    case BrushState::CursorOver:
        return PainterRenderState::BrushCursorOver;
    // RenderBrush calls this only with a state below kBrushStateCount. A state added to the enum
    // needs its own case here, or it is reported and drawn as Normal.
    default:
        ASSERT(false);
        return PainterRenderState::BrushNormal;
    }
}

ShaderId ShaderOfBrushState(PainterRenderState state)
{
    switch (state)
    {
    case PainterRenderState::BrushDisabled:
        return ShaderId::Prim2DBrushStateDisabled;
    case PainterRenderState::BrushPressed:
        return ShaderId::Prim2DBrushStatePressed;
    case PainterRenderState::BrushCursorOver:
        return ShaderId::Prim2DBrushStateCursorOver;
    case PainterRenderState::BrushFocused:
        return ShaderId::Prim2DBrushStateFocused;
    // BrushNormal lands here; StartRendering passes only brush states.
    default:
        return ShaderId::Prim2DBrushStateNormal;
    }
}

bool IsBrushState(PainterRenderState state)
{
    // Relies on the order of the enum: the brush states must stay adjacent, with BrushNormal first
    // and BrushFocused last. One placed outside that range would end in the asserts of
    // StartRendering and StopRendering.
    return state >= PainterRenderState::BrushNormal && state <= PainterRenderState::BrushFocused;
}

} // namespace

Painter::Painter()
    : batches("PaintBatch")
    , texts("PaintText")
    , lines("PaintLine")
    , rects("PaintRect")
    , rectBorders("PaintRectBorder")
    , brushes("PaintBrush")
    , hookEventSwitches("HookEvents")
    , triangles("Triangles")
    , triangleGroups("TriangleGroups")
    , queue("PaintItem")
{
}

Painter::~Painter()
{
    // Whoever attached a hook has to detach it before the painter goes.
    ASSERT_AS(hook == nullptr, "hook == NULL");
}

void Painter::StartPainting(const Rect& rect)
{
    ASSERT(!isStarted);
    // The flag and the rectangle are set before the hook is told, so a hook that paints from
    // OnStartPainting already passes the isStarted checks.
    isStarted = true;
    paintRect = rect;
    if (ShouldNotifyHook())
        hook->OnStartPainting();
}

void Painter::StopPainting()
{
    ASSERT(isStarted);
    // Flush asserts isStarted, so it runs before the flag is cleared; the hook hears of the stop
    // once everything is drawn.
    Flush();
    isStarted = false;
    if (ShouldNotifyHook())
        hook->OnStopPainting();
}

// Returns the former rectangle so that the caller can put it back. StartRendering and RenderText
// read paintRect while drawing, not while queueing, so items queued earlier are drawn with the old
// rectangle only if they were flushed before the change.
Rect Painter::SetPaintRect(const Rect& rect)
{
    ASSERT(isStarted);
    const Rect previous = paintRect;
    paintRect = rect;
    return previous;
}

// Draws a run of batches layer by layer and other entries one by one. Two batches of one type,
// each a rectangle and then a text, come out as rectangle, rectangle, text, text: two render-state
// changes instead of four.
void Painter::Flush()
{
    ProfilerScope scope("Painter::Flush");
    ASSERT(isStarted);
    int32_t i = 0;
    while (i < queue.Count())
    {
        const PaintItem& entry = queue.At(i);
        if (entry.kind != kPaintItemBatch)
        {
            RenderItem(entry);
            ++i;
            continue;
        }
        // At least i + 1, so the loop always moves on, even past a batch that found its pool full
        // and has index -1.
        const int32_t end = GetPaintBatchEndItemIndex(i);
        if (entry.index != -1)
        {
            // The first batch of the run sets the number of layers for all of it.
            const int32_t layerCount = batches.At(entry.index).ItemCount();
            for (int32_t layer = 0; layer < layerCount; ++layer)
            {
                for (int32_t k = i; k < end; ++k)
                {
                    const ::PaintBatch& batch = batches.At(queue.At(k).index);
                    // A batch shorter than the run's first has no such layer: nothing stale is drawn.
                    if (layer < batch.ItemCount())
                        RenderItem(batch.items[layer]);
                }
            }
        }
        i = end;
    }
    // The queue, the batches and the triangle groups refer to records by index, so everything is
    // emptied together; clearing one pool alone would leave entries that name records no longer
    // there.
    batches.Clear();
    texts.Clear();
    lines.Clear();
    rects.Clear();
    rectBorders.Clear();
    brushes.Clear();
    hookEventSwitches.Clear();
    triangles.Clear();
    triangleGroups.Clear();
    queue.Clear();
    // Closes the 2D batch still open, so the next flush starts its own with the paintRect of that
    // time. None needs no batch, so this change is never refused.
    ChangeRenderState(PainterRenderState::None);
    // The report is armed again only once all three batches exist, which gives one report per
    // outage rather than one per item.
    if (g_prim2D != nullptr && g_prim2DTri != nullptr && g_prim2DLine != nullptr)
        hasReportedMissingBatch = false;
}

int32_t Painter::AddText(Font* font, const char* text, float scale, const FontRect& rect, const FontStyle& style)
{
    return AddTextWithEffects(PaintTextParams(), font, text, scale, rect, style);
}

int32_t Painter::AddColoredText(Font* font, const char* text, float scale, const FontRect& rect, const FontStyle& style,
                                const Color& color)
{
    return AddTextWithEffects(PaintTextParams(color), font, text, scale, rect, style);
}

int32_t Painter::AddTextWithEffects(const PaintTextParams& params, Font* font, const char* text, float scale,
                                    const FontRect& rect, const FontStyle& style)
{
    ASSERT(isStarted);
    ::PaintText* slot = texts.AddSlot();
    if (slot == nullptr)
        return -1;
    // The slot still holds the text of an earlier frame, so each field is overwritten here. A
    // field added to PaintText must be set here too, or its old value carries over.
    slot->rect = rect;
    // Assigned into the slot's own buffer, which it keeps from frame to frame.
    slot->text.assign(text != nullptr ? text : "");
    slot->font = font;
    slot->scale = scale;
    slot->style = style;
    slot->params = params;
    return texts.Count() - 1;
}

int32_t Painter::AddRect(const ::PaintRect& rect)
{
    ASSERT(isStarted);
    return rects.Add(rect);
}

int32_t Painter::AddRectBorder(const ::PaintRectBorder& border)
{
    ASSERT(isStarted);
    return rectBorders.Add(border);
}

int32_t Painter::AddBrush(const ::PaintBrush& brush)
{
    ASSERT(isStarted);
    return brushes.Add(brush);
}

int32_t Painter::AddTriangle(const PaintTriangle& triangle)
{
    ASSERT(isStarted);
    return triangles.Add(triangle);
}

// Copies the list into consecutive pool slots, so that a first index and a count describe it. With
// 5 triangles already stored and a list of 3, the group is first 5, count 3; with room for only 2
// more, the count is 2 and the rest is dropped. A null list is fine with a count of 0, as it is
// never read.
int32_t Painter::AddTriangleGroup(const PaintTriangle* list, int32_t count)
{
    ASSERT(isStarted);
    PaintTriangleGroup group;
    group.first = triangles.Count();
    for (int32_t i = 0; i < count && triangles.Add(list[i]) != -1; ++i)
        ++group.count;
    return triangleGroups.Add(group);
}

void Painter::PaintText(Font* font, const char* text, float scale, const FontRect& rect, const FontStyle& style)
{
    PaintTextWithEffects(PaintTextParams(), font, text, scale, rect, style);
}

void Painter::PaintTextWithEffects(const PaintTextParams& params, Font* font, const char* text, float scale,
                                   const FontRect& rect, const FontStyle& style)
{
    const int32_t index = AddTextWithEffects(params, font, text, scale, rect, style);
    // A text that got no slot is not queued. The rectangle, border and brush calls queue the -1
    // instead, and RenderItem skips it.
    if (index != -1)
        Queue(kPaintItemText, index);
}

void Painter::PaintRect(const ::PaintRect& rect)
{
    Queue(kPaintItemRect, AddRect(rect));
}

void Painter::PaintRectBorder(const ::PaintRectBorder& border)
{
    Queue(kPaintItemRectBorder, AddRectBorder(border));
}

void Painter::PaintBrush(const ::PaintBrush& brush)
{
    // Only direct painting leaves out an image without a brush; AddBrush stores it, so that a
    // PaintBatch keeps its layer.
    if (brush.brush == nullptr)
        return;
    Queue(kPaintItemBrush, AddBrush(brush));
}

// Queues one entry per triangle, where AddTriangleGroup makes a single entry for the whole list.
void Painter::PaintTriangles(const ::PaintTriangles& list)
{
    for (int32_t i = 0; i < list.Count(); ++i)
        Queue(kPaintItemTriangle, AddTriangle(list[i]));
}

void Painter::PaintBatch(const ::PaintBatch& batch)
{
    ASSERT(isStarted);
    // The batch is copied into the pool, so the caller's may live on the stack. Its batchType is
    // copied as a pointer, not as characters.
    Queue(kPaintItemBatch, batches.Add(batch));
}

void Painter::Queue(int32_t kind, int32_t index)
{
    ASSERT(isStarted);
    PaintItem item;
    item.kind = kind;
    item.index = index;
    // A full queue drops the entry; its record then lies unused in its pool until Flush.
    queue.Add(item);
}

// Returns the index one past the run of batches that starts at first. A batch without a record is
// a run of its own.
int32_t Painter::GetPaintBatchEndItemIndex(int32_t first) const
{
    ProfilerScope scope("GetPaintBatchEndItemIndex");
    const PaintItem& firstEntry = queue.At(first);
    int32_t end = first + 1;
    if (firstEntry.index == -1)
        return end;
    const ::PaintBatch& firstBatch = batches.At(firstEntry.index);
    while (end < queue.Count())
    {
        const PaintItem& entry = queue.At(end);
        // Another kind of entry ends the run, so batches queued after it are not drawn ahead of
        // it.
        if (entry.kind != kPaintItemBatch || entry.index == -1)
            break;
        const ::PaintBatch& batch = batches.At(entry.index);
        // Types are compared by address, not by characters: batches join a run only when they
        // carry the same pointer. Equal text at another address starts a new run, which still
        // draws but shares less.
        if (batch.batchType != firstBatch.batchType)
            break;
        // A batch with another count is reported but stays in the run; Flush checks each batch's
        // own count before it reads a layer.
        ASSERT_AS(batch.ItemCount() == firstBatch.ItemCount(), "ItemCount() == b.ItemCount()");
        ++end;
    }
    return end;
}

void Painter::RenderItem(const PaintItem& item)
{
    ProfilerScope scope("RenderItem");
    // Marks an empty layer or a record that found its pool full. It is tested before the kind, so
    // that an entry from AddEmpty does not reach the assert in the default case.
    if (item.index == -1)
        return;
    switch (item.kind)
    {
    case kPaintItemText:
        RenderText(texts.At(item.index));
        break;
    case kPaintItemLine:
        RenderLine(lines.At(item.index));
        break;
    case kPaintItemRect:
        RenderRect(rects.At(item.index));
        break;
    case kPaintItemRectBorder:
        RenderRectBorder(rectBorders.At(item.index));
        break;
    case kPaintItemBrush:
        RenderBrush(brushes.At(item.index));
        break;
    case kPaintItemHookEvents:
        // Switched while drawing rather than while queueing, so the new value holds from this
        // place in the draw order on.
        hookEvents = hookEventSwitches.At(item.index);
        break;
    case kPaintItemTriangle:
        RenderTriangle(triangles.At(item.index));
        break;
    case kPaintItemTriangleGroup:
    {
        const PaintTriangleGroup& group = triangleGroups.At(item.index);
        for (int32_t i = 0; i < group.count; ++i)
            RenderTriangle(triangles.At(group.first + i));
        break;
    }
    default:
        ASSERT(false);
        break;
    }
}

// Makes sure the 2D batch for the state is open. False means the batch does not exist and the item
// must be dropped: the Render methods use the batch pointers right after this without checking
// them again.
bool Painter::ChangeRenderState(PainterRenderState state, float lineWidth)
{
    ProfilerScope scope("ChangeRenderState");
    // Without the render device's 2D batch for the state (a process that does not draw, or a device
    // torn down) the item is dropped: told once until every batch is back.
    const char* missing = MissingBatchOf(state);
    if (missing != nullptr)
    {
        if (!hasReportedMissingBatch)
            ASSERT_AS(false, missing);
        hasReportedMissingBatch = true;
        return false;
    }
    // An open batch is kept and lineWidth is ignored, which is why the line methods set their
    // width themselves.
    if (state == renderState)
        return true;
    // The old state is stopped before the new one starts, since both may use the same g_prim2D, as
    // when a text follows a brush.
    StopRendering(renderState);
    renderState = state;
    StartRendering(state, lineWidth);
    return true;
}

// Returns the text of the failed condition for the report, or null when the state can be drawn.
const char* Painter::MissingBatchOf(PainterRenderState state)
{
    if (state == PainterRenderState::None)
        return nullptr;
    if (state == PainterRenderState::Triangles2D)
        return g_prim2DTri == nullptr ? "g_prim2DTri != NULL" : nullptr;
    if (state == PainterRenderState::Lines2D)
        return g_prim2DLine == nullptr ? "g_prim2DLine != NULL" : nullptr;
    return g_prim2D == nullptr ? "g_prim2D != NULL" : nullptr;
}

void Painter::StopRendering(PainterRenderState state)
{
    ProfilerScope scope("StopRendering");
    // The batch may have gone since the state was opened; then there is nothing left to stop and
    // its pointer is null.
    if (state == PainterRenderState::None || MissingBatchOf(state) != nullptr)
        return;
    // Text and the brush states share g_prim2D and differ in the shader they start it with.
    if (state == PainterRenderState::Text || IsBrushState(state))
        g_prim2D->StopRendering();
    else if (state == PainterRenderState::Triangles2D)
        g_prim2DTri->StopRendering();
    else if (state == PainterRenderState::Lines2D)
        g_prim2DLine->StopRendering();
    else
        ASSERT(false);
}

void Painter::StartRendering(PainterRenderState state, float lineWidth)
{
    ProfilerScope scope("StartRendering");
    if (state == PainterRenderState::None)
        return;
    if (state == PainterRenderState::Text)
        g_prim2D->StartRendering(ShaderId::Font, Rect(), nullptr);
    else if (IsBrushState(state))
        g_prim2D->StartRendering(ShaderOfBrushState(state), paintRect, nullptr);
    else if (state == PainterRenderState::Triangles2D)
        g_prim2DTri->StartRendering(nullptr);
    else if (state == PainterRenderState::Lines2D)
        g_prim2DLine->StartRendering(lineWidth);
    else
        ASSERT(false);
}

void Painter::RenderText(const ::PaintText& item)
{
    ProfilerScope scope("RenderText");
    // Tested before the state change, so a text that draws nothing does not break up the open
    // batch.
    if (item.font == nullptr || item.text.empty())
        return;
    if (!ChangeRenderState(PainterRenderState::Text))
        return;
    // A font without a resource draws nothing, yet the hook is still told of the text.
    if (item.font->resource != nullptr)
        item.font->RenderText(item.text.c_str(), nullptr, item.scale, FontRect(paintRect), item.rect, item.style,
                              item.params);
    if (ShouldNotifyHook())
        hook->OnRenderText(item);
}

void Painter::RenderRect(const ::PaintRect& item)
{
    ProfilerScope scope("RenderRect");
    // Rectangles use the state of a normal brush, so they share a batch with brush images drawn in
    // that state.
    if (!ChangeRenderState(PainterRenderState::BrushNormal))
        return;
    // One of the two is set for each rectangle, even when both are null, so the texture of the
    // item before does not carry over.
    if (item.texture != nullptr)
        g_prim2D->SetTexture(item.texture);
    else
        g_prim2D->SetDeviceTexture(item.deviceTexture);
    g_prim2D->RenderRotatedRect(item.rect, item.uvRect, item.color, item.rotation);
    if (ShouldNotifyHook())
        hook->OnRenderRect(item);
}

void Painter::RenderRectBorder(const ::PaintRectBorder& item)
{
    ProfilerScope scope("RenderRectBorder");
    if (!ChangeRenderState(PainterRenderState::Lines2D, item.width))
        return;
    // The line state may already be open with another item's width.
    g_prim2DLine->SetLineWidth(item.width);
    g_prim2DLine->RenderRect(item.rect, item.color);
    if (ShouldNotifyHook())
        hook->OnRenderRectBorder(item);
}

void Painter::RenderLine(const PaintLine& item)
{
    ProfilerScope scope("RenderLine");
    if (!ChangeRenderState(PainterRenderState::Lines2D, item.width))
        return;
    g_prim2DLine->SetLineWidth(item.width);
    ASSERT_AS(g_prim2DLine->IsRenderingStarted(), "isRenderingStarted");
    g_prim2DLine->Draw(item.points, item.color);
    if (ShouldNotifyHook())
        hook->OnRenderLine(item);
}

void Painter::RenderBrush(const ::PaintBrush& item)
{
    ProfilerScope scope("RenderBrush");
    if (item.brush == nullptr)
        return;
    BrushState state = static_cast<BrushState>(item.state);
    PainterRenderState renderStateWanted = PainterRenderState::BrushNormal;
    // A state out of range is reported and drawn as Normal, and GetDef is never asked for it. A
    // state with an image of its own keeps the BrushNormal shader; one that shares Normal's image
    // gets the shader of its state, which tells it apart.
    if (!ASSERT(item.state >= 0 && item.state < kBrushStateCount))
        state = BrushState::Normal;
    else if (item.brush->GetDef(state).sameAsNormal)
        renderStateWanted = RenderStateOfSharedImage(state);
    if (!ChangeRenderState(renderStateWanted))
        return;

    BrushRenderParams params;
    params.prim2D = g_prim2D;
    params.rect = item.rect;
    // Both edges move by the same amount, so the size stays: left 10 and right 50 with an x offset
    // of 2 become 12 and 52. Only the copy in params moves; the hook gets the item as it was
    // queued.
    if (state == BrushState::Pressed)
    {
        params.rect.left += item.pressedOffset.x;
        params.rect.right += item.pressedOffset.x;
        params.rect.top += item.pressedOffset.y;
        params.rect.bottom += item.pressedOffset.y;
    }
    params.scale = item.scale;
    params.colour = item.color;
    params.state = state;
    params.mode = static_cast<BrushRenderMode>(item.mode);
    params.rotation = item.rotation;
    item.brush->Render(params);
    if (ShouldNotifyHook())
        hook->OnRenderBrush(item);
}

void Painter::RenderTriangle(const PaintTriangle& item)
{
    ProfilerScope scope("RenderTriangle");
    if (!ChangeRenderState(PainterRenderState::Triangles2D))
        return;
    if (item.texture != nullptr)
        g_prim2DTri->SetTexture(item.texture);
    else
        g_prim2DTri->SetDeviceTexture(item.deviceTexture);
    // The points keep the vertex order, so that vertex 0 goes with uvs[0], and so on.
    const Vector2 points[3] = {item.triangle.Vertex(0), item.triangle.Vertex(1), item.triangle.Vertex(2)};
    g_prim2DTri->RenderRotatedTriangle(points, item.uvs, item.color, item.rotation);
    if (ShouldNotifyHook())
        hook->OnRenderTriangle(item);
}
