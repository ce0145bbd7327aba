// What the chart scales share with the charts that label their own axes.
#pragma once

// Text height of the axis labels of a chart this wide: a fortieth of its
// width, never below 15.
int AxisLabelHeight(int chartWidth);
