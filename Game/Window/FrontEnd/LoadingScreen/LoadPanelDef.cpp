/*
 * Visits the panel's own keys first and then the loading screen's; the tips definition is held by
 * reference, so what is read lands directly in the object the tips panel draws from.
 */
#include "Game/Window/FrontEnd/LoadingScreen/LoadPanelDef.h"

#include "Game/Window/FrontEnd/LoadingScreen/TipsPanelDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(LoadPanelDef)

LoadPanelDef::LoadPanelDef(TipsPanelDef& tipsPanel_)
    : tipsPanel(tipsPanel_)
{
}

template <typename Io>
void LoadPanelDef::Visit(Io& io)
{
    VisitPanelKeys(io);
    io.Object("playerPanelSharedDef", playerPanelSharedDef);
    io.Object("tipsPanel", tipsPanel);
    io.Object("friendlyTeamPanel", friendlyTeamPanel);
    io.Object("enemyTeamPanel", enemyTeamPanel);
    io.Color("clearColor", clearColor);
    io.Float("minForceRenderInterval", minForceRenderInterval, 0.0f, kMaxForceRenderInterval);
}
