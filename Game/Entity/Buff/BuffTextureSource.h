// Where a buff's override shader takes its texture from: the texture system of a process that
// renders. A process without one (the host, tools, tests) has no source, and no texture is
// loaded there.
#pragma once

class Texture;

class BuffTextureSource
{
public:
    virtual ~BuffTextureSource() = default;

    // The texture of the file, shared with every other user of it; null when it cannot be loaded.
    // label: the name under which the texture system accounts for it.
    virtual Texture* FindOrLoadTexture(const char* fileName, const char* label) = 0;
    // Lets a texture of FindOrLoadTexture finish loading before it is drawn.
    virtual void FinishLoading(Texture* texture) = 0;
    // Gives one use of the texture back.
    virtual void ReleaseTexture(Texture* texture) = 0;
};

// Null in a process that does not render.
BuffTextureSource* GetBuffTextureSource();
void SetBuffTextureSource(BuffTextureSource* source);
