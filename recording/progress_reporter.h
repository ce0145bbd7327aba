// Progress of a long operation, shown by whoever supplies it (the main
// window uses the toolkit's progress dialog).
#pragma once

#include <wx/string.h>

class ProgressReporter {
public:
    virtual ~ProgressReporter() = default;
    virtual void Start(const wxString& message, int maximum) = 0;
    virtual void Update(int value) = 0;
    virtual void Finish() = 0;
};
