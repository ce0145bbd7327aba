// What the drawing-kit tests share: the globals the kit reads set to known
// values (and put back), and a vector context whose drawing is read back.
#pragma once

#include "catalogue/languages.h"
#include "charts/graphs_functions.h"
#include "state/globals.h"
#include "tests/recording/saved_globals.h"

#include <gtest/gtest.h>
#include <wx/dcsvg.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/image.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// One drawn element of an SVG record: its kind (path, rect, ellipse, text,
// image), its attributes, and the style of the group (pen and brush) it
// was drawn in.
struct SvgItem {
    std::string kind;
    std::map<std::string, std::string> attr;
    std::string groupStyle;
    std::string text;

    double Num(const std::string& name) const { return std::stod(attr.at(name)); }
    // A value of the pen and brush ("stroke", "stroke-width", "fill").
    std::string Pen(const std::string& key) const { return StyleValue(groupStyle, key); }
    // A value of a text's own style ("font-size", "font-weight").
    std::string Font(const std::string& key) const { return StyleValue(attr.at("style"), key); }

    static std::string StyleValue(const std::string& style, const std::string& key)
    {
        const std::regex pattern("(^|[ ;])" + key + ":([^;]*)");
        std::smatch match;
        if (!std::regex_search(style, match, pattern))
            return std::string();
        std::string value = match[2];
        while (!value.empty() && value.front() == ' ')
            value.erase(value.begin());
        return value;
    }
};

// A straight segment drawn by DrawLine.
struct SvgLine {
    int x1, y1, x2, y2;
    int width;
    std::string colour;
    bool operator==(const SvgLine& o) const
    {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2;
    }
};

inline std::ostream& operator<<(std::ostream& out, const SvgLine& l)
{
    return out << "(" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ") w" << l.width
               << " " << l.colour;
}

// Draws into an SVG file in the test's own folder and reads it back.
class SvgRecord {
public:
    SvgRecord(int width = 2100, int height = 2970)
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        path_ = wxFileName::CreateTempFileName("kit") ;
        wxRemoveFile(path_);
        path_ += ".svg";
        dc_ = std::make_unique<wxSVGFileDC>(path_, width, height);
    }
    ~SvgRecord() { Cleanup(); }

    wxDC& dc() { return *dc_; }

    // Ends the drawing and parses what was written.
    const std::vector<SvgItem>& Items()
    {
        if (dc_) {
            dc_.reset();
            Parse();
        }
        return items_;
    }

    std::vector<SvgItem> OfKind(const std::string& kind)
    {
        std::vector<SvgItem> found;
        for (const SvgItem& item : Items())
            if (item.kind == kind)
                found.push_back(item);
        return found;
    }

    std::vector<SvgLine> Lines()
    {
        std::vector<SvgLine> lines;
        for (const SvgItem& item : OfKind("path")) {
            if (item.Pen("stroke-opacity") == "0.0")
                continue;
            // A polyline ("M x y L x y L x y ...") reads as its segments.
            std::istringstream d(item.attr.at("d"));
            char m = 0;
            char l = 0;
            SvgLine line{};
            line.width = std::stoi(item.Pen("stroke-width"));
            line.colour = item.Pen("stroke");
            d >> m >> line.x2 >> line.y2;
            while (d >> l >> line.x1 >> line.y1 && l == 'L') {
                std::swap(line.x1, line.x2);
                std::swap(line.y1, line.y2);
                lines.push_back(line);
            }
        }
        return lines;
    }

    std::vector<SvgItem> Texts() { return OfKind("text"); }

private:
    void Parse()
    {
        std::ifstream in(path_.utf8_string());
        std::string line;
        std::string group;
        while (std::getline(in, line)) {
            const std::size_t open = line.find('<');
            if (open == std::string::npos)
                continue;
            const std::string rest = line.substr(open + 1);
            const std::string kind = rest.substr(0, rest.find_first_of(" >"));
            std::map<std::string, std::string> attrs;
            const std::string head = rest.substr(0, rest.find('>'));
            ReadAttributes(head, attrs);
            if (kind == "g") {
                group = attrs["style"];
                continue;
            }
            if (kind != "path" && kind != "rect" && kind != "ellipse" && kind != "text" &&
                kind != "image")
                continue;
            SvgItem item{kind, attrs, group, std::string()};
            if (kind == "text") {
                const std::size_t start = line.find('>', open) + 1;
                item.text = line.substr(start, line.rfind("</text>") - start);
            }
            items_.push_back(item);
            if (kind == "image")
                images_.push_back(attrs["xlink:href"]);
        }
    }

    // name="value" pairs, read by hand: a polyline of thousands of points
    // is too long an attribute for a regular expression's recursion.
    static void ReadAttributes(const std::string& head, std::map<std::string, std::string>& attrs)
    {
        std::size_t at = 0;
        while ((at = head.find("=\"", at)) != std::string::npos) {
            std::size_t nameStart = at;
            while (nameStart > 0 && head[nameStart - 1] != ' ')
                --nameStart;
            const std::size_t valueStart = at + 2;
            const std::size_t valueEnd = head.find('"', valueStart);
            if (valueEnd == std::string::npos)
                break;
            attrs[head.substr(nameStart, at - nameStart)] =
                head.substr(valueStart, valueEnd - valueStart);
            at = valueEnd + 1;
        }
    }

    void Cleanup()
    {
        dc_.reset();
        const wxFileName svg(path_);
        for (const std::string& image : images_)
            wxRemoveFile(svg.GetPath() + wxFILE_SEP_PATH + wxString::FromUTF8(image));
        wxRemoveFile(path_);
    }

    wxString path_;
    std::unique_ptr<wxSVGFileDC> dc_;
    std::vector<SvgItem> items_;
    std::vector<std::string> images_;
};

// The report font at 100 % on screen and paper, and six colours that tell
// apart on a page.
inline void UseKnownFontAndColours()
{
    m_Conf_Font = wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
    m_Conf_FontScScreen = 100;
    m_Conf_FontScPrinter = 100;
    m_Conf_Colors[COLOUR_BACKGROUND] = wxColour(255, 240, 200);
    m_Conf_Colors[COLOUR_FRAMES] = wxColour(10, 20, 30);
    m_Conf_Colors[COLOUR_LINE1] = wxColour(0, 128, 0);
    m_Conf_Colors[COLOUR_LINE2] = wxColour(255, 0, 0);
    m_Conf_Colors[COLOUR_LINE3] = wxColour(0, 0, 255);
    m_Conf_Colors[COLOUR_LINE4] = wxColour(128, 0, 128);
}

// Sets what the kit reads to known values and puts it all back afterwards.
class KitTest : public testing::Test {
protected:
    void SetUp() override
    {
        saved_.KeepAll(m_Conf_Font, m_Conf_FontScScreen, m_Conf_FontScPrinter, m_TxtHeight,
                       m_TxtBold, m_TxtItalic, m_CrtlPrinter, m_SISNumCh, m_SISSerialNum,
                       m_Conf_CompanyBmp, m_Conf_Company1, m_Conf_Company2, m_Conf_FreqRange,
                       m_Conf_LinFreqAxis, m_LastSerialNum, m_Conf_Lang);
        saved_.KeepAll(m_IsChShow, m_SISTransAxis, m_SISTransType, m_SISOverRange, m_FFTFqSp,
                       m_FFTEnSp);
        for (int i = 0; i < kColourCount; ++i)
            saved_.Keep(m_Conf_Colors[i]);
        for (int i = 0; i < kLogoCount; ++i)
            saved_.KeepAll(m_Logo[i], m_LogoP[i]);

        UseKnownFontAndColours();
        m_TxtHeight = 30;
        m_TxtBold = false;
        m_TxtItalic = false;
        m_CrtlPrinter = false;
        m_SISNumCh = 3;
        for (int c = 0; c < kMaxChannels; ++c) {
            m_IsChShow[c] = true;
            m_SISTransAxis[c] = c % 3;
            m_SISTransType[c] = TRANS_GEOPHONE_8HZ;
            m_SISOverRange[c] = false;
        }
        Languages().ChangeLanguage(LANG_ENGLISH);
    }

    // The colour as the SVG record writes it.
    static std::string Hex(const wxColour& c)
    {
        return c.GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
    }

    GraphsFunctions kit;

private:
    SavedGlobals saved_;
};
