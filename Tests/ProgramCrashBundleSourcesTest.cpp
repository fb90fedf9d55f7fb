/*
 * Writes a diagnostics report under SDL's offscreen video driver, then checks the file's text and
 * that video is shut down again.
 */
#include "ProgramCrashBundleSources.h"

#include "Support/ScopedPlatformSystems.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <fstream>
#include <sstream>

TEST(ProgramCrashBundleSourcesTest, DiagnosticsReportComesFromARenderDeviceOfItsOwn)
{
    ScopedTempFolder folder;
    ScopedPlatformSystems platform;
    // Override priority beats even an SDL_VIDEODRIVER environment variable, and SDL reads the hint
    // when video starts.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    ProgramCrashBundleSources sources;
    const std::string path = folder / "dxdiag.txt";
    EXPECT_TRUE(sources.WriteDiagnosticsReport(path.c_str()));
    // Hints are process-wide, so one left set would reach later tests.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(std::string::npos, text.str().find("           Card name: 1: ")) << text.str();
    // Nothing of the video subsystem is left running.
    EXPECT_EQ(0u, SDL_WasInit(SDL_INIT_VIDEO));
}
