// A FIFO, a folder or a device where a record, a table or an export is
// expected is refused at once by every read and write path: none of them
// may wait for the other end of a FIFO.
#include "recording/browser_table.h"
#include "recording/functions.h"
#include "recording/record_files.h"
#include "recording/regression_file.h"
#include "recording/regular_file.h"
#include "state/globals.h"
#include "tests/recording/reader_fixture.h"
#include "tests/recording/saved_globals.h"
#include "tests/support/fifo_watchdog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using reader_test::ReaderTest;
namespace fs = std::filesystem;

class SpecialFiles : public ReaderTest {
protected:
    void SetUp() override
    {
        ReaderTest::SetUp();
        // m_Dir is kept before it is overwritten, because Keep copies the value it sees at the
        // call; the earlier folder is written back when saved_ is destroyed.
        saved_.KeepAll(m_Dir);
        m_Dir = wxString::FromUTF8(folder_.string());
    }

    std::string MakeFifo(const std::string& name)
    {
        const std::string path = (folder_ / name).string();
        // A failed mkfifo is only a non-fatal expectation, so the path is returned either way and
        // the later checks still run.
        EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
        return path;
    }

    static wxString Wx(const fs::path& path) { return wxString::FromUTF8(path.string()); }

    // Runs work with the FIFOs watched; fails, rather than hangs, when the
    // work waits on one of them.
    static void WithinTimeLimit(const std::vector<std::string>& fifos, const std::function<void()>& work)
    {
        test_support::FifoWatchdog watchdog(fifos);
        work();
        EXPECT_TRUE(watchdog.Stop()) << "the work waited on a FIFO";
    }

    // As a member, saved_ is destroyed after the fixture's TearDown, so m_Dir goes back to its
    // earlier value only after the whole test body and TearDown have used the test folder.
    SavedGlobals saved_;
};

sistest::RecordSpec TriaxialRecord()
{
    // Each of the three channels gets its own axis number, 0, 1 and 2, in channel order.
    sistest::RecordSpec spec = sistest::MakeEventRecord(3, 256, 1);
    for (int c = 0; c < 3; ++c)
        spec.channels[c].axis = c;
    return spec;
}

TEST_F(SpecialFiles, OnlyARegularFileOpens)
{
    // The plain file holds exactly five bytes, which the size and read checks below expect.
    std::ofstream(folder_ / "plain.sis") << "12345";
    fs::create_symlink(folder_ / "plain.sis", folder_ / "link.sis");
    const std::string fifo = MakeFifo("pipe.sis");
    fs::create_directory(folder_ / "folder.sis");
    // One link points at a regular file and one at the FIFO, so a path is judged by what it
    // finally names: the first link must open, the second must not.
    fs::create_symlink(fifo, folder_ / "link-to-pipe.sis");
    struct Case {
        std::string path;
        bool opens;
    };
    // Each case pairs a path with whether OpenRegularFile must give a descriptor; /dev/null is a
    // character device, and the missing file covers a failed lookup.
    const Case cases[] = {
        {(folder_ / "plain.sis").string(), true},    {(folder_ / "link.sis").string(), true},
        {fifo, false},                               {(folder_ / "folder.sis").string(), false},
        {(folder_ / "link-to-pipe.sis").string(), false}, {"/dev/null", false},
        {(folder_ / "missing.sis").string(), false},
    };
    WithinTimeLimit({fifo}, [&] {
        for (const Case& c : cases) {
            // size starts at -1 so that an open which does not report the size fails the check of
            // 5.
            off_t size = -1;
            const int fd = OpenRegularFile(Wx(c.path), &size);
            EXPECT_EQ(fd >= 0, c.opens) << c.path;
            if (fd < 0)
                continue;
            EXPECT_EQ(size, 5) << c.path;
            // Left non-blocking, a regular file still reads whole.
            char bytes[8] = {};
            EXPECT_EQ(::read(fd, bytes, sizeof bytes), 5) << c.path;
            EXPECT_STREQ(bytes, "12345") << c.path;
            // The descriptor must carry close-on-exec.
            EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << c.path;
            ::close(fd);
        }
    });
}

TEST_F(SpecialFiles, RecordPathsPassAFifoOverAndReadTheRecordsBesideIt)
{
    Write(TriaxialRecord(), "00000001.sis");
    const std::string fifo = MakeFifo("00000002.sis");
    WithinTimeLimit({fifo}, [&] {
        // The command line, Open, stepping, printing a selection: one reader.
        for (bool full : {true, false}) {
            m_FileName = "00000002.sis";
            // The FIFO must be refused for both values of full.
            EXPECT_FALSE(Functions().LoadSIStoMEM(full)) << full;
        }
        std::vector<BrowserRow> rows;
        EXPECT_TRUE(ScanRecordFolder(m_Dir, rows));
        // The folder scan lists only the real record and leaves the FIFO out.
        EXPECT_EQ(rows.size(), 1u);
        // The regression import lists every file, FIFOs included.
        LeyTable table;
        EXPECT_EQ(ImportRegressionFolder(table), 1);
        // Copying from the FIFO must fail and must not leave a half-made copy.
        EXPECT_FALSE(CopyRecordFile(Wx(fifo), Wx(folder_ / "copy.sis")));
        EXPECT_FALSE(fs::exists(folder_ / "copy.sis"));
    });
}

TEST_F(SpecialFiles, LongTermRowsFromAFifoAreNotWaitedFor)
{
    WriteAndLoad(sistest::MakeKBfLongRecord(10), "0000L.sis", false);
    // The loaded record's file is replaced by a FIFO of the same name, so the later read of
    // long-term rows meets the FIFO instead of data.
    fs::remove(folder_ / "0000L.sis");
    const std::string fifo = MakeFifo("0000L.sis");
    WithinTimeLimit({fifo}, [&] {
        m_FileName = "0000L.sis";
        Functions().LoadKBfWave(0, 30000);
        // The export reports the failure and leaves no file.
        EXPECT_FALSE(Functions().ExportCSV(Wx(folder_ / "out.csv")));
    });
    EXPECT_FALSE(fs::exists(folder_ / "out.csv"));
    // After the failed export the folder holds only the FIFO.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(SpecialFiles, TablesAndExportsNeitherReadNorReplaceAFifo)
{
    WriteAndLoad(sistest::MakeEventRecord(3, 1000, 1), "00000001.sis", true);
    const std::string ley = MakeFifo("table.ley");
    const std::string csv = MakeFifo("export.csv");
    WithinTimeLimit({ley, csv}, [&] {
        LeyTable rows;
        EXPECT_FALSE(ReadLeyFile(Wx(ley), rows));
        EXPECT_TRUE(rows.empty());
        EXPECT_FALSE(WriteLeyFile(Wx(ley), LeyTable(1)));
        EXPECT_FALSE(Functions().ExportCSV(Wx(csv)));
    });
    struct stat info;
    // Both FIFOs must still be FIFOs afterwards: a write path that replaced them with regular
    // files would fail here.
    for (const std::string& path : {ley, csv})
        EXPECT_TRUE(::stat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode)) << path;
    // Three entries remain: the record and the two FIFOs, with no table or export created beside
    // them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 3);
}

}  // namespace
