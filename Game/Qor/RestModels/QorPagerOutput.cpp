/*
 * Reads a page's index and counts as sent; they are not checked against each other.
 */
#include "Game/Qor/RestModels/QorPagerOutput.h"

#include "Game/Qor/QorRestJsonObject.h"

void QorPagerOutput::ReadJson(const QorRestJsonObject& json)
{
    pageIndex = json.GetInt("PageIndex");
    pageItemCount = json.GetInt("PageItemCount");
    totalItemCount = json.GetInt("TotalItemCount");
}
