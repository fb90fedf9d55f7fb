// The modal string-selection dialog: a sorted list of texts, OK and Cancel,
// resizable, its size remembered in the setting "SelectStringDialogSize" of the
// group "User". A service of the platform layer that no other part of the
// program opens; in a normal run only its size setting takes part.
//
// SDL2 has no list dialog. The list is shown by a runner: it is given the
// caption, the sorted texts, the initially selected row and the remembered
// size, and answers the chosen row and the size the user left. The default
// runner shows the list with zenity ("zenity --list") at the remembered size,
// which zenity cannot report back; where zenity is missing or dialogs are
// switched off it answers Cancel with a log line. Main thread only.
#pragma once

#include "Core/Math/Point.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Utility/Setting.h"

#include <cstdint>
#include <functional>

struct SDL_Window;

class SelectStringDialog
{
public:
    using Text = FixedString<256>;

    // How a run of the dialog closed.
    static constexpr int32_t kResultOk = 1;
    static constexpr int32_t kResultCancel = 2;

    struct Run
    {
        SDL_Window* owner = nullptr;
        const char* caption = "";
        // The texts as the list shows them, sorted.
        const DynamicVector<Text>* rows = nullptr;
        // -1 when no row is selected at first.
        int32_t initialRow = -1;
        // In: the remembered size; out: the size the user left the dialog at.
        Point size;
        // Out: the selected row when closed with OK, -1 when none was selected.
        int32_t chosenRow = -1;
    };
    // Shows the dialog modally and answers kResultOk or kResultCancel.
    using Runner = std::function<int32_t(Run& run)>;

    SelectStringDialog();
    // Outside a show and without an owner window; the setting must have left its group.
    ~SelectStringDialog();
    SelectStringDialog(const SelectStringDialog&) = delete;
    SelectStringDialog& operator=(const SelectStringDialog&) = delete;

    void RegisterSettings();
    void UnregisterSettings();

    // The main window owns the dialog during the program's run; null at shutdown.
    void SetWindow(SDL_Window* newWindow) { window = newWindow; }
    // Null restores the default runner, zenity.
    void SetRunner(Runner newRunner);

    // The chosen text, empty when nothing was chosen.
    Text Show(const char* caption, const DynamicVector<Text>& strings, const char* initiallySelectedString);

    Setting<Point>& SelectStringDialogSize() { return selectStringDialogSize; }

private:
    SDL_Window* window = nullptr;
    const char* caption = nullptr;
    const char* initiallySelectedString = nullptr;
    DynamicVector<Text> strings;
    Setting<Point> selectStringDialogSize;
    Text selectedString;
    Runner runner;
};

extern SelectStringDialog* g_selectStringDialog;
