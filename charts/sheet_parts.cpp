/*
 * Draws the pieces that the printable sheets share, on a wxDC through a GraphsFunctions. These
 * pieces are text style, the page brush and pens, the frame, per-channel curve bands, the
 * criterion markers and the data box. Most helpers read the record and configuration globals
 * directly, and SheetText writes the shared text-style globals that later text calls use.
 * SheetStateGuard copies a fixed list of globals into heap storage when it is built and writes
 * them back when it is destroyed. Code between those two points may therefore recompute spectra or
 * change view flags, and the screen will not see the change.
 */
#include "charts/sheet_parts.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "charts/graphs_functions.h"
#include "recording/functions.h"
#include "recording/sample_span.h"
#include "state/globals.h"

#include <wx/dc.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

// Height of every row and title bar in a data box, in sheet units.
constexpr int kBoxRow = 50;

// Arrays and single values alike, byte for byte.
template <typename T>
void CopyArray(T& to, const T& from)
{
    // T is deduced from the reference, so for an array global sizeof(T) covers the whole array,
    // and one call copies either kind.
    std::memcpy(&to, &from, sizeof(T));
}

}  // namespace

void SheetText(int height, bool bold, bool italic)
{
    // A temporary GraphsFunctions is built only to reach SetTextStyle.
    GraphsFunctions().SetTextStyle(height, bold, italic);
}

void SheetText(int height, bool bold)
{
    // Only height and bold are written, so the italic setting stays as the frame or an earlier
    // call left it.
    m_TxtHeight = height;
    m_TxtBold = bold;
}

wxBrush SheetPageBrush()
{
    // On the printer the page is always white, whatever background colour is configured.
    if (m_CrtlPrinter)
        return *wxWHITE_BRUSH;
    return wxBrush(m_Conf_Colors[COLOUR_BACKGROUND], wxBRUSHSTYLE_SOLID);
}

wxPen SheetPen(ColourIndex colour, int width)
{
    return wxPen(m_Conf_Colors[colour], width, wxPENSTYLE_SOLID);
}

wxPen SheetBlackPen(int width)
{
    return wxPen(*wxBLACK, width, wxPENSTYLE_SOLID);
}

void SheetFrame(GraphsFunctions& graphs, Languages& texts, const wxString& title, wxDC& dc)
{
    // The pen is transparent, so whatever the frame fills with the page brush gets no outline
    // until a later pen is set.
    dc.SetPen(wxPen(*wxBLACK, 8, wxPENSTYLE_TRANSPARENT));
    dc.SetBrush(SheetPageBrush());
    graphs.DrawTremolinkFrame(texts.GetString(kIdProduct), title, dc);
}

int SheetChannelCount()
{
    // Values outside 1..kMaxChannels give 0; a record with 0 channels, for example, lays out no
    // channel rows.
    return m_SISNumCh >= 1 && m_SISNumCh <= kMaxChannels ? m_SISNumCh : 0;
}

void SheetShowFirst(bool* shown, int channels)
{
    // Every one of the kMaxChannels entries is written, so `shown` must hold that many; entries
    // from `channels` on are cleared.
    for (int c = 0; c < kMaxChannels; ++c)
        shown[c] = c < channels;
}

void SheetRecordScales(int* scales)
{
    // All entries are preset to 1, so any entry that GetSISScale leaves untouched still holds a
    // usable scale.
    std::fill(scales, scales + kMaxChannels, 1);
    Functions().GetSISScale(m_SISPeak, scales, m_SISNumDecimals);
}

int SheetHalfScale(int scale)
{
    // For example, 5 gives 3, 4 gives 2, and 1, 0 or a negative scale gives 1.
    return scale >= 2 ? (scale + 1) / 2 : 1;
}

void SheetCurvesInOwnBands(GraphsFunctions& graphs, float (*samples)[kMaxChannels], int left,
                           int top, int width, int height, const bool* drawn, int channels,
                           int firstRow, int endRow, int* fullScales, bool horizontal, wxDC& dc)
{
    // This guard also keeps the division below from using 0 channels.
    if (channels < 1 || channels > kMaxChannels)
        return;
    // Integer division: a height of 1000 over 3 channels gives bands of 333, with one unit left
    // blank at the far end.
    const int band = (horizontal ? height : width) / channels;
    for (int c = 0; c < channels; ++c) {
        if (!drawn[c])
            continue;
        // Only channel c is flagged, and c + 1 is passed as the channel count so that c falls
        // inside it. Channels left out before c therefore still keep their band empty.
        bool only[kMaxChannels] = {};
        only[c] = true;
        // Horizontal stacks the bands top to bottom; otherwise they sit side by side across the
        // width.
        if (horizontal)
            graphs.PrintWaveForm(samples, left, top + band * c, width, band, only, c + 1, firstRow,
                                 endRow, fullScales, true, dc);
        else
            graphs.PrintWaveForm(samples, left + band * c, top, band, height, only, c + 1,
                                 firstRow, endRow, fullScales, false, dc);
    }
}

int SheetColumnText(GraphsFunctions& graphs, const wxString& text, int left, int width, int y,
                    wxDC& dc)
{
    // The text is centred on the column middle and kept half a text gap inside each side. For
    // example, left 400 and width 200 give a centre of 500 and limits of 405 and 595.
    return graphs.CenterTextWithin(text, left + width / 2, y, left + kSheetTextGap / 2,
                                   left + width - kSheetTextGap / 2, dc);
}

wxString SheetModelName(int serialNumber, int equipmentType, bool summarySpelling)
{
    // The edition from the serial number is checked before the equipment type.
    const Edition edition = EditionOfSerial(serialNumber);
    // On this edition, type 3 names the PX4+ and every other type the PX4.
    if (edition == EDITION_PYRANDEL)
        return equipmentType == 3 ? "Pyrandel PX4+" : "Pyrandel PX4";
    // Every type up to EQUIP_LAST_OLDER_LAYOUT shares one model name.
    if (equipmentType <= EQUIP_LAST_OLDER_LAYOUT)
        return "Tremolink M1";
    if (equipmentType == 3)
        return "Tremolink M2";
    // Type 4 depends on the edition, and on the Calvenor edition the spelling depends on
    // summarySpelling.
    if (equipmentType == 4) {
        if (edition != EDITION_CALVENOR)
            return "Tremolink M3";
        return summarySpelling ? "Calvenor LQM1" : "Calvenor LMQ1";
    }
    // Any other type gets an empty name.
    return wxString();
}

wxString SheetTriggerModeText(Languages& texts)
{
    // The mode comes from the record file: only the three known modes have a text.
    if (m_SISIsKBfLong || m_SISIsMonitor || m_SISTrgMode < TRIGGER_AUTOMATIC ||
        m_SISTrgMode > TRIGGER_EXTERNAL)
        return "-";
    // The text id is kIdAutomatic plus the mode, so the ids follow the mode order.
    return texts.GetString(kIdAutomatic + m_SISTrgMode);
}

void SheetCriterionPoints(float points[kMaxChannels][3], int channels, const int* frequencies)
{
    // Every row is cleared first, so rows after the last velocity channel keep a peak of 0.
    for (int r = 0; r < kMaxChannels; ++r)
        points[r][0] = points[r][1] = points[r][2] = 0.0f;
    // The row number advances only on velocity channels. If channels 0 and 2 are velocity
    // channels, they fill rows 0 and 1.
    int row = 0;
    for (int c = 0; c < channels && c < kMaxChannels; ++c) {
        if (!IsVelocityTransducer(m_SISTransType[c]))
            continue;
        points[row][0] = m_SISPeak[c];
        // The frequency comes from the caller's array, indexed by channel, not by row.
        points[row][1] = static_cast<float>(frequencies[c]);
        points[row][2] = static_cast<float>(m_SISTransAxis[c]);
        ++row;
    }
}

void SheetAxisLegend(GraphsFunctions& graphs, Languages& texts, wxDC& dc)
{
    // A value below the ranges of a 2 x 2 chart lands on its lower-left
    // corner: the marker is centred on (x, y + 2).
    const int xs[3] = {1310, 1560, 1810};
    // One marker is drawn per axis, with xs indexed by the axis value itself.
    for (int axis = AXIS_VERTICAL; axis <= AXIS_TRANSVERSE; ++axis)
        graphs.DrawCritPoint(xs[axis], 2840, 2, 2, 2.0f, 3.0f, 2.0f, 3.0f, 1.0f, 1.0f, axis,
                             kSheetCriterionMarkerSize, false, dc);
    // The names are drawn smaller and not bold, and italic is left as it was.
    SheetText(25, false);
    for (int axis = AXIS_VERTICAL; axis <= AXIS_TRANSVERSE; ++axis)
        graphs.PutText(texts.GetString(kIdVertical + axis), xs[axis] + 20, 2830, dc);
}

void SheetDataBox(GraphsFunctions& graphs, Languages& texts, const SheetBoxPlace& box, wxDC& dc)
{
    // The whole box is framed with a 5-wide black pen and filled with the page brush.
    dc.SetPen(SheetBlackPen(5));
    dc.SetBrush(SheetPageBrush());
    graphs.Rectangle(box.left, box.top, box.right, box.bottom, dc);
    // Both title bars are filled in the frames colour over the box's fill.
    dc.SetBrush(wxBrush(m_Conf_Colors[COLOUR_FRAMES], wxBRUSHSTYLE_SOLID));
    graphs.Rectangle(box.left, box.top, box.right, box.top + kBoxRow, dc);
    graphs.Rectangle(box.left, box.peakBarTop, box.right, box.peakBarTop + kBoxRow, dc);
    dc.SetBrush(SheetPageBrush());
    dc.SetPen(SheetBlackPen(box.lineWidth));
    // One line is drawn every 50 units from under the first bar down to the bottom, so the peak
    // bar's edges are included when peakBarTop lies on that grid.
    for (int y = box.top + kBoxRow; y < box.bottom; y += kBoxRow)
        dc.DrawLine(box.left, y, box.right, y);
    // The divider runs from top + 50 to top + 150, that is, the two rows under the first bar.
    dc.DrawLine(box.dividerX, box.top + kBoxRow, box.dividerX, box.top + 3 * kBoxRow);

    // Bold, in the italics the sheet keeps.
    SheetText(30, true);
    // Both titles are centred on the box's horizontal middle and on their bar's vertical middle.
    const int middle = (box.left + box.right) / 2;
    graphs.CenterText(texts.GetString(kIdDataSummary), middle, box.top + kBoxRow / 2, dc);
    graphs.CenterText(texts.GetString(kIdPeakValues), middle, box.peakBarTop + kBoxRow / 2, dc);
}

// What a sheet may change and puts back: one list serves the keeping and
// the restoring, so neither can miss a global the other has.
#define SHEET_GUARDED_GLOBALS(X)                                                               \
    X(math1, m_Math1)                                                                          \
    X(mathTransType, m_MATHTransType)                                                          \
    X(mathNumDecimals, m_MATHNumDecimals)                                                      \
    X(mathPeak, m_MATHPeak)                                                                    \
    X(kbTi, m_KBTi)                                                                            \
    X(fftReal, m_FFT_Real)                                                                     \
    X(fftImag, m_FFT_Imag)                                                                     \
    X(fftFqSp, m_FFTFqSp)                                                                      \
    X(fftEnSp, m_FFTEnSp)                                                                      \
    X(freqFFTPk, m_SISFreqFFTPk)                                                               \
    X(freqFFT25, m_SISFreqFFT25)                                                               \
    X(freqFFT50, m_SISFreqFFT50)                                                               \
    X(freqFFT75, m_SISFreqFFT75)                                                               \
    X(isChShow, m_IsChShow)                                                                    \
    X(isWaveShow, m_IsWaveShow)                                                                \
    X(isMath1Show, m_IsMath1Show)                                                              \
    X(isMath2Show, m_IsMath2Show)                                                              \
    X(isMath1Calc, m_IsMath1Calc)                                                              \
    X(applyMathScale, m_ApplyMathScale)                                                        \
    X(ctrlCanvas, m_CtrlCanvas)                                                                \
    X(fftWindow, m_FFTWindow)                                                                  \
    X(startFFT, m_StartFFT)                                                                    \
    X(typeFilter, m_TypeFilter)                                                                \
    X(filterFrequency, m_FilterFrequency)

// Holds one member for each guarded global, typed as the global itself, so an array global is kept
// as a whole array.
struct SheetStateGuard::Kept {
#define SHEET_GUARD_MEMBER(member, global) std::remove_reference_t<decltype(global)> member;
    SHEET_GUARDED_GLOBALS(SHEET_GUARD_MEMBER)
#undef SHEET_GUARD_MEMBER
};

// Left uninitialised: every field is copied in at once.
SheetStateGuard::SheetStateGuard() : kept_(new Kept)
{
// Each listed global is copied into the kept storage when the guard is created.
#define SHEET_GUARD_KEEP(member, global) CopyArray(kept_->member, global);
    SHEET_GUARDED_GLOBALS(SHEET_GUARD_KEEP)
#undef SHEET_GUARD_KEEP
}

SheetStateGuard::~SheetStateGuard()
{
// Each global is written back when the guard leaves scope, including on an early return, undoing
// whatever the sheet changed.
#define SHEET_GUARD_RESTORE(member, global) CopyArray(global, kept_->member);
    SHEET_GUARDED_GLOBALS(SHEET_GUARD_RESTORE)
#undef SHEET_GUARD_RESTORE
}

void SheetWholeRecordSpectrum()
{
    // The FFT runs from sample 0 over every loaded sample.
    Functions().CalcFFT(0, LoadedSampleCount());
}
