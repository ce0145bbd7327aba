#include "app/settings_file.h"

#include "app/tremolink_app_settings.h"
#include "recording/file_replacement.h"
#include "recording/record_io.h"
#include "recording/regular_file.h"

#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/strconv.h>

#include <cerrno>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class FileFound { None, Readable, Refused };

// Counts what the toolkit's store says while it reads: a line it skips,
// cuts or takes twice is one it complains of.
class ComplaintCounter : public wxLog {
public:
    int complaints = 0;

protected:
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override { ++complaints; }
};

int g_storeAssertions = 0;

// A group given twice makes the store assert as it reads.
void CountStoreAssertion(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    ++g_storeAssertions;
}

// The text of a settings file as the store decodes it: UTF-16 after its
// byte-order mark, UTF-8 (after its mark, if any) or else Latin-1. False
// when it does not decode, or holds a NUL: the store would take a NUL for
// the end of its line and save two lines as one.
bool DecodeSettingsText(const std::string& bytes, wxString& text)
{
    const auto starts = [&bytes](const char* mark) { return bytes.compare(0, 2, mark, 2) == 0; };
    if (bytes.size() >= 2 && (starts("\xff\xfe") || starts("\xfe\xff"))) {
        const bool little = starts("\xff\xfe");
        const std::size_t units = bytes.size() - 2;
        if (units % 2 != 0)
            return false;
        const wxMBConvUTF16LE le;
        const wxMBConvUTF16BE be;
        const wxMBConv& conv = little ? static_cast<const wxMBConv&>(le) : be;
        text = wxString(bytes.data() + 2, conv, units);
        if (text.empty() && units > 0)
            return false;
    } else {
        if (bytes.find('\0') != std::string::npos)
            return false;
        const bool marked = bytes.compare(0, 3, "\xef\xbb\xbf") == 0;
        text = wxString::FromUTF8(bytes.data(), bytes.size());
        if (text.empty() && !bytes.empty()) {
            // As the store does, text that is not UTF-8 is Latin-1, unless
            // it said it was UTF-8.
            if (marked)
                return false;
            text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
        }
        if (marked)
            text.erase(0, 1);
    }
    return text.find(wxUniChar(0)) == wxString::npos;
}

// Whether the toolkit's store reads these bytes whole: text it decodes and
// lines it takes without a complaint. The file is read as settings only
// then, and a save writes only what passes, so that what one run writes the
// next one reads.
bool SettingsTextReadsCleanly(const std::string& bytes)
{
    if (bytes.size() > static_cast<std::size_t>(kLargestSettingsFile))
        return false;
    wxString text;
    if (!DecodeSettingsText(bytes, text))
        return false;
    const wxScopedCharBuffer utf8 = text.utf8_str();
    wxMemoryInputStream in(utf8.data(), utf8.length());
    ComplaintCounter counter;
    wxLog* const before = wxLog::SetActiveTarget(&counter);
    const bool logging = wxLog::EnableLogging(true);
    const wxLogLevel level = wxLog::GetLogLevel();
    wxLog::SetLogLevel(wxLOG_Max);
    g_storeAssertions = 0;
    const wxAssertHandler_t assertions = wxSetAssertHandler(CountStoreAssertion);
    {
        const wxFileConfig trial(in, wxConvUTF8);
    }
    wxSetAssertHandler(assertions);
    wxLog::SetLogLevel(level);
    wxLog::EnableLogging(logging);
    wxLog::SetActiveTarget(before);
    return counter.complaints == 0 && g_storeAssertions == 0;
}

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
    const bool small = size <= kLargestSettingsFile;
    std::string bytes(small ? static_cast<std::size_t>(size) : 0, '\0');
    // A file that shrinks meanwhile reads short and is refused.
    const bool whole = small && ReadUpToAt(fd, 0, bytes.data(), bytes.size()) == bytes.size();
    ::close(fd);
    return whole && SettingsTextReadsCleanly(bytes) ? FileFound::Readable : FileFound::Refused;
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
        std::string bytes(text.GetSize(), '\0');
        text.CopyTo(bytes.data(), bytes.size());
        // What the next start would refuse is not written: the file that
        // is there still reads.
        if (!SettingsTextReadsCleanly(bytes))
            return false;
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
