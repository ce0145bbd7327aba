// Export of the loaded recording as CSV.
#include "app/tremolink_frame.h"

#include "catalogue/languages.h"
#include "catalogue/program_name.h"
#include "catalogue/text_ids.h"
#include "recording/functions.h"
#include "recording/record_files.h"
#include "state/globals.h"

namespace {

// The name keeps what was typed, with ".csv" added unless it ends so exactly.
wxString WithCsvExtension(const wxString& path)
{
    return path.EndsWith(".csv") ? path : path + ".csv";
}

}  // namespace

void TremolinkFrame::OnExport(wxCommandEvent&)
{
    wxString path;
    if (!m_prompts.chooseExportFile(this, m_Dir, path))
        return;
    path = WithCsvExtension(path);
    if (!Functions().ExportCSV(path))
        m_prompts.tell(this, Languages().GetString(kIdError) + ":\n" + path, kProgramName);
    EnterRecordFolder(m_Dir);
}
