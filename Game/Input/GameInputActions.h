// What the plain game inputs do when pressed: the checks that guard them and their actions, each
// on the windows and systems GameInputs was handed (an action whose target is absent does
// nothing). Commands leave only through WorldClient::SendCommand. Most actions do nothing while
// the world client plays a recording back.
#pragma once

#include "Core/File/FileSystem.h"

class GameInput;
class GameInputs;

class GameInputActions
{
public:
    static constexpr const char* kScreenShotFolder = "ScreenShot";
    static constexpr const char* kScreenShotFormat = "ScreenShot-%03d";
    static constexpr const char* kScreenShotExtension = ".bmp";

    // The input's check: match, standard, hero or playback; true for the others.
    static bool PassesCheck(const GameInput& input, const GameInputs& inputs);
    static void Execute(GameInput& input, GameInputs& inputs);

    // The first free screenshot path from the input's counter on; the counter then points past it.
    static FilePath FindFreeScreenShotPath(GameInput& input);

private:
    static bool PassesMatchCheck(const GameInputs& inputs);
    static bool IsPlayingBack(const GameInputs& inputs);
    static void ToggleWindowType(int32_t windowType);
    static void SaveScreenShot(GameInput& input);
    static void EscapeCurrentUiState(GameInput& input, GameInputs& inputs);
    static void ToggleCinematicMode();
    static void ToggleSelectionMode(GameInputs& inputs, int32_t mode);
    static void IncreaseSpecialAbilityLevel(const GameInput& input, GameInputs& inputs);
    static void DropQuestItem(GameInputs& inputs);
    static void ToggleQuickGlyphPurchasePanel(const GameInput& input, GameInputs& inputs);
    static void HeroStop(GameInputs& inputs);
    static void PlayEmote(GameInputs& inputs);
    static void ChangePlaybackSpeed(const GameInput& input, GameInputs& inputs);
    static void JumpPlayback(const GameInput& input, GameInputs& inputs);
    static void ToggleProfiling();
    static void ReportFeedback(GameInputs& inputs, int32_t feedbackId, const char* contextName);
};
