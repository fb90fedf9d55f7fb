// How far the human in a seat has loaded the match.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"

#include <cstdint>

struct PlayerSlotHumanLoadState : Archivable
{
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The log form, Tick:%d , Progress:%f.
    FixedString<512> ToText() const;

    int32_t worldTick = -1;
    float worldLoadProgress = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
