// The numbers one composite bar shows: the current value and the maximum the parts are shares of,
// the maximum its value text names, the lagging part (what was just lost), the two bonus parts and
// the restore rate its text shows.
#pragma once

struct CompositeBarValues
{
    float current = 0.0f;
    float maximum = 0.0f;
    float maximumShownInText = 0.0f;
    float lagged = 0.0f;
    float primaryBonus = 0.0f;
    float secondaryBonus = 0.0f;
    // Per second.
    float restoreRate = 0.0f;

    bool operator==(const CompositeBarValues& rhs) const = default;
};
