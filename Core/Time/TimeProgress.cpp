#include "Core/Time/TimeProgress.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

float TimeProgress::PeekProgress(float totalTime, float timeElapsed) const
{
    ASSERT(timeElapsed >= 0.f);
    // Phrased so that a NaN total fails the test and completes.
    if (!(totalTime > 0.0f))
        return 1.0f;
    // Each partial result is a float of its own: the same rounding on every client.
    const float inverse = 1.0f / totalTime;
    const float step = timeElapsed * inverse;
    const float sum = progress + step;
    return sum > 1.0f ? 1.0f : sum;
}

void TimeProgress::Update(float totalTime, float timeElapsed)
{
    progress = PeekProgress(totalTime, timeElapsed);
}

DEFINE_LABELLED_READ_WRITE_THROUGH_VISIT(TimeProgress)

template <typename Io>
void TimeProgress::Visit(Io& io, const char* label)
{
    io.Float(label, progress);
}

void TimeProgress::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ComputeFletcher32(progress));
}
