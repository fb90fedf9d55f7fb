// Per-frame work of a render system that must run before the game draws (the
// texture system's background loader): the core object runs its hooks each
// drawn frame once the game is set up.
#pragma once

class CoreRenderHook
{
public:
    virtual void OnCoreRender() = 0;

protected:
    ~CoreRenderHook() = default;
};
