#include "app/settings_file.h"

#include "app/tremolink_app_settings.h"
#include "recording/file_replacement.h"
#include "recording/regular_file.h"

#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/mstream.h>

#include <cerrno>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class FileFound { None, Readable, Refused };

// Whether the file at path may be read as settings. It is looked at through
// a descriptor opened without waiting, so that a FIFO there cannot hold up
// the start.
FileFound LookAt(const wxString& path)
{
    struct stat info;
    if (::stat(path.fn_str(), &info) != 0 && errno == ENOENT)
        return FileFound::None;
    off_t size = 0;
    const int fd = OpenRegularFile(path, &size);
    if (fd < 0)
        return FileFound::Refused;
    ::close(fd);
    return size <= kLargestSettingsFile ? FileFound::Readable : FileFound::Refused;
}

// The toolkit's file store, which reads the file only when it may and never
// saves itself: its own save replaces a link and a write-protected file.
class SettingsStore : public wxFileConfig {
public:
    SettingsStore(const wxString& path, FileFound found)
        : wxFileConfig(kSettingsAppName, kSettingsVendorName,
                       found == FileFound::Readable ? path : wxString(), wxString(),
                       found == FileFound::Readable
                           ? wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE
                           : wxCONFIG_USE_GLOBAL_FILE),
          m_path(path),
          m_refused(found == FileFound::Refused)
    {
        DisableAutoSave();
    }

    bool Refused() const { return m_refused; }

    // The store's text, in the toolkit's own format, replacing the file
    // that the path names only once it is complete.
    bool WriteToFile()
    {
        if (m_refused)
            return false;
        wxMemoryOutputStream text;
        if (!Save(text, wxConvUTF8))
            return false;
        std::vector<char> bytes(text.GetSize());
        text.CopyTo(bytes.data(), bytes.size());
        FileReplacement file(m_path);
        return file.Write(bytes.data(), bytes.size()) && file.Commit();
    }

private:
    wxString m_path;
    bool m_refused;
};

}  // namespace

wxString SettingsFilePath()
{
    return wxFileConfig::GetLocalFileName(kSettingsAppName);
}

bool OpenSettingsFile(const wxString& path)
{
    auto* store = new SettingsStore(path, LookAt(path));
    delete wxConfigBase::Set(store);
    return !store->Refused();
}

bool CloseSettingsFile()
{
    wxConfigBase* open = wxConfigBase::Set(nullptr);
    auto* store = dynamic_cast<SettingsStore*>(open);
    const bool written = store != nullptr && store->WriteToFile();
    delete open;
    return written;
}
