// The program's entry point.
#include "app/tremolink_app.h"

wxIMPLEMENT_APP(TremolinkApp);
