#include "recording/functions.h"

wxString Functions::GetFormatedDate(int, int, int) { return wxString(); }
wxString Functions::GetFormatedTime(int, int, int) { return wxString(); }
wxString Functions::GetEndTime(int, int, int, int, int, int, int, bool) { return wxString(); }
wxString Functions::GetFormatValue(float, int, bool, bool) { return wxString(); }
wxString Functions::GetUnitsName(int, bool) { return wxString(); }
int Functions::GetFrequency(int) { return 1; }
wxString Functions::GetTransducerName(int, bool) { return wxString(); }
wxString Functions::GetAxisName(int) { return wxString(); }
void Functions::GetSISScale(float*, int*, int*) {}
