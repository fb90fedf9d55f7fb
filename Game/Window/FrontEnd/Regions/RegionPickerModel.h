// The regions chosen for match searches, as the region picker shows and changes them. Its owner
// fills the selection from the settings and stores it again.
#pragma once

#include "Game/Qor/QorRegionHelper.h"

class RegionPickerModel
{
public:
    // allowMultipleRegions: several regions may be selected at once.
    explicit RegionPickerModel(bool allowMultipleRegions)
        : _allowMultipleRegions(allowMultipleRegions)
    {
    }

    // Takes the list as the selection; more than one region without several allowed is reported.
    void SetSelectedRegions(const QorRegionHelper::RegionList& regions);
    const QorRegionHelper::RegionList& GetSelectedRegions() const { return _selectedRegions; }
    bool IsRegionSelected(Qor::Region region) const { return _selectedRegions.Contains(region); }
    bool AllowsMultipleRegions() const { return _allowMultipleRegions; }

private:
    bool _allowMultipleRegions;
    // In the order in which the regions were added.
    QorRegionHelper::RegionList _selectedRegions;
};
