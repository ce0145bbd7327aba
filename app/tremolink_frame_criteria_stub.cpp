// Stands in for the criteria chart switch until it arrives.
#include "app/tremolink_frame.h"

void TremolinkFrame::ShowCriteriaView()
{
}
