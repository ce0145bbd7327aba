// Loads a record's header and saves three notes into it, as the notes
// dialog does, in a process of its own: a test runs it as another user, or
// kills it at random moments.
//
//   notes_save_child FOLDER NAME NOTE1 NOTE2 NOTEPOST
//     One save. Says "loaded" before it saves and "saved" or "refused"
//     after. Exit status: 0 saved, 1 refused, 2 not loaded, 3 wrong use.
//
//   notes_save_child --serve FOLDER NAME NOTE2 NOTEPOST
//     One save per line read, the line as note 1, each in a process forked
//     for it, which says "loaded PID" and then "saved" or "refused"; once
//     that process has ended, "ended STATUS" (128 plus the signal that
//     ended it). Starting a program anew for each of hundreds of saves
//     would take most of a test's time.
#include "recording/functions.h"
#include "state/globals.h"

#include <wx/filefn.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

void Say(const std::string& line)
{
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) < 0) {
    }
}

bool Load(const char* folder, const char* name)
{
    m_Dir = wxString(folder, *wxConvFileName);
    m_FileName = wxString(name, *wxConvFileName);
    return wxSetWorkingDirectory(m_Dir) && Functions().LoadSIStoMEM(false);
}

bool Save(const std::string& note1, const char* note2, const char* notePost)
{
    const bool saved = Functions().WriteSISNotes(wxString::FromUTF8(note1), wxString::FromUTF8(note2),
                                                 wxString::FromUTF8(notePost));
    Say(saved ? "saved" : "refused");
    return saved;
}

int Serve(const char* folder, const char* name, const char* note2, const char* notePost)
{
    std::string note1;
    while (std::getline(std::cin, note1)) {
        const pid_t saver = ::fork();
        if (saver == 0) {
            if (!Load(folder, name))
                ::_exit(2);
            Say("loaded " + std::to_string(::getpid()));
            ::_exit(Save(note1, note2, notePost) ? 0 : 1);
        }
        int status = 0;
        if (saver < 0 || ::waitpid(saver, &status, 0) != saver)
            return 3;
        Say("ended " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 6 && std::strcmp(argv[1], "--serve") == 0)
        return Serve(argv[2], argv[3], argv[4], argv[5]);
    if (argc != 6)
        return 3;
    if (!Load(argv[1], argv[2]))
        return 2;
    Say("loaded");
    return Save(argv[3], argv[4], argv[5]) ? 0 : 1;
}
