// The application object: start-up with the stored settings, and shutdown,
// which writes them back.
#pragma once

#include <wx/app.h>
#include <wx/arrstr.h>

class TremolinkApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(TremolinkApp);

// The record named on the command line: the first argument after the
// program's name, unchanged; empty without one.
wxString RecordFromArguments(const wxArrayString& arguments);
