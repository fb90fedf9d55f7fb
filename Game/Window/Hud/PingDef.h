// One variant of a ping (on the ground, on a friendly unit, on an enemy unit): how long it lives,
// the sound and voice line it starts with, whether a newer one of its sender replaces it, and its
// look on the minimap and in the 3D view.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Sound/SoundId.h"
#include "Game/Render/Unit/UnitDialogType.h"
#include "Game/Window/Hud/PingMainViewRenderData.h"
#include "Game/Window/Hud/PingMiniMapRenderData.h"

class PingDef : public Archivable
{
public:
    // "throttleTime", "duration", "startSound", "unitDialogType", "isExclusive",
    // "isVisibleOnMiniMap" with "miniMap", "isVisibleInMainView" with "mainView" ("renderDataCount"
    // and at most four "renderData").
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    float throttleTime = 0.0f;
    // Seconds the ping lives.
    float duration = 0.0f;
    SoundId startSound;
    UnitDialogType unitDialogType = UnitDialogType::Invalid;
    bool isExclusive = false;
    bool isVisibleOnMiniMap = false;
    PingMiniMapRenderData miniMap;
    bool isVisibleInMainView = false;
    PingMainViewRenderData::List mainView;

private:
    template <typename Io>
    void Visit(Io& io);
};
