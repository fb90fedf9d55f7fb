// The loading screen's definition "FrontEnd-Load": the panel's keys, then the shared look of the
// team panels' player panels ("playerPanelSharedDef"), the tips panel ("tipsPanel"), the two team
// panels ("friendlyTeamPanel", "enemyTeamPanel"), the colour over the whole screen behind it
// ("clearColor", white unless given) and "minForceRenderInterval", read and written in this order.
// The team panels' objects are kept, keyless, until those panels read them.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Color.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class TipsPanelDef;

class LoadPanelDef : public ScreenPanelDef
{
public:
    static constexpr const char* kSetName = "FrontEnd-Load";
    // Beyond this an interval is a typing slip.
    static constexpr float kMaxForceRenderInterval = 60.0f;

    class TeamPanelObject : public Archivable
    {
    public:
        void Read(Archive&) override {}
        void Write(Archive&) override {}
    };

    explicit LoadPanelDef(TipsPanelDef& tipsPanel);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    TeamPanelObject playerPanelSharedDef;
    TipsPanelDef& tipsPanel;
    TeamPanelObject friendlyTeamPanel;
    TeamPanelObject enemyTeamPanel;
    Color clearColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    float minForceRenderInterval = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
