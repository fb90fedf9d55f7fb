// The windows and systems that the game inputs and the main view camera act on, handed over by
// their owners as they are made. Each is null while its owner does not exist, and an action that
// needs it then does nothing.
#pragma once

class CursorAction;
class FrontEnd;
class Hud;
class InputFeedbackSystem;
class MainViewCamera;
class RebindKeysListBox;
class UiTipWindow;

struct GameInputTargets
{
    Hud* hud = nullptr;
    FrontEnd* frontEnd = nullptr;
    CursorAction* cursorAction = nullptr;
    UiTipWindow* uiTipWindow = nullptr;
    RebindKeysListBox* rebindKeysListBox = nullptr;
    InputFeedbackSystem* inputFeedbackSystem = nullptr;
    MainViewCamera* mainViewCamera = nullptr;
};
