// Record reading, formatting and signal analysis over the shared globals.
// Its only state is the record file it has open; create one per operation.
//
// Members are defined across several source files by theme:
//   record_reader.cpp, record_older_layout.cpp, kbf_window.cpp   reading
//   notes_writer.cpp                                            the notes rewrite
//   formatting.cpp, analysis_texts.cpp                          texts
//   spectrum.cpp, filters.cpp, weighting.cpp, regression.cpp     analysis
//   csv_export.cpp                                              export
#pragma once

#include <wx/file.h>
#include <wx/string.h>

class ProgressReporter;
struct RecordSnapshot;

class Functions {
public:
    // --- Reading record files ---------------------------------------------
    // Reads the record named by m_FileName (relative to the current
    // directory); header only unless full. False leaves every recording
    // global as it was.
    bool LoadSIStoMEM(bool full);
    // Window startMs..endMs of the loaded long-term KBf record.
    void LoadKBfWave(unsigned long startMs, unsigned long endMs);
    // Where LoadKBfWave reports its progress; none by default.
    static void SetProgressReporter(ProgressReporter* reporter);
    // Rewrites the three notes of record m_FileName in folder m_Dir and
    // renews its check value; the sized notes then stand in m_SISNote1,
    // m_SISNote2 and m_SISNotePost. False, record and globals untouched,
    // when the record cannot be rewritten.
    bool WriteSISNotes(const wxString& note1, const wxString& note2, const wxString& notePost);

    // --- Formatting -------------------------------------------------------
    wxString GetFormatedDate(int day, int month, int year);
    wxString GetFormatedTime(int hour, int minute, int second);
    wxString GetEndTime(int hour, int minute, int second, int day, int month, int year,
                        int seconds, bool withDate);
    wxString GetFormatValue(float value, int channel, bool fromRecord, bool withUnit);
    wxString GetUnitsName(int channel, bool fromRecord);
    int GetFrequency(int channel);
    wxString GetTransducerName(int channel, bool whole);
    wxString GetAxisName(int channel);
    void GetSISScale(float* peaks, int* scales, int* decimals);
    void SetAnalisysStrings();

    // --- Export -----------------------------------------------------------
    // Writes the loaded recording to path as CSV (csv_export.cpp); the rows
    // of a long-term KBf record are read again from m_FileName in m_Dir.
    // True only when every line was written.
    bool ExportCSV(const wxString& path);

    // --- Analysis ---------------------------------------------------------
    // In-place radix-2 transform; direction 1 forward, any other inverse.
    void FFT(int direction, int n, float* re, float* im);
    void CalcFFT(int start, int count);
    void IIRFilter();
    void Derivative(float* peaks);
    void Integrate(float* peaks);
    void RMS(float* peaks);
    // False when the record could not be weighted (nothing written).
    bool FIRFilter(float* peaks);
    // False when no law could be fitted to the table.
    bool CalcRegression();

private:
    // The current layout, from a header already read; samples and rows
    // after that from the open file of fileLength bytes.
    bool LoadCurrentLayout(const unsigned char* header, size_t size, wxFileOffset fileLength, bool full);
    // Its three record kinds, from the header's fields in s.
    bool LoadCurrentKBfLong(const unsigned char* header, wxFileOffset fileLength, bool full, RecordSnapshot& s);
    bool LoadCurrentMonitor(const unsigned char* header, wxFileOffset fileLength, RecordSnapshot& s);
    bool LoadCurrentEvent(const unsigned char* header, wxFileOffset fileLength, bool full, RecordSnapshot& s);
    // The older layout, from a header already read, the same way.
    bool TranslateSIS(const unsigned char* header, size_t size, wxFileOffset fileLength, bool full);
    // The window of a long-term KBf record of `seconds` into the sample
    // stores, from a file opened for the purpose. False, with nothing
    // written, when the file cannot hold the record.
    static bool ReadKBfWindow(const wxString& fileName, int seconds, unsigned long startMs,
                              unsigned long endMs);

    wxFile m_File;
};
