// The HUD over a client of a new game of one of the shipped map's modes, with humans seated on
// both teams, on the screen test bed at the HUD's design size with the HUD's shipped definitions:
// the top bar of the mode shows as it does in the program.
#pragma once

#include "Game/Window/Hud/Hud.h"
#include "Support/OutputCapture.h"
#include "Support/ScoreHudScreen.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TopBarHudScreen : public ScoreHudScreen
{
protected:
    // A new game of the mode with perTeam humans a side, the HUD over its client on the screen.
    void StartMode(const char* mode, int32_t perTeam)
    {
        StartGame(perTeam, {}, DebugWorldState(), mode);
        if (HasFatalFailure())
            return;
        hud = std::make_unique<Hud>(&client);
        screen = std::make_unique<ScreenTestBed>(BrushNames(), std::vector<std::string>{}, kWidth, kHeight);
        UseShippedHudFiles(screen->bed);
        hud->RegisterDefs(screen->bed.Registrations());
        screen->bed.LoadAllDefs();
        hud->SetupWindows();
        screen->bed.Attach(*hud);
    }

    HudMasterTopBar& TopBar() { return hud->GetTopBar(); }

    OutputCapture capture;
};
