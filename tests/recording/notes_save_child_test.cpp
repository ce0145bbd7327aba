// The notes save as a process of its own: killed at random moments it
// leaves the old record or the new one and no other file; run as an
// ordinary user it saves through links and into records of other owners or
// in folders it may not write, keeping link, inode, owner and mode.
#include "recording/functions.h"
#include "state/recording_globals.h"
#include "state/window_globals.h"
#include "tests/recording/notes_files.h"
#include "tests/recording/saved_globals.h"
#include "tools/sis_writer/sis_writer.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using notes_files::Entries;
using notes_files::ReadAll;
using Clock = std::chrono::steady_clock;

constexpr uid_t kNobody = 65534;
constexpr std::size_t kSector = 512;
constexpr int kNoteBytes = 31;

// The note as a current-layout record holds it.
std::string Padded(const std::string& note)
{
    return note + std::string(kNoteBytes - note.size(), ' ');
}

// Whether the reader takes the record, as the program would open it.
bool Loads(const std::string& folder, const std::string& name)
{
    m_Dir = wxString::FromUTF8(folder);
    m_FileName = wxString::FromUTF8(name);
    return wxSetWorkingDirectory(m_Dir) && Functions().LoadSIStoMEM(false);
}

// A running child with its output, and its input when asked for, on pipes.
struct Child {
    pid_t pid = -1;
    int output = -1;
    int input = -1;
};

Child Start(const std::vector<std::string>& arguments, bool withInput = false)
{
    int out[2];
    int in[2] = {-1, -1};
    if (pipe2(out, O_CLOEXEC) != 0 || (withInput && pipe2(in, O_CLOEXEC) != 0))
        return {};
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        if (withInput)
            dup2(in[0], STDIN_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    if (withInput)
        close(in[0]);
    return {pid, out[0], in[1]};
}

// The next line of the child's output, empty when none comes in time.
std::string ReadLine(int fd, int timeoutMs)
{
    std::string line;
    char c;
    while (true) {
        pollfd ready = {fd, POLLIN, 0};
        if (poll(&ready, 1, timeoutMs) <= 0 || read(fd, &c, 1) != 1 || c == '\n')
            return line;
        line += c;
    }
}

// Exit status, or 128 plus the signal that ended it.
int Finish(Child& child)
{
    if (child.input >= 0)
        close(child.input);
    int status = 0;
    waitpid(child.pid, &status, 0);
    close(child.output);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class NotesSaveChild : public ::testing::Test {
protected:
    // The child program in a folder any user may enter, wherever the build
    // lies.
    static void SetUpTestSuite()
    {
        s_programFolder = new notes_files::ScratchFolder();
        chmod(s_programFolder->Path().c_str(), 0755);
        s_program = s_programFolder->Path() + "/notes_save_child";
        std::error_code error;
        fs::copy_file(NOTES_SAVE_CHILD, s_program, error);
        chmod(s_program.c_str(), 0755);
    }
    static void TearDownTestSuite()
    {
        delete s_programFolder;
        s_programFolder = nullptr;
    }
    void SetUp() override
    {
        m_saved.KeepAll(m_Dir, m_FileName, m_SISNote1, m_SISNote2, m_SISNotePost);
        ASSERT_TRUE(m_scratch.Made());
        chmod(m_scratch.Path().c_str(), 0755);
        ASSERT_TRUE(fs::exists(s_program)) << NOTES_SAVE_CHILD;
    }

    static std::vector<std::string> SaveCommand(const std::string& folder, const std::string& name,
                                                const std::string& note1)
    {
        return {s_program, folder, name, note1, "note two", "post"};
    }

    static notes_files::ScratchFolder* s_programFolder;
    static std::string s_program;
    SavedGlobals m_saved;
    notes_files::ScratchFolder m_scratch;
};

notes_files::ScratchFolder* NotesSaveChild::s_programFolder = nullptr;
std::string NotesSaveChild::s_program;

// --- Killed at random moments ------------------------------------------------

struct KillFigures {
    int runs = 0;
    int old = 0;
    int renewed = 0;
    std::chrono::microseconds medianSave{};
};

// The record's first sector with note 1 put in as the notes dialog puts it,
// and the check value formed by the test writer.
std::vector<unsigned char> Renewed(std::vector<unsigned char> sector, const std::string& name,
                                   const std::string& note1)
{
    const std::string notes[3] = {Padded(note1), Padded("note two"), Padded("post")};
    for (int i = 0; i < 3; ++i)
        std::memcpy(sector.data() + 64 + 32 * i, notes[i].data(), kNoteBytes);
    sistest::StoreCheckValue(sector, name);
    return sector;
}

std::vector<unsigned char> FirstSector(const std::string& path)
{
    std::vector<unsigned char> sector(kSector);
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return {};
    sector.resize(std::fread(sector.data(), 1, kSector, file));
    std::fclose(file);
    return sector;
}

// What the file holds past its first sector, summed up.
std::uint64_t TailDigest(const std::string& path)
{
    std::uint64_t digest = 1469598103934665603ULL;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return 0;
    std::fseek(file, static_cast<long>(kSector), SEEK_SET);
    std::vector<unsigned char> block(1 << 20);
    for (std::size_t got; (got = std::fread(block.data(), 1, block.size(), file)) > 0;)
        for (std::size_t i = 0; i < got; ++i)
            digest = (digest ^ block[i]) * 1099511628211ULL;
    std::fclose(file);
    return digest;
}

// One save by the serving child, killed `killAfter` after the saver has
// loaded the record unless that is negative; answers how the saver ended
// and, through took, how long the save took from the load on.
int ServedSave(Child& server, const std::string& note1, std::chrono::microseconds killAfter,
               Clock::duration* took = nullptr)
{
    const std::string line = note1 + "\n";
    if (write(server.input, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        return -1;
    const std::string loaded = ReadLine(server.output, 10000);
    if (loaded.rfind("loaded ", 0) != 0)
        return -1;
    const Clock::time_point start = Clock::now();
    if (killAfter.count() >= 0) {
        std::this_thread::sleep_for(killAfter);
        kill(static_cast<pid_t>(std::stol(loaded.substr(7))), SIGKILL);
    }
    for (std::string said = ReadLine(server.output, 10000);; said = ReadLine(server.output, 10000)) {
        if (said == "saved" && took != nullptr)
            *took = Clock::now() - start;
        if (said.rfind("ended ", 0) == 0)
            return std::stoi(said.substr(6));
        if (said.empty())
            return -1;
    }
}

// runs saves of the record folder/name, each killed at a random moment
// after its process has loaded the record. After each: the old record or
// the new one, loadable, and nothing else in the folder.
void KillLoop(const std::string& folder, const std::string& name, int runs, std::mt19937& random,
              const std::string& program, KillFigures* figures)
{
    const std::string path = folder + "/" + name;
    const std::uint64_t tail = TailDigest(path);
    const auto size = fs::file_size(path);
    std::vector<unsigned char> current = FirstSector(path);
    Child server = Start({program, "--serve", folder, name, "note two", "post"}, true);
    ASSERT_GT(server.pid, 0);

    // How long a save takes from the load on, left to finish.
    std::vector<Clock::duration> took(5);
    for (std::size_t i = 0; i < took.size(); ++i) {
        const std::string note = "calibration " + std::to_string(i);
        ASSERT_EQ(ServedSave(server, note, std::chrono::microseconds(-1), &took[i]), 0);
        current = Renewed(current, name, note);
        ASSERT_EQ(FirstSector(path), current);
    }
    std::sort(took.begin(), took.end());
    const auto median = std::chrono::duration_cast<std::chrono::microseconds>(took[took.size() / 2]);
    // Spread evenly over orders of magnitude: the write itself comes within
    // microseconds of the load, the flush after it takes milliseconds.
    std::uniform_real_distribution<double> exponent(0.0, std::log(std::max<double>(2.0 * median.count(), 2.0)));
    const auto delay = [&exponent](std::mt19937& r) {
        return std::chrono::microseconds(static_cast<long>(std::exp(exponent(r))) - 1);
    };

    for (int run = 0; run < runs; ++run) {
        char note[32];
        std::snprintf(note, sizeof note, "killed save %03d", run);
        const std::vector<unsigned char> renewed = Renewed(current, name, note);
        const int status = ServedSave(server, note, delay(random));
        ASSERT_TRUE(status == 0 || status == 128 + SIGKILL) << "run " << run << " ended with " << status;

        const std::vector<unsigned char> now = FirstSector(path);
        if (now == current) {
            ++figures->old;
        } else {
            ASSERT_EQ(now, renewed) << "run " << run << ": neither the old record nor the new one";
            ++figures->renewed;
            current = renewed;
        }
        ++figures->runs;
        ASSERT_EQ(fs::file_size(path), size) << "run " << run;
        ASSERT_EQ(Entries(folder), std::set<std::string>{name}) << "run " << run;
        ASSERT_TRUE(Loads(folder, name)) << "run " << run;
    }
    EXPECT_EQ(Finish(server), 0);
    EXPECT_EQ(TailDigest(path), tail);
    figures->medianSave = median;
}

TEST_F(NotesSaveChild, KilledAtAnyMomentLeavesTheOldRecordOrTheNewOne)
{
    struct Case {
        const char* what;
        sistest::RecordSpec spec;
        std::string name;
    };
    // One hour: about 44 MB. Silent rows, which the writer makes fastest.
    sistest::RecordSpec longTerm = sistest::MakeKBfLongRecord(3600);
    for (sistest::ChannelSpec& channel : longTerm.channels)
        channel.signal = sistest::Silence();
    longTerm.kbfCurves.assign(3, sistest::Silence());
    const Case cases[] = {
        {"long-term record", longTerm, "00000LT1.sis"},
        {"event record", sistest::MakeEventRecord(3, 1024, 4), "0000EV01.sis"},
    };
    std::mt19937 random(20261213);
    for (const Case& c : cases) {
        const std::string folder = m_scratch.Path() + "/" + c.name.substr(0, 8);
        ASSERT_TRUE(fs::create_directory(folder));
        ASSERT_TRUE(sistest::StreamRecord(c.spec, folder + "/" + c.name));
        KillFigures figures;
        KillLoop(folder, c.name, 200, random, s_program, &figures);
        std::printf("kill loop, %s of %ju bytes: %d runs, %d old, %d new, %zu other files; a save takes %ld us\n",
                    c.what, static_cast<std::uintmax_t>(fs::file_size(folder + "/" + c.name)), figures.runs,
                    figures.old, figures.renewed, Entries(folder).size() - 1,
                    static_cast<long>(figures.medianSave.count()));
        EXPECT_EQ(figures.runs, 200) << c.what;
    }
}

// --- Two saves at once ---------------------------------------------------------

// How one saver of a pair ended: true saved, false refused; -1 when it
// said neither.
int SaverAnswer(Child& server)
{
    int answer = -1;
    for (std::string said = ReadLine(server.output, 10000);; said = ReadLine(server.output, 10000)) {
        if (said == "saved")
            answer = 1;
        else if (said == "refused")
            answer = 0;
        else if (said.rfind("ended ", 0) == 0 || said.empty())
            return answer;
    }
}

// Two processes load the same record and save their own note 1 within the
// same milliseconds, pair after pair. Whatever the interleaving, a save
// that says "saved" leaves its note in the record unless the other save of
// the pair replaced it afterwards, and one that says "refused" leaves its
// note out.
TEST_F(NotesSaveChild, TwoSavesAtOnceEachTellTheTruth)
{
    const std::string folder = m_scratch.Path();
    const std::string name = "0000EV02.sis";
    ASSERT_TRUE(sistest::WriteRecord(sistest::MakeEventRecord(3, 1024, 2), folder + "/" + name));
    const std::string path = folder + "/" + name;
    Child first = Start({s_program, "--serve", folder, name, "note two", "post"}, true);
    Child second = Start({s_program, "--serve", folder, name, "note two", "post"}, true);
    ASSERT_GT(first.pid, 0);
    ASSERT_GT(second.pid, 0);

    constexpr int kPairs = 300;
    int bothSaved = 0;
    int untrue = 0;
    const std::vector<unsigned char> start = FirstSector(path);
    ASSERT_EQ(start.size(), kSector);
    std::string held(start.begin() + 64, start.begin() + 64 + kNoteBytes);
    for (int pair = 0; pair < kPairs; ++pair) {
        const std::string notes[2] = {"first " + std::to_string(pair), "second " + std::to_string(pair)};
        Child* servers[2] = {&first, &second};
        for (int k = 0; k < 2; ++k) {
            const std::string line = notes[k] + "\n";
            ASSERT_EQ(write(servers[k]->input, line.data(), line.size()), static_cast<ssize_t>(line.size()));
        }
        for (Child* server : servers)
            ASSERT_EQ(ReadLine(server->output, 10000).rfind("loaded ", 0), 0u) << "pair " << pair;
        const int answers[2] = {SaverAnswer(first), SaverAnswer(second)};
        ASSERT_NE(answers[0], -1) << "pair " << pair;
        ASSERT_NE(answers[1], -1) << "pair " << pair;

        const std::vector<unsigned char> sector = FirstSector(path);
        const std::string now(sector.begin() + 64, sector.begin() + 64 + kNoteBytes);
        bool truthful;
        if (answers[0] == 1 && answers[1] == 1)
            truthful = now == Padded(notes[0]) || now == Padded(notes[1]);
        else if (answers[0] == 1 || answers[1] == 1)
            truthful = now == Padded(notes[answers[0] == 1 ? 0 : 1]);
        else
            truthful = now == held;
        if (!truthful) {
            ++untrue;
            ADD_FAILURE() << "pair " << pair << ": answers " << answers[0] << ", " << answers[1]
                          << ", record holds \"" << now << "\"";
        }
        bothSaved += answers[0] == 1 && answers[1] == 1 ? 1 : 0;
        held = now;
        ASSERT_TRUE(Loads(folder, name)) << "pair " << pair;
    }
    EXPECT_EQ(Finish(first), 0);
    EXPECT_EQ(Finish(second), 0);
    std::printf("%d pairs of saves at once: %d both saved, %d answers untrue\n", kPairs, bothSaved, untrue);
}

// --- Run as an ordinary user --------------------------------------------------

struct Placement {
    const char* what;
    // Lays out the record below base; answers the folder the save goes
    // through and the record file itself.
    std::function<void(const std::string& base, std::string* through, std::string* record)> make;
    bool saves;
};

const char kRecordName[] = "0000002A.sis";

std::string MakeFolder(const std::string& path, mode_t mode)
{
    fs::create_directory(path);
    chmod(path.c_str(), mode);
    return path;
}

std::string MakeRecord(const std::string& folder, mode_t mode, uid_t owner)
{
    const std::string path = folder + "/" + kRecordName;
    sistest::RecordSpec spec = sistest::MakeEventRecord(3, 1024, 2);
    spec.note1 = "before";
    if (!sistest::WriteRecord(spec, path) || chown(path.c_str(), owner, owner) != 0)
        return {};
    chmod(path.c_str(), mode);
    return path;
}

const Placement kPlacements[] = {
    {"symbolic link to the record",
     [](const std::string& base, std::string* through, std::string* record) {
         *record = MakeRecord(MakeFolder(base + "/real", 0777), 0666, 0);
         *through = MakeFolder(base + "/links", 0777);
         fs::create_symlink("../real/" + std::string(kRecordName), *through + "/" + kRecordName);
     },
     true},
    {"hard-linked record",
     [](const std::string& base, std::string* through, std::string* record) {
         *through = MakeFolder(base + "/one", 0777);
         const std::string first = MakeRecord(*through, 0666, 0);
         *record = MakeFolder(base + "/two", 0777) + "/" + kRecordName;
         fs::create_hard_link(first, *record);
     },
     true},
    {"record of another owner",
     [](const std::string& base, std::string* through, std::string* record) {
         *through = MakeFolder(base + "/f", 0777);
         *record = MakeRecord(*through, 0666, 0);
     },
     true},
    {"writable record in a read-only folder",
     [](const std::string& base, std::string* through, std::string* record) {
         *through = base + "/f";
         MakeFolder(*through, 0755);
         *record = MakeRecord(*through, 0644, kNobody);
         chmod(through->c_str(), 0555);
     },
     true},
    {"write-protected record",
     [](const std::string& base, std::string* through, std::string* record) {
         *through = MakeFolder(base + "/f", 0777);
         *record = MakeRecord(*through, 0444, 0);
     },
     false},
};

TEST_F(NotesSaveChild, OrdinaryUserSavesInPlaceKeepingLinksAndOwner)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "starting a child as another user needs root";
    for (const Placement& p : kPlacements) {
        const std::string base = MakeFolder(m_scratch.Path() + "/" + std::to_string(&p - kPlacements), 0755);
        std::string through, record;
        p.make(base, &through, &record);
        ASSERT_FALSE(record.empty()) << p.what;
        struct stat before, link;
        ASSERT_EQ(stat(record.c_str(), &before), 0) << p.what;
        ASSERT_EQ(lstat((through + "/" + kRecordName).c_str(), &link), 0) << p.what;
        const auto bytes = ReadAll(record);
        const auto entries = Entries(base);

        std::vector<std::string> command = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        for (const std::string& argument : SaveCommand(through, kRecordName, "saved in place"))
            command.push_back(argument);
        Child child = Start(command);
        ReadLine(child.output, 10000);
        const std::string said = ReadLine(child.output, 10000);
        const int status = Finish(child);
        EXPECT_EQ(said, p.saves ? "saved" : "refused") << p.what;
        EXPECT_EQ(status, p.saves ? 0 : 1) << p.what;

        struct stat after, linkAfter;
        ASSERT_EQ(stat(record.c_str(), &after), 0) << p.what;
        ASSERT_EQ(lstat((through + "/" + kRecordName).c_str(), &linkAfter), 0) << p.what;
        EXPECT_EQ(after.st_ino, before.st_ino) << p.what;
        EXPECT_EQ(after.st_nlink, before.st_nlink) << p.what;
        EXPECT_EQ(after.st_uid, before.st_uid) << p.what;
        EXPECT_EQ(after.st_gid, before.st_gid) << p.what;
        EXPECT_EQ(after.st_mode, before.st_mode) << p.what;
        EXPECT_EQ(linkAfter.st_mode & S_IFMT, link.st_mode & S_IFMT) << p.what;
        EXPECT_EQ(Entries(base), entries) << p.what;

        const auto now = ReadAll(record);
        if (p.saves) {
            ASSERT_EQ(now.size(), bytes.size()) << p.what;
            EXPECT_EQ(std::string(now.begin() + 64, now.begin() + 95), Padded("saved in place")) << p.what;
            EXPECT_TRUE(Loads(fs::path(record).parent_path().string(), kRecordName)) << p.what;
            EXPECT_EQ(m_SISNote1.utf8_string(), Padded("saved in place")) << p.what;
        } else {
            EXPECT_EQ(now, bytes) << p.what;
        }
    }
}

}  // namespace
