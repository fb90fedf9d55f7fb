// A mouse cursor at a position the test sets, with a hot spot offset of its own choosing.
#pragma once

#include "Core/Render/Cursor.h"

#include <cstdint>

class FakeCursor : public Cursor
{
public:
    // Installed as g_cursor for the life of the scope.
    FakeCursor()
        : previous(g_cursor)
    {
        g_cursor = this;
    }
    ~FakeCursor() override { g_cursor = previous; }
    FakeCursor(const FakeCursor&) = delete;
    FakeCursor& operator=(const FakeCursor&) = delete;

    void SetUseDeviceCursor(bool) override {}
    void GetPosition(int32_t& outX, int32_t& outY) const override
    {
        outX = x;
        outY = y;
    }
    void GetPositionWithHotSpot(int32_t& outX, int32_t& outY) const override
    {
        outX = x + hotSpotX;
        outY = y + hotSpotY;
    }
    void SetPosition(int32_t newX, int32_t newY) override
    {
        x = newX;
        y = newY;
    }
    CursorIcon* LoadIcon(const char*, const Point&, const char*, const char*) override { return nullptr; }
    void DestroyIcon(CursorIcon*) override {}
    void SelectIcon(CursorIcon*) override {}
    void Setup() override {}
    void Teardown() override {}

    int32_t x = 0;
    int32_t y = 0;
    int32_t hotSpotX = 0;
    int32_t hotSpotY = 0;

private:
    Cursor* previous;
};
