// A root of the window tree that passes a tip's highlight query down to its windows: the front end,
// the HUD and the main view window each answer through this one operation. A window under it that
// owns the control of the queried tip calls SetHighlightArea; the others leave the query alone.
#pragma once

class UiTipHighlightAreaQuery;

class UiTipHighlightAreaProvider
{
public:
    virtual void FindUiTipHighlightArea(UiTipHighlightAreaQuery& query) = 0;

protected:
    ~UiTipHighlightAreaProvider() = default;
};
