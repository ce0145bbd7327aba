// The information grid's values under the time cursor: one entry per
// channel in m_PanelInfoLine1 (recorded samples) and m_PanelInfoLine2
// (KBf(t) or the derived signal).
#pragma once

#include "charts/time_cursor.h"

class Functions;

// Writes the entries of row `row` of m_Trans / m_Math1, formatted by
// `format`, for every channel of the loaded record; row -1 (a record without
// rows) reads "-". Entries are written in place: lists shorter than 7
// entries keep their length.
void FillCursorReadout(Functions& format, CursorRecordKind kind, bool kbfShort, int row);
