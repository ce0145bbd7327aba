// The company picture: cut to 150 x 120 from its top left corner, refused
// without a message and without touching the caller's picture.
#include "resources/company_logo.h"
#include "tests/support/fifo_watchdog.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Counts the messages the toolkit's log would show.
class CountingLog : public wxLog {
public:
    // Number of records the log received, whatever their level.
    int messages = 0;

protected:
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override { ++messages; }
};

// Takes a fresh temporary name, deletes the file that naming created and adds the suffix, so the
// returned path does not exist yet.
std::string TempName(const char* suffix)
{
    const std::string base = wxFileName::CreateTempFileName("logo").ToStdString();
    std::remove(base.c_str());
    return base + suffix;
}

}  // namespace

TEST(CompanyLogo, LargePictureKeepsItsTopLeftCorner)
{
    // Blue everywhere with a red 10 x 10 corner: after the cut, (0, 0) must still be red and (149,
    // 119) blue.
    wxImage image(300, 200);
    image.SetRGB(wxRect(0, 0, 300, 200), 0, 0, 255);
    image.SetRGB(wxRect(0, 0, 10, 10), 255, 0, 0);
    const std::string path = TempName(".bmp");
    ASSERT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_BMP));
    wxBitmap logo;
    ASSERT_TRUE(LoadCompanyLogo(path, logo));
    EXPECT_EQ(logo.GetSize(), wxSize(150, 120));
    const wxImage shown = logo.ConvertToImage();
    EXPECT_EQ(shown.GetRed(0, 0), 255);
    EXPECT_EQ(shown.GetBlue(149, 119), 255);
    std::remove(path.c_str());
}

TEST(CompanyLogo, SmallPictureStaysWhole)
{
    const std::string path = TempName(".bmp");
    // Smaller than 150 x 120, so the picture is expected at its own size.
    ASSERT_TRUE(wxImage(100, 50).SaveFile(path, wxBITMAP_TYPE_BMP));
    wxBitmap logo;
    ASSERT_TRUE(LoadCompanyLogo(path, logo));
    EXPECT_EQ(logo.GetSize(), wxSize(100, 50));
    std::remove(path.c_str());
}

TEST(CompanyLogo, FileThatDoesNotLoadLeavesThePictureAsItWas)
{
    const std::string text = TempName(".bmp");
    std::ofstream(text) << "not a picture";
    // An empty path, a missing file and a text file with a picture's suffix must all fail
    // silently.
    for (const std::string& path : {std::string(), TempName("-missing.bmp"), text}) {
        CountingLog* log = new CountingLog;
        wxLog* previous = wxLog::SetActiveTarget(log);
        // The 7 x 5 size shows whether the failed load touched the caller's picture.
        wxBitmap logo(7, 5);
        EXPECT_FALSE(LoadCompanyLogo(wxString::FromUTF8(path), logo)) << path;
        EXPECT_EQ(logo.GetSize(), wxSize(7, 5)) << path;
        // Pending messages are flushed before counting so none are missed.
        wxLog::FlushActive();
        EXPECT_EQ(log->messages, 0) << path;
        // SetActiveTarget hands back the counting log, which is deleted here.
        delete wxLog::SetActiveTarget(previous);
    }
    std::remove(text.c_str());
}

TEST(CompanyLogo, AFifoOrAFolderIsRefusedAtOnce)
{
    const std::string fifo = TempName(".bmp");
    // Opening a FIFO with no writer can block, so the loader must refuse it without opening it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string folder = TempName("-folder.bmp");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    {
        test_support::FifoWatchdog watchdog({fifo});
        for (const std::string& path : {fifo, folder}) {
            wxBitmap logo(7, 5);
            EXPECT_FALSE(LoadCompanyLogo(wxString::FromUTF8(path), logo)) << path;
            EXPECT_EQ(logo.GetSize(), wxSize(7, 5)) << path;
        }
        // Stop is expected to return true; otherwise the picture was waited for.
        EXPECT_TRUE(watchdog.Stop()) << "the picture was waited for";
    }
    std::remove(fifo.c_str());
    ::rmdir(folder.c_str());
}
