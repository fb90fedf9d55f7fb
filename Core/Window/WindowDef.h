// A definition object a window fills from a ".window" file: registered under a set name with the
// window definition system, which hands it the file's archive and then calls OnLoaded. Owned by its
// window, which unregisters it before it goes.
#pragma once

class Archive;

class WindowDef
{
public:
    virtual void Read(Archive& archive) = 0;
    virtual void Write(Archive& archive) = 0;
    virtual ~WindowDef() = default;
    // After each read from the file.
    virtual void OnLoaded();
};
