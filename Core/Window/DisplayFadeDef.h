// How long a message stays fully shown and how long it then takes to fade out, in seconds:
// "displayDuration", "fadeDuration".
#pragma once

#include "Core/Archive/Archive.h"

class DisplayFadeDef : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // 1 while shown, then down to 0 over the fade; without a fade, 0 as soon as the display ends.
    float Alpha(float elapsedSeconds) const;

    float displayDuration = 0.0f;
    float fadeDuration = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
