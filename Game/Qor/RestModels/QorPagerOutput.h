// Where one page of a paged list stands: its index, its items and the items of all pages.
#pragma once

#include <cstdint>

class QorRestJsonObject;

class QorPagerOutput
{
public:
    // The three numbers are required.
    void ReadJson(const QorRestJsonObject& json);

    int32_t pageIndex = 0;
    int32_t pageItemCount = 0;
    int32_t totalItemCount = 0;
};
