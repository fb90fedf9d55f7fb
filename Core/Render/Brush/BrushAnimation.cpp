#include "Core/Render/Brush/BrushAnimation.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Data/DataSystem.h"
#include "Core/Utility/Output.h"

#include <cmath>

namespace
{
constexpr int32_t kBrushAnimationVersion = 0;
// 2^31: the first frame number a 32-bit integer cannot hold.
constexpr double kFirstFrameBeyondRange = 2147483648.0;

}

BrushAnimation::BrushAnimation(const char* name_, const DataAddress& address_)
    : name(name_ != nullptr ? name_ : "")
    , address(address_)
{
}

BrushAnimation::~BrushAnimation()
{
    ASSERT_AS(brushes.Count() == 0, "brushes.Count() == 0");
}

DEFINE_READ_WRITE_THROUGH_VISIT(BrushAnimation)

template <typename Io>
void BrushAnimation::Visit(Io& io)
{
    io.Float("framesPerSecond", framesPerSecond);
    io.Int("totalFrameCount", totalFrameCount);
    io.Object("brushAtlas", brushAtlas);
}

const char* BrushAnimation::GetReferrer() const
{
    const bool hasPath = address.provider == DataProvider::FileSystem || address.provider == DataProvider::Packages;
    return hasPath ? address.GetPath() : "???";
}

void BrushAnimation::Load()
{
    if (!address.IsValid() || !ASSERT(g_dataSystem != NULL))
        return;
    Stream* stream = g_dataSystem->OpenStreamToReadInternal(address);
    Archive* archive =
        stream != nullptr ? g_dataSystem->OpenArchiveToRead(stream, false, kBrushAnimationVersion, true) : nullptr;
    // The file comes from outside: a damaged header is an error report, not misuse.
    if (archive == nullptr)
    {
        REPORT_ERROR("archive != NULL { File:%s }", GetReferrer());
        return;
    }
    Read(*archive);
    // A value the reader refused, or one cut off, leaves its field at what it was.
    const bool isReadWhole = !archive->HasRefusedData();
    g_dataSystem->CloseArchive(archive);
    if (!isReadWhole)
    {
        REPORT_ERROR("BrushAnimation file could not be read { File:%s }", GetReferrer());
        return;
    }
    if (!CheckFrames(GetReferrer()))
        return;
    ASSERT_AS(brushes.Count() == 0, "brushes.Count() == 0");
    brushes.SetCount(totalFrameCount);
    brushAtlas.Setup(brushes, GetReferrer());
}

bool BrushAnimation::CheckFrames(const char* fileName) const
{
    if (totalFrameCount < 0 || totalFrameCount > kMaxFrameCount)
    {
        REPORT_ERROR("BrushAnimation totalFrameCount out of range { File:%s TotalFrameCount:%d Max:%d }", fileName,
                     totalFrameCount, kMaxFrameCount);
        return false;
    }
    // The frame number is the elapsed time times the rate, and the duration divides by it.
    if (!std::isfinite(framesPerSecond) || !(framesPerSecond > 0.0f))
    {
        REPORT_ERROR("BrushAnimation framesPerSecond not above 0 { File:%s FramesPerSecond:%g }", fileName,
                     static_cast<double>(framesPerSecond));
        return false;
    }
    return brushAtlas.CheckCells(totalFrameCount, fileName);
}

void BrushAnimation::Unload()
{
    brushAtlas.ReleaseTexture();
    for (int32_t i = 0; i < brushes.Count(); ++i)
        brushes[i].ReleaseTextures();
    brushes.SetCount(0);
}

Brush* BrushAnimation::GetFrameBrush(float timeElapsed, int32_t maxLoopCount, bool holdLastFrame)
{
    ASSERT_AS(timeElapsed >= 0.f, "timeElapsed >= 0.f");
    const int32_t frameCount = brushes.Count();
    if (frameCount < 1)
        return nullptr;
    const double frameNumber = std::trunc(static_cast<double>(timeElapsed) * static_cast<double>(framesPerSecond));
    // Also false for a time that is not a number.
    if (!(frameNumber >= -kFirstFrameBeyondRange && frameNumber < kFirstFrameBeyondRange))
    {
        if (!isTimeFaultReported)
            REPORT_ERROR("BrushAnimation time beyond its frame numbers { File:%s Elapsed:%g }", GetReferrer(),
                         static_cast<double>(timeElapsed));
        isTimeFaultReported = true;
        return nullptr;
    }
    const int32_t frame = static_cast<int32_t>(frameNumber);
    const int32_t loop = frame / frameCount;
    const int32_t currentFrame = frame % frameCount;
    Brush* lastFrame = &brushes[frameCount - 1];
    if (maxLoopCount > 0 && loop >= maxLoopCount)
        return holdLastFrame ? lastFrame : nullptr;
    Brush* result = nullptr;
    if (ASSERT_AS(brushes.IsIndexValid(currentFrame), "brushes.IsIndexValid(currentFrame)"))
        result = &brushes[currentFrame];
    // Without a loop limit a hold applies from the start.
    if (maxLoopCount == 0 && holdLastFrame)
        result = lastFrame;
    return result;
}

float BrushAnimation::GetDuration() const
{
    // A file of no usable rate kept no frames, so the rate is never divided by unchecked.
    if (brushes.Count() == 0 || !ASSERT_AS(framesPerSecond > 0.f, "framesPerSecond > 0.f"))
        return 0.0f;
    return static_cast<float>(totalFrameCount) / framesPerSecond;
}
