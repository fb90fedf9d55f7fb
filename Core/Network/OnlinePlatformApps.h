// The online platform's view of this program: the language the user chose for it. Main thread only.
#pragma once

class OnlinePlatformApps
{
public:
    // The platform's language name ("english", "german" ...); empty when it has none.
    virtual const char* GetCurrentGameLanguage() = 0;

protected:
    ~OnlinePlatformApps() = default;
};
