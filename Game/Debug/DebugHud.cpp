/*
 * Records and draws the update history. AddUpdateRecord keeps a list fed from a fixed pool of
 * nodes, and RenderUpdateHistoryChart walks that list from oldest to newest, moving one pixel
 * right per record. The newest bar is therefore the rightmost, and a full history scrolls left.
 */
#include "Game/Debug/DebugHud.h"

#include "Core/Math/Rect.h"
#include "Core/Render/Color.h"
#include "Core/Render/Prim/Prim2D.h"
#include "Core/Utility/Output.h"
#include "Core/Window/RootWindow.h"

namespace
{
// Half of kMaxUpdateRecordCount at one pixel per record, so a full history is centred; the two
// must change together.
constexpr int32_t kHudChartHalfWidth = 500;
constexpr int32_t kHudChartBandHeight = 100;
// A render or a tick slower than this is marked in its band's warning colour.
constexpr int32_t kHudChartSlowMilliseconds = 5;

// The bottom edge of band 1 to 4 below the centre: band 1 lowest on the screen, band 4 just below
// the centre.
int32_t BandBottom(int32_t centreY, int32_t band)
{
    // With the centre at 540, band 4 ends at 640 and band 1 at 940.
    return centreY + (5 - band) * kHudChartBandHeight;
}

// One pixel wide at x, from the band's bottom upward.
void RenderBar(int32_t x, int32_t bottom, int32_t height, ColorId color)
{
    // Screen y grows downward, so the top edge is the bottom minus the height; a height of 0 gives
    // an empty rectangle.
    g_prim2D->RenderRect(Rect(x, bottom - height, x + 1, bottom), Color::FromColorId(color));
}

ColorId CatchUpColor(int32_t ticksRun)
{
    // Callers handle 0 ticks themselves, so purple here means three or more.
    if (ticksRun == 1)
        return ColorId::MediumGreen;
    return ticksRun == 2 ? ColorId::Yellow : ColorId::Purple;
}
}

DebugHud::DebugHud()
    : historyNodes(kHistoryPoolName, UpdateHistory::kNodeSize, kMaxUpdateRecordCount)
    , history(&historyNodes)
{
}

DebugHud::~DebugHud()
{
    // The nodes go back while the pool still exists: historyNodes is declared before history and
    // so is destroyed after it.
    history.Clear();
}

void DebugHud::AddUpdateRecord(const UpdateRecord& record)
{
    // The oldest goes first because the pool has exactly as many nodes as the limit; appending
    // first would need one more.
    if (history.Count() >= kMaxUpdateRecordCount)
        history.Erase(history.Begin());
    history.PushBack(record);
}

void DebugHud::RenderUpdateHistoryChart() const
{
    if (!ASSERT(g_prim2D != NULL) || !ASSERT(g_rootWindow != NULL))
        return;
    const Rect& area = g_rootWindow->Area();
    g_prim2D->StartRendering(ShaderId::Prim2DBrushStateNormal, area, nullptr);
    const int32_t centreX = area.left + (area.right - area.left) / 2;
    const int32_t centreY = area.top + (area.bottom - area.top) / 2;
    int32_t x = centreX - kHudChartHalfWidth;
    for (const UpdateRecord& record : history)
    {
        // 1: rendering.
        if (record.renderCount > 0)
            RenderBar(x, BandBottom(centreY, 1), record.renderMilliseconds,
                      record.renderMilliseconds / record.renderCount <= kHudChartSlowMilliseconds ? ColorId::White
                                                                                                  : ColorId::Purple);
        else
            RenderBar(x, BandBottom(centreY, 1), 1, ColorId::White);
        // 2: the update without its longest tick.
        int32_t rest = record.updateMilliseconds - record.longestTickMilliseconds;
        // A negative height would turn the bar's rectangle upside down.
        if (rest < 0)
            rest = 0;
        RenderBar(x, BandBottom(centreY, 2), rest,
                  rest >= kHudChartSlowMilliseconds ? ColorId::Yellow : ColorId::White);
        // 3: the longest tick.
        RenderBar(x, BandBottom(centreY, 3), record.longestTickMilliseconds,
                  record.longestTickMilliseconds >= kHudChartSlowMilliseconds ? ColorId::Red : ColorId::White);
        // 4: the catch-up.
        if (record.ticksRun > 0)
            RenderBar(x, BandBottom(centreY, 4), record.ticksBehind, CatchUpColor(record.ticksRun));
        else
            RenderBar(x, BandBottom(centreY, 4), 1, ColorId::Red);
        ++x;
    }
    g_prim2D->StopRendering();
}
