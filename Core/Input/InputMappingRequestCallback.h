// Receives the binding the user pressed while a mapping request runs (the
// key-binding dialog of the options pages).
#pragma once

class InputMapping;

class InputMappingRequestCallback
{
public:
    virtual void OnMappingRequested(const InputMapping& mapping) = 0;

protected:
    ~InputMappingRequestCallback() = default;
};
