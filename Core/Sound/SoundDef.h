// A playable sound as the data names it: its kind, start volume, limits on
// overlapping and restarting, its 3D fade distances and the sound banks it
// picks from. Definitions are read from the ".sound" files of the "Sound"
// folder; the play state below them changes while the program runs.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Sound/SoundType.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"

#include <cfloat>
#include <cstdint>

class SoundDef : public Archivable
{
public:
    using FileName = FixedString<256>;

    SoundDef() = default;
    virtual ~SoundDef() = default;

    // "id", "type", "startVolume", "maxInstances", "minRestartTime", "is3d", then only for
    // a 3D sound "startFadeDistance" and "stopFadeDistance", then "fileNameCount" and
    // "fileName". Reading also empties the shuffle bag.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Fewer than maxInstances play and the last start lies more than minRestartTime
    // seconds back on the program clock.
    bool CanPlay() const;
    // A shuffle bag over fileNames: every file is picked once before any repeats.
    // The empty text, after the assertion, when there is no file name.
    const char* PickFileName();

    // The sound's name.
    FixedString<256> id;
    SoundType type = SoundType::Invalid;
    // 0 to 1; -1 until the data sets it.
    float startVolume = -1.0f;
    // Instances that may play at once; 0 plays nothing.
    int32_t maxInstances = 0;
    // Seconds between two starts.
    float minRestartTime = -1.0f;
    bool is3d = false;
    // A 3D sound plays at full volume up to this distance...
    float startFadeDistance = 1.0f;
    // ...and is silent from this one on; it is not started at or beyond it.
    float stopFadeDistance = 100.0f;
    // The sound-bank names to pick from.
    DynamicVector<FileName> fileNames;

    // Instances requested or playing.
    int32_t instanceCount = 0;
    // Program-clock seconds of the last start.
    float lastStartTime = -FLT_MAX;
    // Indexes into fileNames not picked yet in this cycle.
    DynamicVector<int32_t> shuffleBag;

private:
    template <typename Io>
    void Visit(Io& io);
};
