// The pause window's definition, an object of the HUD's: the backdrop's colour ("backdropColor"),
// the text's offset from the window's centre ("centerOffset"), its font ("font"), the text while no
// countdown runs ("noCountdownText"), the countdown's format with one "%d" ("coundownTextFormat")
// and the seconds of a full fade ("fadeTimePeriod"). A fade of 0 or less is reported once as it is
// read, and the window then shows and hides at once.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Render/Color.h"
#include "Core/String/StringId.h"
#include "Core/Window/FontRef.h"

class PauseWindowDef : public Archivable
{
public:
    // Beyond this a fade is a typing slip.
    static constexpr float kMaxFadeTimePeriod = 60.0f;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Whether the window fades at all.
    bool HasFade() const { return fadeTimePeriod > 0.0f; }

    Color backdropColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Point centerOffset{0, 0};
    FontRef font;
    StringId noCountdownText;
    StringId coundownTextFormat;
    float fadeTimePeriod = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
