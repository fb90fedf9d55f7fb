#include "Core/Sound/SoundDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/RandomStream.h"
#include "Core/Time/RealTime.h"
#include "Core/Type/EnumNames.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(SoundDef)

template <typename Io>
void SoundDef::Visit(Io& io)
{
    io.String("id", id.GetBuffer(), id.Capacity());
    io.Enum("type", type);
    io.Float("startVolume", startVolume);
    if (io.IsReading())
        ASSERT(startVolume >= 0.f && startVolume <= 1.f);
    io.Int("maxInstances", maxInstances);
    io.Float("minRestartTime", minRestartTime);
    io.Bool("is3d", is3d);
    if (is3d)
    {
        io.Float("startFadeDistance", startFadeDistance);
        io.Float("stopFadeDistance", stopFadeDistance);
    }
    io.DynamicList("fileNameCount", "fileName", fileNames);
    if (io.IsReading())
    {
        shuffleBag.SetMaxCount(fileNames.Count(), false);
        if (type == SoundType::VoiceGroup && !is3d)
            REPORT_ERROR("SoundId %s is type VoiceGroup but is not 3d", id.GetBuffer());
    }
}

bool SoundDef::CanPlay() const
{
    const float now = RealTime::GetSeconds();
    return instanceCount < maxInstances && lastStartTime < now - minRestartTime;
}

const char* SoundDef::PickFileName()
{
    const int32_t fileCount = fileNames.Count();
    if (!ASSERT(fileCount > 0))
        return "";

    if (shuffleBag.IsEmpty())
    {
        for (int32_t i = 0; i < fileCount; ++i)
            shuffleBag.PushBack(i);
    }

    int32_t pick = 0;
    const int32_t bagCount = shuffleBag.Count();
    if (bagCount > 1 && ASSERT(g_randomStream != nullptr))
    {
        const int32_t scaled = static_cast<int32_t>(g_randomStream->NextFloat() * static_cast<float>(bagCount));
        pick = scaled < bagCount - 1 ? scaled : bagCount - 1;
    }
    const int32_t fileIndex = shuffleBag[pick];
    shuffleBag.RemoveAt(pick);
    return fileNames[fileIndex].GetBuffer();
}
