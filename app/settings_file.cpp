#include "app/settings_file.h"

#include "app/tremolink_app_settings.h"

#include <wx/config.h>
#include <wx/fileconf.h>

wxString SettingsFilePath()
{
    return wxFileConfig::GetLocalFileName(kSettingsAppName);
}

bool OpenSettingsFile(const wxString& path)
{
    delete wxConfigBase::Set(new wxFileConfig(kSettingsAppName, kSettingsVendorName, path));
    return true;
}

bool CloseSettingsFile()
{
    // Destroying the store commits it to its file.
    delete wxConfigBase::Set(nullptr);
    return true;
}
