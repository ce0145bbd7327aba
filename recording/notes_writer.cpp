// The notes rewrite: the one place that writes a record file. The new
// record goes to a temporary file beside it, which replaces the record only
// once it is whole and carries a check value the reader accepts.
#include "recording/functions.h"

#include "recording/check_value.h"
#include "recording/record_io.h"
#include "recording/record_layout.h"
#include "recording/state/globals.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace {

namespace layout = record_layout;
namespace fs = std::filesystem;

// Bytes of the header kept in memory: every field a note or a check covers.
constexpr std::size_t kHeaderBytes = 512;
constexpr std::size_t kCopyBlock = 1 << 20;

struct NoteField {
    std::size_t offset;
    std::size_t bytes;        // what the note fills
    std::size_t terminator;   // the byte after it that ends the note for the reader
};

struct NotesLayout {
    bool current;
    NoteField fields[3];
    std::size_t headerNeeded;
};

// Current layout: 32-byte fields whose last byte ends the note. Older
// layout: notes 1 and 2 of 15 bytes and the post-event note of 31, each
// read up to its zero byte.
const NotesLayout kCurrentNotes = {
    true,
    {{layout::current::kNote1, 31, layout::current::kNote1 + 31},
     {layout::current::kNote2, 31, layout::current::kNote2 + 31},
     {layout::current::kNotePost, 31, layout::current::kNotePost + 31}},
    check_value::kCurrentHeaderBytes,
};
const NotesLayout kOlderNotes = {
    false,
    {{layout::older::kNote1, 15, layout::older::kNote1 + 15},
     {layout::older::kNote2, 15, layout::older::kNote2 + 15},
     {layout::older::kNotePost, 31, layout::older::kNotePost + 31}},
    check_value::kOlderHeaderBytes,
};

// The note cut to whole characters whose UTF-8 fits `bytes`, then filled
// with blanks to exactly that many bytes.
wxString SizeNote(const wxString& note, std::size_t bytes, std::string& encoded)
{
    wxString sized;
    encoded.clear();
    for (wxString::const_iterator it = note.begin(); it != note.end(); ++it) {
        const wxString character(*it);
        const wxScopedCharBuffer utf8 = character.utf8_str();
        // A lone surrogate or other code with no UTF-8 form ends the note.
        if (utf8.length() == 0 || encoded.size() + utf8.length() > bytes)
            break;
        encoded.append(utf8.data(), utf8.length());
        sized += character;
    }
    const std::size_t blanks = bytes - encoded.size();
    encoded.append(blanks, ' ');
    sized.append(blanks, ' ');
    return sized;
}

bool NameIsBare(const wxString& name)
{
    return !name.empty() && name.find('/') == wxString::npos && name != "." && name != "..";
}

fs::path PathOf(const wxString& text)
{
    return fs::u8path(text.utf8_string());
}

// Copies everything of `from` after the header into `to`.
bool CopyRest(wxFile& from, wxFileOffset offset, wxFile& to)
{
    std::vector<unsigned char> block(kCopyBlock);
    for (;;) {
        const std::size_t got = ReadUpTo(from, offset, block.data(), block.size());
        if (got == 0)
            return offset == from.Length();
        if (to.Write(block.data(), got) != got)
            return false;
        offset += static_cast<wxFileOffset>(got);
    }
}

// The temporary file holds the new record and its header passes the check.
bool Verified(const wxString& path, wxFileOffset size, const NotesLayout& notes,
              const wxString& fileName)
{
    wxFile file;
    if (!file.Open(path, wxFile::read) || file.Length() != size) {
            return false;
    }
    unsigned char header[kHeaderBytes] = {};
    const std::size_t got = ReadUpTo(file, 0, header, sizeof header);
    return notes.current ? check_value::CurrentLayoutMatches(header, got, fileName)
                         : check_value::OlderLayoutMatches(header, got, fileName);
}

}  // namespace

bool Functions::WriteSISNotes(const wxString& note1, const wxString& note2,
                              const wxString& notePost)
{
    // The toolkit's own reports of a failed open would come on top of the
    // caller's message.
    wxLogNull quiet;
    if (!NameIsBare(m_FileName))
        return false;
    const wxString path = wxFileName(m_Dir, m_FileName).GetFullPath();
    // A write-protected record stays as it is, even in a folder that would
    // let it be replaced.
    if (!wxFileName::IsFileWritable(path))
        return false;

    wxFile original;
    if (!original.Open(path, wxFile::read))
        return false;
    const wxFileOffset size = original.Length();
    unsigned char header[kHeaderBytes] = {};
    const std::size_t got = ReadUpTo(original, 0, header, sizeof header);
    if (got <= layout::kTypeByte)
        return false;
    const int type = layout::Int8At(header, layout::kTypeByte);
    if (type == EQUIP_NOT_A_RECORD)
        return false;
    const NotesLayout& notes = type > EQUIP_LAST_OLDER_LAYOUT ? kCurrentNotes : kOlderNotes;
    // Only a record the reader would still take is rewritten.
    const bool genuine = notes.current ? check_value::CurrentLayoutMatches(header, got, m_FileName)
                                       : check_value::OlderLayoutMatches(header, got, m_FileName);
    if (!genuine)
        return false;

    const wxString* const typed[3] = {&note1, &note2, &notePost};
    wxString sized[3];
    for (int i = 0; i < 3; ++i) {
        const NoteField& field = notes.fields[i];
        std::string encoded;
        sized[i] = SizeNote(*typed[i], field.bytes, encoded);
        std::memcpy(header + field.offset, encoded.data(), field.bytes);
        // Nothing of a longer earlier note may follow the new one.
        header[field.terminator] = 0;
    }

    const std::int32_t sum = notes.current ? check_value::CurrentLayoutSum(header, m_FileName)
                                           : check_value::OlderLayoutSum(header, m_FileName);
    const std::string field = check_value::FormatField(sum).utf8_string();
    if (field.size() != check_value::kFieldLength)
        return false;
    const std::size_t fieldOffset =
        notes.current ? check_value::kCurrentFieldOffset : check_value::kOlderFieldOffset;
    std::memcpy(header + fieldOffset, field.data(), check_value::kFieldLength);
    if (notes.current)
        header[fieldOffset + check_value::kFieldLength] = 0;

    const wxString temporary = wxFileName::CreateTempFileName(wxFileName(m_Dir, ".notes").GetFullPath());
    if (temporary.empty())
        return false;
    bool written = false;
    {
        wxFile out;
        if (out.Open(temporary, wxFile::write)) {
            const std::size_t headerPart = std::min<std::size_t>(got, kHeaderBytes);
            written = out.Write(header, headerPart) == headerPart &&
                      CopyRest(original, static_cast<wxFileOffset>(headerPart), out) &&
                      out.Flush() && fsync(out.fd()) == 0 && out.Close();
        }
    }
    original.Close();

    std::error_code error;
    if (written && Verified(temporary, size, notes, m_FileName)) {
        fs::permissions(PathOf(temporary), fs::status(PathOf(path), error).permissions(), error);
        if (!error)
            fs::rename(PathOf(temporary), PathOf(path), error);
        if (!error) {
            m_SISNote1 = sized[0];
            m_SISNote2 = sized[1];
            m_SISNotePost = sized[2];
            return true;
        }
    }
    fs::remove(PathOf(temporary), error);
    return false;
}
