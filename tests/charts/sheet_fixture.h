// What the sheet tests share: records made by the test writer and loaded in
// full, the settings the sheets read set to known values, everything put
// back afterwards, and the drawn sheet read back from a vector record or
// looked at on a page bitmap.
#pragma once

#include "catalogue/languages.h"
#include "charts/graphs_functions.h"
#include "state/globals.h"
#include "tests/charts/kit_fixture.h"
#include "tests/recording/reader_fixture.h"
#include "tests/recording/saved_globals.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <functional>
#include <string>
#include <vector>

namespace sheet_test {

using DrawSheet = std::function<void(GraphsFunctions&, wxDC&)>;

// The summary sheets of every record kind.
inline const DrawSheet kTextSummary = [](GraphsFunctions& g, wxDC& dc) { g.ShowSummaryText(dc); };
inline const DrawSheet kGraphicSummary = [](GraphsFunctions& g, wxDC& dc) { g.ShowSummaryGraphic(dc); };
inline const DrawSheet kKBfSummary = [](GraphsFunctions& g, wxDC& dc) { g.ShowSummaryKBfLong(dc); };
inline const DrawSheet kMonitorSummary = [](GraphsFunctions& g, wxDC& dc) { g.ShowSummaryMonitor(dc); };

// Serial 77 and three channels of three decimals with peaks 12.345, 6.5
// and 1.25 at zero-crossing frequencies of 25, 40 and 120 Hz.
inline void KnownPeaks(sistest::RecordSpec& spec)
{
    spec.serialNumber = 77;
    const float peaks[3] = {12.345f, 6.5f, 1.25f};
    const int frequencies[3] = {25, 40, 120};
    for (int c = 0; c < 3; ++c) {
        spec.channels[c].decimals = 3;
        spec.channels[c].peak = peaks[c];
        spec.channels[c].freqZC = frequencies[c];
    }
}

class SheetTest : public reader_test::ReaderTest {
protected:
    void SetUp() override
    {
        ReaderTest::SetUp();
        saved_.KeepAll(m_Conf_Font, m_Conf_FontScScreen, m_Conf_FontScPrinter, m_TxtHeight,
                       m_TxtBold, m_TxtItalic, m_CrtlPrinter, m_Conf_CompanyBmp, m_Conf_Company1,
                       m_Conf_Company2, m_Conf_FreqRange, m_Conf_LinFreqAxis, m_LastSerialNum,
                       m_Conf_Lang, m_Conf_DateFormat, m_Conf_Criteria, m_Conf_TypeFreq,
                       m_Conf_ShowRec, m_Conf_ShowMath, m_Conf_Show_VSum, m_PrinterActPage,
                       m_PrinterNumPages, m_CtrlCanvas, m_FFTWindow, m_StartFFT, m_Scale);
        saved_.KeepAll(m_IsChShow, m_FFTFqSp, m_FFTEnSp, m_FFT_Real, m_FFT_Imag, m_PrinterPageCanvas,
                       m_MATHTransType, m_MATHNumDecimals, m_MATHPeak);
        for (int i = 0; i < kColourCount; ++i)
            saved_.Keep(m_Conf_Colors[i]);

        UseKnownFontAndColours();
        m_CrtlPrinter = true;
        m_Conf_Company1 = "Blasting Works";
        m_Conf_Company2 = "Quarry Road 1";
        m_Conf_DateFormat = DATE_DD_MM_YY;
        m_Conf_Criteria = CRIT_UNE_22381;
        m_Conf_TypeFreq = FREQ_ZERO_CROSSING;
        m_Conf_FreqRange = FFT_RANGE_256;
        m_Conf_LinFreqAxis = true;
        m_Conf_ShowRec = m_Conf_ShowMath = true;
        m_Conf_Show_VSum = true;
        Languages().ChangeLanguage(LANG_ENGLISH);
    }

    // Every text of the sheet, in drawing order.
    static std::vector<std::string> Texts(const DrawSheet& draw)
    {
        SvgRecord svg;
        GraphsFunctions graphs;
        draw(graphs, svg.dc());
        std::vector<std::string> texts;
        for (const SvgItem& item : svg.Texts())
            texts.push_back(Unescaped(item.text));
        return texts;
    }

    // A text of the sheet with the box it was drawn in and its weight.
    struct PlacedText {
        std::string text;
        int x = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        bool bold = false;
        bool italic = false;
        double points = 0.0;
    };

    // Every text of the sheet, in drawing order, with its top-left corner:
    // the record keeps the base line, so the top is found by measuring the
    // text in the font it was drawn with.
    static std::vector<PlacedText> Placed(const DrawSheet& draw)
    {
        SvgRecord svg;
        GraphsFunctions graphs;
        draw(graphs, svg.dc());
        SvgRecord measure;
        std::vector<PlacedText> placed;
        for (const SvgItem& item : svg.Texts()) {
            PlacedText t;
            t.text = Unescaped(item.text);
            t.bold = std::stoi(item.Font("font-weight")) >= wxFONTWEIGHT_BOLD;
            t.italic = item.Font("font-style") == "italic";
            t.points = std::stod(item.Font("font-size"));
            wxFont font = m_Conf_Font;
            font.SetFractionalPointSize(t.points);
            font.SetWeight(t.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
            font.SetStyle(t.italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
            measure.dc().SetFont(font);
            wxCoord w = 0, h = 0, descent = 0;
            measure.dc().GetTextExtent(wxString::FromUTF8(t.text), &w, &h, &descent);
            t.x = static_cast<int>(item.Num("x"));
            t.top = static_cast<int>(item.Num("y")) - (h - descent);
            t.width = w;
            t.height = h;
            placed.push_back(t);
        }
        return placed;
    }

    // The first placed text that is `text`, or starts with it when `prefix`.
    static const PlacedText* Find(const std::vector<PlacedText>& texts, const std::string& text,
                                  bool prefix = false)
    {
        for (const PlacedText& t : texts)
            if (prefix ? t.text.compare(0, text.size(), text) == 0 : t.text == text)
                return &t;
        return nullptr;
    }

    static std::string Unescaped(std::string text)
    {
        const std::pair<const char*, const char*> entities[] = {
            {"&gt;", ">"}, {"&lt;", "<"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
        for (const auto& [entity, character] : entities)
            for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
                text.replace(at, std::strlen(entity), character);
        return text;
    }

    static bool Has(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    static bool HasPart(const std::vector<std::string>& texts, const std::string& part)
    {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
            return t.find(part) != std::string::npos;
        });
    }

    // The sheet on a page bitmap, one pixel per page unit.
    static wxImage Page(const DrawSheet& draw)
    {
        wxBitmap bitmap(kPageWidth, kPageHeight, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            GraphsFunctions graphs;
            draw(graphs, dc);
            dc.SelectObject(wxNullBitmap);
        }
        return bitmap.ConvertToImage();
    }

    // Pixels inside the rectangle drawn in the colour: an anti-aliased
    // line is lighter than its pen but keeps its hue, so the pixel's
    // distance from white points the way the pen's does.
    static int PixelsOf(const wxImage& page, const wxColour& colour, int left, int top, int right,
                        int bottom)
    {
        const double pen[3] = {255.0 - colour.Red(), 255.0 - colour.Green(),
                               255.0 - colour.Blue()};
        const double penLargest = std::max({pen[0], pen[1], pen[2]});
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const double d[3] = {255.0 - page.GetRed(x, y), 255.0 - page.GetGreen(x, y),
                                     255.0 - page.GetBlue(x, y)};
                const double largest = std::max({d[0], d[1], d[2]});
                if (largest < 60.0)
                    continue;
                bool same = true;
                for (int i = 0; i < 3; ++i)
                    same = same && std::abs(d[i] / largest - pen[i] / penLargest) < 0.2;
                if (same)
                    ++count;
            }
        return count;
    }

    static constexpr int kPageWidth = 2100;
    static constexpr int kPageHeight = 2970;

private:
    SavedGlobals saved_;
};

}  // namespace sheet_test
