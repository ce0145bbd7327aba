// The notes rewrite: the one place that writes a record file. The notes and
// the check value are changed where they lie, in one write within the first
// sector, and only in the record that was loaded: the record keeps its
// inode, links, owner and permissions, and a save killed at any moment
// leaves either the old record or the new one.
#include "recording/functions.h"

#include "recording/check_value.h"
#include "recording/loaded_record.h"
#include "recording/record_in_place.h"
#include "recording/record_io.h"
#include "recording/record_layout.h"
#include "state/globals.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include <cstring>
#include <string>

namespace {

namespace layout = record_layout;

struct NoteField {
    std::size_t offset;
    std::size_t bytes;   // what the note fills
    std::size_t owned;   // the field as the reader knows it; others may change it
};

struct NotesLayout {
    bool current;
    NoteField fields[3];
    std::size_t checkFirst, checkEnd;
    std::size_t headerNeeded;
};

// Current layout: 31 bytes of each 32-byte field. Their last bytes (95,
// 127, 159) are left as they are: the write carries their old values.
// Older layout: notes 1 and 2 of 15 bytes and the post-event note of 31.
const NotesLayout kCurrentNotes = {
    true,
    {{layout::current::kNote1, 31, layout::current::kNoteSize},
     {layout::current::kNote2, 31, layout::current::kNoteSize},
     {layout::current::kNotePost, 31, layout::current::kNoteSize}},
    check_value::kCurrentFieldOffset,
    check_value::kCurrentFieldOffset + check_value::kFieldLength + 1,   // and its zero byte
    check_value::kCurrentHeaderBytes,
};
const NotesLayout kOlderNotes = {
    false,
    {{layout::older::kNote1, 15, 15}, {layout::older::kNote2, 15, 15}, {layout::older::kNotePost, 31, 31}},
    check_value::kOlderFieldOffset,
    check_value::kOlderFieldOffset + check_value::kFieldLength,
    check_value::kOlderHeaderBytes,
};

bool OwnedByNotes(const NotesLayout& notes, std::size_t at)
{
    for (const NoteField& field : notes.fields)
        if (at >= field.offset && at < field.offset + field.owned)
            return true;
    return at >= notes.checkFirst && at < notes.checkEnd;
}

// Every byte the notes and the check value do not own is as the load read it.
bool StillTheLoadedRecord(const NotesLayout& notes, const unsigned char* header, const LoadedRecord& loaded)
{
    for (std::size_t i = 0; i < loaded.count; ++i)
        if (header[i] != loaded.bytes[i] && !OwnedByNotes(notes, i))
            return false;
    return true;
}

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

}  // namespace

bool Functions::WriteSISNotes(const wxString& note1, const wxString& note2,
                              const wxString& notePost)
{
    // The toolkit's own reports of a failure would come on top of the
    // caller's message.
    wxLogNull quiet;
    const LoadedRecord& loaded = LastLoadedRecord();
    if (!NameIsBare(m_FileName) || !loaded.known || loaded.name != m_FileName)
        return false;
    // The reader opens the name in the record folder as its current
    // directory: so does the rewrite, through the same spelling.
    if (!wxSetWorkingDirectory(m_Dir))
        return false;
    RecordInPlace record;
    if (!record.Open(m_FileName) || record.Size() != loaded.size)
        return false;
    unsigned char header[LoadedRecord::kBytes] = {};
    if (ReadUpToAt(record.Descriptor(), 0, header, sizeof header) != loaded.count ||
        loaded.count <= layout::kTypeByte)
        return false;
    const int type = layout::Int8At(header, layout::kTypeByte);
    if (type == EQUIP_NOT_A_RECORD)
        return false;
    const NotesLayout& notes = type > EQUIP_LAST_OLDER_LAYOUT ? kCurrentNotes : kOlderNotes;
    if (loaded.count < notes.headerNeeded || loaded.count < notes.checkEnd ||
        !StillTheLoadedRecord(notes, header, loaded))
        return false;
    // Notes changed meanwhile by another hand must still have kept the
    // record genuine: a record the reader would refuse is not rewritten.
    const bool genuine = notes.current ? check_value::CurrentLayoutMatches(header, loaded.count, m_FileName)
                                       : check_value::OlderLayoutMatches(header, loaded.count, m_FileName);
    if (!genuine)
        return false;

    unsigned char renewed[LoadedRecord::kBytes];
    std::memcpy(renewed, header, sizeof renewed);
    const wxString* const typed[3] = {&note1, &note2, &notePost};
    wxString sized[3];
    for (int i = 0; i < 3; ++i) {
        const NoteField& field = notes.fields[i];
        std::string encoded;
        sized[i] = SizeNote(*typed[i], field.bytes, encoded);
        std::memcpy(renewed + field.offset, encoded.data(), field.bytes);
    }
    const std::int32_t sum = notes.current ? check_value::CurrentLayoutSum(renewed, m_FileName)
                                           : check_value::OlderLayoutSum(renewed, m_FileName);
    const std::string field = check_value::FormatField(sum).utf8_string();
    if (field.size() != check_value::kFieldLength)
        return false;
    std::memcpy(renewed + notes.checkFirst, field.data(), check_value::kFieldLength);
    if (notes.current)
        renewed[notes.checkFirst + check_value::kFieldLength] = 0;

    // From the first note byte through the check value: the bytes between
    // that belong to neither go back as they are.
    const std::size_t first = notes.fields[0].offset;
    const std::size_t length = notes.checkEnd - first;
    if (!record.Replace(first, renewed + first, header + first, length))
        return false;
    m_SISNote1 = sized[0];
    m_SISNote2 = sized[1];
    m_SISNotePost = sized[2];
    return true;
}
