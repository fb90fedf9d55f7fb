// The score window's definition, the root of "Hud-Score": the panel's keys, then the nine column
// headers ("levelIconPanel" … "heroKitIconPanel"), the template row ("templateTeamMemberPanel"), what
// the rows share ("teamMemberPanelSharedDef") and the two team panels ("friendlyTeamPanel",
// "enemyTeamPanel"), in that order. The windows own their definitions; the shared one is this one's.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowTeamMemberPanelSharedDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

#include <cstdint>

class ScoreWindowDef : public ScreenPanelDef
{
public:
    static constexpr int32_t kHeaderCount = 9;
    static constexpr const char* kHeaderNames[kHeaderCount] = {
        "levelIconPanel",      "avatarIconPanel", "killIconPanel",  "deathIconPanel",  "assistIconPanel",
        "minionKillIconPanel", "glyphsIconPanel", "itemsIconPanel", "heroKitIconPanel"};

    // Each outlives this.
    ScoreWindowDef(const FixedArray<Archivable*, kHeaderCount>& headers_, Archivable& templateRow_,
                   Archivable& friendlyTeamPanel_, Archivable& enemyTeamPanel_)
        : headers(headers_)
        , templateRow(templateRow_)
        , friendlyTeamPanel(friendlyTeamPanel_)
        , enemyTeamPanel(enemyTeamPanel_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        for (int32_t i = 0; i < kHeaderCount; ++i)
            io.Object(kHeaderNames[i], *headers[i]);
        io.Object("templateTeamMemberPanel", templateRow);
        io.Object("teamMemberPanelSharedDef", sharedDef);
        io.Object("friendlyTeamPanel", friendlyTeamPanel);
        io.Object("enemyTeamPanel", enemyTeamPanel);
    }

    ScoreWindowTeamMemberPanelSharedDef sharedDef;

private:
    FixedArray<Archivable*, kHeaderCount> headers;
    Archivable& templateRow;
    Archivable& friendlyTeamPanel;
    Archivable& enemyTeamPanel;
};
