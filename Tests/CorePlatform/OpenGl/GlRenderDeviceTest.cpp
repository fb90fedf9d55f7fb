// The render device on OpenGL, drawn headless on SDL's offscreen driver.
#include "CorePlatform/OpenGl/GlRenderDevice.h"

#include "Core/Render/Color.h"
#include "CorePlatform/OpenGl/GlDeviceChangeCallback.h"
#include "Support/OutputCapture.h"
#include "Support/RenderedImage.h"
#include "Support/ScopedGlDevice.h"
#include "Support/ScopedTestClock.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Each pass a callback is given, as "<name> <pass>", in one list shared by all of them.
class RecordingDeviceChangeCallback : public GlDeviceChangeCallback
{
public:
    // The list is held by reference, so it has to outlive the callback. The tests below declare it
    // first for that reason.
    RecordingDeviceChangeCallback(std::string name_, std::vector<std::string>& passes_)
        : name(std::move(name_))
        , passes(passes_)
    {
    }
    void CreateDeviceObjects(Gl&) override { passes.push_back(name + " create"); }
    void DestroyDeviceObjects(Gl&) override { passes.push_back(name + " destroy"); }
    void ResetDeviceObjects(Gl&) override { passes.push_back(name + " reset"); }
    void LoseDeviceObjects(Gl&) override { passes.push_back(name + " lose"); }

private:
    std::string name;
    // Sharing one list keeps the order of calls across callbacks, not just within one. The
    // registration-order test depends on it.
    std::vector<std::string>& passes;
};

// Matches a part of a line, so a check can name the fixed start of a message and leave out what
// differs between drivers, such as the vendor string.
bool HasPrintContaining(const std::vector<std::string>& prints, const std::string& text)
{
    return std::any_of(prints.begin(), prints.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}
}

TEST(GlRenderDeviceTest, ClearedFrameReadsBackAsTheColour)
{
    // The capture starts before the device is made, because the context line expected below is
    // printed during creation.
    OutputCapture capture;
    ScopedGlDevice scoped;
    ASSERT_TRUE(scoped.IsCreated());
    EXPECT_TRUE(HasPrintContaining(capture.Prints(), "OpenGL { Vendor:")) << "no context line";
    GlRenderDevice& device = scoped.Device();
    // The hook runs inside Render, so it must be set before that call. It borrows the local device
    // by reference and is good only while this test's scope lasts.
    scoped.Callbacks().draw = [&] {
        EXPECT_TRUE(device.BeginScene());
        device.ClearScene(Color::FromColorId(ColorId::SkyBlue));
        device.EndScene();
    };
    device.Render(false);
    ASSERT_EQ(1u, scoped.Callbacks().frames.size());
    EXPECT_EQ(1, scoped.Callbacks().presentCount);

    // The pixels are compared with a bitmap kept beside the tests, so a change in the clear
    // colour, the channel order or the row order shows up as a difference.
    const RenderedImage image = RenderedImage::ReadBack(scoped.GetGl());
    const RenderedImage reference = RenderedImage::LoadBmp(std::string(TestPaths::SourceDir()) +
                                                           "/Tests/CorePlatform/OpenGl/Fixtures/ClearedToSkyBlue.bmp");
    EXPECT_EQ("", image.Differences(reference));
    // IsClean may fail without an assert having been captured, so the list is tested for emptiness
    // before its front is read for the message.
    EXPECT_TRUE(capture.IsClean()) << (capture.Asserts().empty() ? "" : capture.Asserts().front());
}

TEST(GlRenderDeviceTest, BackBufferFollowsTheWindowSize)
{
    ScopedGlDevice scoped;
    ASSERT_TRUE(scoped.IsCreated());
    int32_t width = 0;
    int32_t height = 0;
    scoped.Device().GetBackBufferSize(width, height);
    EXPECT_EQ(Size(64, 48), Size(width, height));

    // The new size reaches the device as a window event. DeliverEvents therefore comes before the
    // size is asked for again, when 64 x 48 has become 200 x 150.
    SDL_SetWindowSize(scoped.Window(), 200, 150);
    scoped.DeliverEvents();
    scoped.Device().GetBackBufferSize(width, height);
    EXPECT_EQ(Size(200, 150), Size(width, height));
    // The program's resize hook hears of the new size; a read-back has it too.
    ASSERT_FALSE(scoped.Callbacks().resizes.empty());
    EXPECT_EQ(Size(200, 150), scoped.Callbacks().resizes.back());
    scoped.Device().Render(false);
    EXPECT_EQ(Size(200, 150), RenderedImage::ReadBack(scoped.GetGl()).size);
}

TEST(GlRenderDeviceTest, MinimisedWindowDrawsNothingAndTheNextFrameReportsNoElapsedTime)
{
    // With the clock under the test's control, time moves by Advance alone and the elapsed times
    // below can be stated as numbers.
    ScopedTestClock clock;
    ScopedGlDevice scoped;
    ASSERT_TRUE(scoped.IsCreated());
    GlRenderDevice& device = scoped.Device();
    // A reference to the growing list, so its size can be checked after each Render without
    // fetching it again.
    const std::vector<RenderParams>& frames = scoped.Callbacks().frames;
    device.Render(false);
    clock.Advance(40);
    device.Render(false);
    ASSERT_EQ(2u, frames.size());
    // The first frame has none before it to measure from and reports 0. The second comes 40 ms
    // later and reports 0.04 seconds.
    EXPECT_FLOAT_EQ(0.0f, frames[0].elapsedSeconds);
    EXPECT_FLOAT_EQ(0.04f, frames[1].elapsedSeconds);

    // While minimised, Render neither calls the frame hook nor counts a frame: the list and
    // GetFrameCount both stay at 2.
    scoped.DeliverWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    clock.Advance(40);
    device.Render(false);
    EXPECT_EQ(2u, frames.size());
    EXPECT_EQ(2, device.GetFrameCount());

    // By the next drawn frame 80 ms have passed since the last one. It reports 0 instead of 0.08,
    // so whatever moves by elapsed time does not jump after the gap.
    scoped.DeliverWindowEvent(SDL_WINDOWEVENT_RESTORED);
    clock.Advance(40);
    device.Render(false);
    ASSERT_EQ(3u, frames.size());
    EXPECT_FLOAT_EQ(0.0f, frames[2].elapsedSeconds);
    // A screenshot frame is a gap too.
    clock.Advance(40);
    // This is frames[3]. The ordinary frame 40 ms after it is frames[4], and that one reports 0
    // instead of 0.04.
    device.Render(true);
    clock.Advance(40);
    device.Render(false);
    ASSERT_EQ(5u, frames.size());
    EXPECT_TRUE(frames[3].isScreenShot);
    EXPECT_FLOAT_EQ(0.0f, frames[4].elapsedSeconds);
}

TEST(GlRenderDeviceTest, FailedPresentSkipsFramesUntilTheBackBufferIsReset)
{
    OutputCapture capture;
    ScopedGlDevice scoped;
    ASSERT_TRUE(scoped.IsCreated());
    std::vector<std::string> passes;
    RecordingDeviceChangeCallback callback("texture", passes);
    Gl& gl = scoped.GetGl();
    gl.AddDeviceChangeCallback(&callback);
    // Registering with a live device has already recorded a create and a reset. They are dropped
    // so that the list holds just the passes of the recovery.
    passes.clear();

    // The failure strikes at the present, after drawing, so this frame still counts as 1 while the
    // device ends up lost.
    gl.ForcePresentFailure();
    scoped.Device().Render(false);
    EXPECT_EQ(1u, scoped.Callbacks().frames.size());
    EXPECT_TRUE(gl.IsLost());
    EXPECT_TRUE(HasPrintContaining(capture.Prints(), "Gl-Present Failed: GL_INVALID_OPERATION - "));

    // The frame after the failure resets instead of drawing; the one after draws again.
    scoped.Device().Render(false);
    EXPECT_EQ(1u, scoped.Callbacks().frames.size());
    EXPECT_FALSE(gl.IsLost());
    // Recovery is a lose and a reset without destroy or create, so objects that survive a reset
    // need not be made again.
    EXPECT_EQ((std::vector<std::string>{"texture lose", "texture reset"}), passes);
    scoped.Device().Render(false);
    EXPECT_EQ(2u, scoped.Callbacks().frames.size());
    // No test clock runs here, yet the exact comparison holds, because the time after a recovery
    // is set to zero and not measured.
    EXPECT_EQ(0.0f, scoped.Callbacks().frames.back().elapsedSeconds);
    // Locals are destroyed in reverse order, so the callback goes before the device. Gl has to
    // give up its pointer first.
    gl.RemoveDeviceChangeCallback(&callback);
}

TEST(GlRenderDeviceTest, DeviceChangeCallbacksRunInRegistrationOrderAndTheTwentyFirstIsRefused)
{
    OutputCapture capture;
    ScopedGlDevice scoped;
    ASSERT_TRUE(scoped.IsCreated());
    Gl& gl = scoped.GetGl();
    std::vector<std::string> passes;
    // The device registers itself: nineteen places are left.
    std::vector<std::unique_ptr<RecordingDeviceChangeCallback>> callbacks;
    // One callback more than fits: with the device in the first of 20 places, callbacks 0 to 18
    // fill the rest and callback 19 is the twenty-first.
    for (int i = 0; i < Gl::kMaxDeviceChangeCallbacks; ++i)
        callbacks.push_back(std::make_unique<RecordingDeviceChangeCallback>(std::to_string(i), passes));
    gl.AddDeviceChangeCallback(callbacks[0].get());
    // Added to a live device, a callback makes its objects at once.
    EXPECT_EQ((std::vector<std::string>{"0 create", "0 reset"}), passes);
    for (int i = 1; i < Gl::kMaxDeviceChangeCallbacks; ++i)
        gl.AddDeviceChangeCallback(callbacks[i].get());
    // The refusal shows as a single assert, and the test runs on after it.
    EXPECT_EQ((std::vector<std::string>{"CanPushBack()"}), capture.Asserts());
    const size_t refused = passes.size();
    // A refused callback gets no pass at all, not even the create that registration normally
    // brings.
    EXPECT_EQ(std::find(passes.begin(), passes.end(), "19 create"), passes.end());

    // A new back buffer loses and resets every object, in registration order both ways.
    passes.clear();
    SDL_SetWindowSize(scoped.Window(), 100, 80);
    scoped.DeliverEvents();
    std::vector<std::string> expected;
    // The passes run as two full sweeps, "0 lose" to "18 lose" and then "0 reset" to "18 reset",
    // 38 entries in all. No object is reset while another has yet to be lost.
    for (const char* pass : {"lose", "reset"})
    {
        for (int i = 0; i < Gl::kMaxDeviceChangeCallbacks - 1; ++i)
            expected.push_back(std::to_string(i) + " " + pass);
    }
    EXPECT_EQ(expected, passes);
    EXPECT_GT(refused, 0u);

    passes.clear();
    // Removal from a live device undoes registration in mirror order: lose answers reset, destroy
    // answers create.
    gl.RemoveDeviceChangeCallback(callbacks[3].get());
    EXPECT_EQ((std::vector<std::string>{"3 lose", "3 destroy"}), passes);
    // The callbacks are destroyed before the device, so their pointers must be out of Gl's list by
    // the end of the test.
    for (int i = 0; i < Gl::kMaxDeviceChangeCallbacks - 1; ++i)
        gl.RemoveDeviceChangeCallback(callbacks[i].get());
}

TEST(GlRenderDeviceTest, OffscreenDisplayOffersItsDesktopModeOnTheSoftwareRenderer)
{
    ScopedGlDevice scoped;
    ASSERT_TRUE(scoped.IsCreated());
    const std::vector<GlAdapterInfo>& adapters = scoped.GetGl().GetAdapters();
    ASSERT_EQ(1u, adapters.size());
    const GlAdapterInfo& adapter = adapters.front();
    // The driver lists a mode of 0 x 0 only: the display's own mode stands in.
    ASSERT_EQ(1u, adapter.displayModes.size());
    EXPECT_EQ(adapter.desktopDisplayMode.width, adapter.displayModes[0].width);
    EXPECT_GE(adapter.displayModes[0].width, 640);
    ASSERT_EQ(1, adapter.deviceInfos.Count());
    // The adapter's device is classed as software, and the settings chosen from it ask for
    // software vertex processing to match.
    EXPECT_EQ(GlDeviceType::SW, adapter.deviceInfos[0].deviceType);
    const GlDeviceSettings& settings = scoped.GetGl().GetDeviceSettings();
    EXPECT_EQ(RenderFormat::A8R8G8B8, settings.presentParameters.backBufferFormat);
    EXPECT_EQ(RenderFormat::D24S8, settings.presentParameters.autoDepthStencilFormat);
    EXPECT_EQ(kGlCreateSoftwareVertexProcessing, settings.behaviorFlags);
}
