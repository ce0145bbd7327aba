// Progress of a long operation, shown by whoever supplies it (the main
// window uses the toolkit's progress dialog).
#pragma once

#include <wx/string.h>

class ProgressReporter {
public:
    virtual ~ProgressReporter() = default;
    // Shows the progress from 0 to maximum under a title and a message.
    virtual void Start(const wxString& title, const wxString& message, int maximum) = 0;
    // value rises from 0 and never exceeds the maximum given to Start.
    virtual void Update(int value) = 0;
    // Called once after every Start, whether the operation succeeded or not.
    virtual void Finish() = 0;
};
