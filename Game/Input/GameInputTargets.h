// The windows and systems that the game inputs and the main view camera act on, handed over by
// their owners as they are made. Each is null while its owner does not exist, and an action that
// needs it then does nothing.
#pragma once

class CursorActionInputs;
class FrontEndInputs;
class HudInputs;
class InputFeedbackSystem;
class MainViewWindowInputs;
class MainViewCamera;
class RebindKeysListBoxInputs;
class UiTipWindowInputs;

struct GameInputTargets
{
    HudInputs* hud = nullptr;
    FrontEndInputs* frontEnd = nullptr;
    CursorActionInputs* cursorAction = nullptr;
    UiTipWindowInputs* uiTipWindow = nullptr;
    RebindKeysListBoxInputs* rebindKeysListBox = nullptr;
    InputFeedbackSystem* inputFeedbackSystem = nullptr;
    MainViewCamera* mainViewCamera = nullptr;
    // What lies under the cursor in the world view.
    MainViewWindowInputs* mainViewWindow = nullptr;
};
