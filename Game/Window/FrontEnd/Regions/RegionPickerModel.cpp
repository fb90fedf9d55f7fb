/*
 * Replaces the whole selection, then checks it against the single-region rule without trimming it.
 */
#include "Game/Window/FrontEnd/Regions/RegionPickerModel.h"

#include "Core/Utility/Output.h"

void RegionPickerModel::SetSelectedRegions(const QorRegionHelper::RegionList& regions)
{
    _selectedRegions = regions;
    if (!_allowMultipleRegions)
        ASSERT(_selectedRegions.Count() <= 1);
}
