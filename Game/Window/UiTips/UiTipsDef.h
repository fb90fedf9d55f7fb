// The window definition "UiTips" of the tip window: the colour that dims the screen around the
// highlighted control ("fillColor"), the fades with their sounds ("fadeInDuration",
// "fadeOutDuration", not above 0 for none; "fadeInSound", "fadeOutSound"), the looks of clickable
// tips and of tips that must be dismissed ("clickableRenderData", "notClickableRenderData") and one
// record per tip under the tip's name ("tipDefs"). The window always covers its parent, so its
// layout is fixed, not read.
#pragma once

#include "Core/Render/Color.h"
#include "Core/Sound/SoundId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/UiTips/UiTipDef.h"
#include "Game/Window/UiTips/UiTipEnums.h"
#include "Game/Window/UiTips/UiTipRenderData.h"

class UiTipsDef : public WindowDef
{
public:
    static constexpr const char* kSetName = "UiTips";
    // Beyond this a fade is a typing slip.
    static constexpr float kMaxFadeSeconds = 60.0f;

    UiTipsDef();
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Null for Invalid and values past the last tip, after the report.
    const UiTipDef* FindTipDef(UiTipType tip) const;

    WindowLayout layout;
    Color fillColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    float fadeInDuration = 0.0f;
    float fadeOutDuration = 0.0f;
    SoundId fadeInSound;
    SoundId fadeOutSound;
    UiTipRenderData clickableRenderData;
    UiTipRenderData notClickableRenderData;
    EnumIndexedArray<UiTipType, UiTipDef, kUiTipTypeCount> tipDefs;

private:
    template <typename Io>
    void Visit(Io& io);
};
