// The snapshot's field list against the header that declares the recording
// globals: a global added there and missed here would escape both the
// refused-load rollback and the tests that check it.
#include "recording/record_snapshot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace {

std::set<std::string> DeclaredRecordingGlobals()
{
    std::ifstream in(std::string(TREMOLINK_SOURCE_DIR) + "/state/recording_globals.h");
    EXPECT_TRUE(in.good());
    const std::regex name(R"(\bm_\w+)");
    std::set<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find("//"));
        if (line.rfind("extern", 0) != 0)
            continue;
        for (std::sregex_iterator it(line.begin(), line.end(), name), end; it != end; ++it)
            names.insert(it->str());
    }
    return names;
}

TEST(RecordSnapshot, ListsEveryRecordingGlobal)
{
    std::set<std::string> listed;
#define RECORD_SNAPSHOT_TEST_NAME(member, global) listed.insert(#global);
    RECORD_SNAPSHOT_FIELDS(RECORD_SNAPSHOT_TEST_NAME)
#undef RECORD_SNAPSHOT_TEST_NAME
    // Written after a load is accepted, or by the sample readers: the reader
    // fixture keeps these beside the snapshot.
    const std::set<std::string> keptApart = {"m_LastSerialNum", "m_Trans"};

    const std::set<std::string> declared = DeclaredRecordingGlobals();
    ASSERT_GT(declared.size(), 40u);
    for (const std::string& global : declared)
        EXPECT_TRUE(listed.count(global) || keptApart.count(global)) << global << " is in no list";
    for (const std::string& global : listed)
        EXPECT_TRUE(declared.count(global)) << global << " is not a recording global";
}

// A load that reads the notes itself leaves them out of both directions.
TEST(RecordSnapshot, NotesLeftOutAreNeitherTakenNorWritten)
{
    const RecordSnapshot saved = CaptureRecordGlobals();
    m_SISNote1 = "on screen 1";
    m_SISNote2 = "on screen 2";
    m_SISNotePost = "on screen post";
    m_SISDay = 3;

    RecordSnapshot s = CaptureRecordGlobals(SnapshotNotes::kLeftOut);
    EXPECT_TRUE(s.note1.empty() && s.note2.empty() && s.notePost.empty());
    EXPECT_EQ(s.day, 3);
    s.day = 17;
    s.note1 = s.note2 = s.notePost = "from the snapshot";
    CommitRecordGlobals(s, SnapshotNotes::kLeftOut);
    EXPECT_EQ(m_SISDay, 17);
    EXPECT_EQ(m_SISNote1, "on screen 1");
    EXPECT_EQ(m_SISNote2, "on screen 2");
    EXPECT_EQ(m_SISNotePost, "on screen post");

    CommitRecordGlobals(s);
    EXPECT_EQ(m_SISNote1, "from the snapshot");
    EXPECT_EQ(m_SISNotePost, "from the snapshot");
    CommitRecordGlobals(saved);
}

}  // namespace
