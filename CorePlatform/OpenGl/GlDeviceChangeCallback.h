// How an OpenGL object of the program hears of the device's life (stands in for
// D3D9DeviceChangeCallback). Create and destroy bracket what survives a reset
// of the back buffer; reset and lose bracket what must be released before one.
#pragma once

class Gl;

class GlDeviceChangeCallback
{
public:
    virtual void CreateDeviceObjects(Gl& gl) = 0;
    virtual void DestroyDeviceObjects(Gl& gl) = 0;
    virtual void ResetDeviceObjects(Gl& gl) = 0;
    virtual void LoseDeviceObjects(Gl& gl) = 0;

protected:
    ~GlDeviceChangeCallback() = default;

    // What a setting that needs new device objects runs: lose, destroy, create and reset, in order.
    void RecreateDeviceObjects(Gl& gl)
    {
        LoseDeviceObjects(gl);
        DestroyDeviceObjects(gl);
        CreateDeviceObjects(gl);
        ResetDeviceObjects(gl);
    }
};
