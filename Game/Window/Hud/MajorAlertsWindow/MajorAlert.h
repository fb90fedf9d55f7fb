// One queued major alert: the definition it shows (not owned), the entity it is about, whether the
// viewer is on that entity's side, its icons and names, an extra sound and the texts built from
// them, and its end and voice-line times on match time (-1 until it starts).
#pragma once

#include "Core/Render/Brush/BrushId.h"
#include "Core/Sound/SoundId.h"
#include "Core/String/FixedString.h"

class Entity;
class MajorAlertDef;
class MajorAlertTextData;

class MajorAlert
{
public:
    static constexpr int32_t kNameCapacity = 256;
    static constexpr int32_t kTextCapacity = 1024;

    explicit MajorAlert(const MajorAlertDef& def)
        : def(&def)
    {
    }

    // The main text and the sub text again, from the texts for the viewer's side and the names
    // whose render location is theirs: the primary name first, then the secondary one.
    void BuildTexts();
    bool HasStarted() const { return endTime != -1.0f; }
    // At match time now: fading in over fadeInDuration, out over the last fadeOutDuration.
    float Alpha(float now) const;

    const MajorAlertDef* def;
    Entity* entity = nullptr;
    bool isFriendly = true;
    // Seconds of match time.
    float endTime = -1.0f;
    float dialogTime = -1.0f;
    BrushId primaryIcon;
    BrushId secondaryIcon;
    FixedString<kNameCapacity> primaryName;
    FixedString<kNameCapacity> secondaryName;
    SoundId extraSound;
    FixedString<kTextCapacity> mainText;
    FixedString<kTextCapacity> subText;

private:
    // The text of data for the viewer's side, its parameters {0} and {1} taken by the names
    // located at location, in order.
    void BuildText(const MajorAlertTextData& data, int32_t location, FixedString<kTextCapacity>& text) const;
};
