// The menu and tool commands that share one handler: each command group
// says whether the id is one of its own.
#include "app/tremolink_frame.h"

void TremolinkFrame::OnButtonsManager(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (RunAnalysisCommand(id) || RunPrintOrLoggerCommand(id) || OpenCriteriaDialog(id))
        return;
    event.Skip();
}
