/*
 * Classifies the plain int codes declared in types.h: velocity and imperial transducers, weighting
 * criteria and time views. It also picks the edition that an instrument serial number belongs to.
 */
#include "state/types.h"

bool IsVelocityTransducer(int transducerType)
{
    return transducerType == TRANS_GEOPHONE_8HZ || transducerType == TRANS_GEOPHONE_4_5HZ ||
           transducerType == TRANS_GEOPHONE_8HZ_IMPERIAL ||
           transducerType == TRANS_GEOPHONE_4_5HZ_IMPERIAL;
}

bool IsImperialTransducer(int transducerType)
{
    // Each imperial code is its metric code plus 100, so any code above 99 counts as imperial,
    // even one with no name in the enum.
    return transducerType > 99;
}

bool IsWeightingCriterion(int criterion)
{
    return criterion == CRIT_DIN_ANNEX_E_LINE1 || criterion == CRIT_DIN_ANNEX_E_LINE2 ||
           criterion == CRIT_DIN_ANNEX_E_LINE3 || criterion == CRIT_FRENCH_WEIGHTING;
}

Edition EditionOfSerial(int serialNumber)
{
    if (serialNumber > 4999)
        return EDITION_PYRANDEL;
    if (serialNumber >= 2800 && serialNumber <= 2999)
        return EDITION_CALVENOR;
    return EDITION_TREMOLINK;
}

bool IsTimeView(int viewCode)
{
    return viewCode == VIEW_EVENT_TIME || viewCode == VIEW_MONITOR || viewCode == VIEW_KBF_LONG;
}
