/*
 * Measures the processor's side of painting a screen of buttons, from building the batches to
 * handing over the quads, with no graphics device behind it. The painter's output ends in a Prim2D
 * subclass that draws nothing, reached through g_prim2D. Data, fonts and brushes are set up before
 * timing, and the quad total is reported as a counter so that a change in the amount of work shows
 * beside the time.
 */
#include "Core/Render/Paint/Painter.h"

#include "Core/Render/Brush/Brush.h"
#include "Core/Render/Brush/BrushSystem.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Prim/Prim2D.h"
#include "Support/FakeTextureSystem.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TestPaths.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace
{
// A quad batch whose device side only counts the quads it is handed.
class CountingPrim2D : public Prim2D
{
public:
    void Setup() override {}
    void Teardown() override {}

    // Runs up over all flushes and is never reset, so it has to be divided by the iterations.
    int64_t quadCount = 0;

protected:
    void BindTexture(ShaderId, Texture*) override {}
    void BindDeviceTexture(ShaderId, DeviceTexture*) override {}
    // The cached items are counted and then ignored, which leaves device cost out of the
    // measurement.
    void RenderBuffers(ShaderId, const Cache& items) override { quadCount += items.Count(); }
};
}

// 300 buttons, each a paint batch of the shipped button brush and a 40-character label in the
// shipped interface font, queued and flushed into a counting quad batch. Goal: under 2 ms a flush.
static void PainterFlushOfButtons(benchmark::State& state)
{
    ScopedDataFolder data;
    // The provider that came with the scoped folder is taken down first, then the file system is
    // pointed at the shipped data, which the font and brush looked up below come from.
    data.GetDataSystem().TeardownProvider();
    data.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    FakeTextureSystem textures;
    CountingPrim2D prim;
    // The globals are set to locals of this function, so they hold only until it returns and are
    // cleared at the end.
    g_prim2D = &prim;
    FontSystem fonts;
    g_fontSystem = &fonts;
    fonts.Setup();
    BrushSystem brushes;
    brushes.Setup();
    Brush* button = brushes.FindBrush("FrontEnd_Button", "PainterFlushOfButtons");
    Font* font = fonts.FindFontOrDebug("Interface_Heading", "PainterFlushOfButtons");
    const char* const label = "Start the match with the chosen heroes!!";
    const FontStyle style(FontAlignment::Center);
    auto painter = std::make_unique<Painter>();

    painter->StartPainting(Rect(0, 0, 1920, 1080));
    for (auto _ : state)
    {
        for (int32_t i = 0; i < 300; ++i)
        {
            // Six columns, 320 apart, and fifty rows, 21 apart: i = 7 gives left 320, top 21. The
            // last button ends at 1900 x 1049, so all 300 lie inside the 1920 x 1080 painting area
            // without overlapping.
            const int32_t left = (i % 6) * 320;
            const int32_t top = (i / 6) * 21;
            PaintBatch batch(painter.get(), "ScreenButton");
            batch.AddBrush(PaintBrush(Rect(left, top, left + 300, top + 20), Color(1.0f, 1.0f, 1.0f, 1.0f), button,
                                      static_cast<int32_t>(BrushState::Normal), 1.0f,
                                      static_cast<int32_t>(BrushRenderMode::Stretched)));
            batch.AddText(font, label, 1.0f,
                          FontRect(static_cast<float>(left), static_cast<float>(top), left + 300.0f, top + 20.0f),
                          style);
            painter->PaintBatch(batch);
        }
        // Inside the timed loop, so each pass pays for queueing its 300 batches as well as for
        // flushing them.
        painter->Flush();
    }
    painter->StopPainting();
    state.counters["quads/flush"] =
        benchmark::Counter(static_cast<double>(prim.quadCount) / static_cast<double>(state.iterations()));

    // Brushes and fonts are torn down in the reverse order of their setup, while both globals are
    // still set.
    brushes.Teardown();
    fonts.Teardown();
    g_fontSystem = nullptr;
    g_prim2D = nullptr;
}
BENCHMARK(PainterFlushOfButtons)->Unit(benchmark::kMillisecond);
