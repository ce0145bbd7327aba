// A canvas in a real window with a recording double as its main window, the
// recording globals set to a small event record, and everything it touches
// put back afterwards.
#pragma once

#include "charts/my_canvas.h"
#include "state/globals.h"
#include "state/main_window_services.h"
#include "tests/support/main_window_double.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

// Fixture for canvas tests: saves every global it changes, builds a small event record and a live
// canvas, and restores it all after each test.
class CanvasFixture : public testing::Test {
protected:
    // With m_ShowStart 0 and m_ShowEnd 1000 over these 1000 pixels, one pixel is one millisecond,
    // which is the arithmetic most tests rely on.
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 600;
    // Rows of m_Trans and m_Math1 the tests write; cleared afterwards.
    static constexpr int kTouchedRows = 20000;

    // Keep and KeepArray must run before any global is overwritten, because they copy the values
    // current at that moment.
    void SetUp() override
    {
        Keep(m_CtrlCanvas, m_Scale, m_ShowStart, m_ShowEnd, m_PosCursor, m_PosCursorMark1,
             m_PosCursorMark2, m_LastCursor, m_CursorMark1X, m_CursorMark2X, m_SISTime,
             m_SISsps, m_SISNumCh, m_SISIsMonitor, m_SISIsKBfLong, m_SISIsKBfShort, m_SISHour,
             m_SISMin, m_SISSec, m_SISDay, m_SISMonth, m_SISYear, m_IsMath1Calc,
             m_PanelInfoLine1, m_PanelInfoLine2, m_PanelInfoLegend1, m_PanelInfoLegend2,
             m_Txt_Data1, m_Txt_Data2, m_Txt_Data3, m_Txt_Data4, m_app, canvas);
        // Arrays go through KeepArray because the init-capture in Keep would deduce a pointer for
        // an array and restore nothing.
        KeepArray(m_SISTransType);
        KeepArray(m_SISNumDecimals);
        KeepArray(m_SISOverRange);
        KeepArray(m_MATHTransType);
        KeepArray(m_MATHNumDecimals);
        KeepArray(m_IsChShow);
        KeepArray(m_Conf_Colors);

        // An event record of 10 s at 2000 samples per second, 2 geophones.
        m_SISTime = 10;
        // 10 s at 2000 samples per second gives 20000 samples, rows 0 to 19999, which is why
        // kTouchedRows is 20000.
        m_SISsps = 2000;
        m_SISNumCh = 2;
        m_SISIsMonitor = m_SISIsKBfLong = m_SISIsKBfShort = false;
        m_SISHour = 10;
        m_SISMin = 20;
        m_SISSec = 30;
        m_SISDay = 12;
        m_SISMonth = 5;
        m_SISYear = 2023;
        // Every channel gets the same transducer and two decimals, so any channel a test reads
        // prints like "1.25 mm/s".
        std::fill(std::begin(m_SISTransType), std::end(m_SISTransType), TRANS_GEOPHONE_8HZ);
        std::fill(std::begin(m_SISNumDecimals), std::end(m_SISNumDecimals), 2);
        std::fill(std::begin(m_SISOverRange), std::end(m_SISOverRange), false);
        std::fill(std::begin(m_MATHTransType), std::end(m_MATHTransType), TRANS_GEOPHONE_8HZ);
        std::fill(std::begin(m_MATHNumDecimals), std::end(m_MATHNumDecimals), 2);
        std::fill(std::begin(m_IsChShow), std::end(m_IsChShow), true);
        m_IsMath1Calc = false;
        // Marks are looked for in COLOUR_LINE2 and the cursor in black, so both must differ from
        // this background.
        m_Conf_Colors[COLOUR_BACKGROUND] = wxColour(255, 240, 200);
        m_Conf_Colors[COLOUR_FRAMES] = *wxBLACK;
        m_Conf_Colors[COLOUR_LINE1] = wxColour(0, 128, 0);
        m_Conf_Colors[COLOUR_LINE2] = wxColour(255, 0, 0);
        m_Conf_Colors[COLOUR_LINE3] = wxColour(0, 0, 255);
        m_Conf_Colors[COLOUR_LINE4] = wxColour(128, 0, 128);
        // One "-" per channel is the empty read-out that the tests expect for a line the canvas
        // does not fill.
        m_PanelInfoLine1.assign(kMaxChannels, "-");
        m_PanelInfoLine2.assign(kMaxChannels, "-");

        m_CtrlCanvas = VIEW_EVENT_TIME;
        m_Scale = 1.0f;
        m_ShowStart = 0;
        m_ShowEnd = 1000;
        // -1 stands for "not placed"; the mouse and zoom tests compare against it.
        m_PosCursor = m_PosCursorMark1 = m_PosCursorMark2 = m_LastCursor = -1.0f;
        m_CursorMark1X = m_CursorMark2X = 0;

        // With m_app on the double, everything the canvas asks of the main window lands in
        // main_.calls and main_.status.
        m_app = &main_;
        // The frame is larger than the 1000 x 600 canvas so the whole client area is on screen for
        // GrabClient.
        frame_ = new wxFrame(nullptr, wxID_ANY, "canvas", wxPoint(0, 0), wxSize(1300, 900));
        // The panel takes the frame's client area, so the canvas keeps its own size.
        panel_ = new wxPanel(frame_);
        view_ = NewCanvas(kWidth, kHeight);
        // The global canvas is what the zoom handlers act on, whichever canvas they are called on.
        canvas = view_;
        frame_->Show();
        // The first paints are delivered here, so tests that clear main_.calls start after them.
        Pump();
    }

    void TearDown() override
    {
        // The global is cleared before the frame goes so it never names a window being destroyed.
        canvas = nullptr;
        frame_->Destroy();
        // Destroy only queues the frame; idle processing deletes it, and with it the panel and
        // every canvas made on it.
        wxTheApp->ProcessIdle();
        for (int row = 0; row < kTouchedRows; ++row) {
            std::memset(m_Trans[row], 0, sizeof m_Trans[row]);
            std::memset(m_Math1[row], 0, sizeof m_Math1[row]);
        }
        // Restored in reverse so a global kept twice ends with its earliest saved value.
        for (auto it = restore_.rbegin(); it != restore_.rend(); ++it)
            (*it)();
    }

    // New canvases go on the shared panel so TearDown frees them with the frame.
    MyCanvas* NewCanvas(int width, int height)
    {
        auto* made = new MyCanvas(panel_, wxPoint(0, 0), wxSize(width, height));
        // The constructor size is the outer size; this makes the drawing area itself width x
        // height, which the pixel-to-time arithmetic needs.
        made->SetClientSize(width, height);
        return made;
    }

    // Lets the toolkit deliver paints and the like.
    static void Pump(int rounds = 10)
    {
        for (int i = 0; i < rounds; ++i) {
            // wxYield delivers pending events such as paints; the sleep gives the window system
            // time to produce more.
            wxYield();
            wxMilliSleep(10);
        }
    }

    void SendMouse(wxEventType type, int x, bool leftHeld = false)
    {
        // The event goes straight to the canvas's handlers with no real pointer; y is always
        // mid-height.
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = kHeight / 2;
        // leftHeld lets a motion stand for a drag with the left button down.
        event.m_leftDown = leftHeld || type == wxEVT_LEFT_DOWN;
        event.m_rightDown = type == wxEVT_RIGHT_DOWN;
        event.SetEventObject(view_);
        view_->ProcessWindowEvent(event);
    }

    // What the window shows of the canvas's client area. (A screen context
    // here can hand back an earlier frame; the window's own context cannot.)
    wxImage GrabClient()
    {
        // Pending paints are delivered first so the copy shows the latest frame.
        Pump(3);
        const wxSize size = view_->GetClientSize();
        wxBitmap shot(size.GetWidth(), size.GetHeight(), 24);
        {
            // The DCs live in this block so the bitmap is released from the memory DC before it is
            // converted.
            wxClientDC window(view_);
            wxMemoryDC memory(shot);
            memory.Blit(0, 0, size.GetWidth(), size.GetHeight(), &window, 0, 0);
        }
        return shot.ConvertToImage();
    }

    // Share of the rows of column x that show the colour.
    static double ColumnShare(const wxImage& image, int x, const wxColour& colour)
    {
        // Only exact RGB matches count, so antialiased or blended pixels do not.
        int hits = 0;
        for (int y = 0; y < image.GetHeight(); ++y) {
            hits += image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
                            image.GetBlue(x, y) == colour.Blue()
                        ? 1
                        : 0;
        }
        return static_cast<double>(hits) / image.GetHeight();
    }

    // The recording main window that m_app points at during each test.
    MainWindowDouble main_;
    wxFrame* frame_ = nullptr;
    wxPanel* panel_ = nullptr;
    MyCanvas* view_ = nullptr;

private:
    // Each lambda refers to the global and holds a copy taken now; running it writes the copy
    // back.
    template <typename... T>
    void Keep(T&... globals)
    {
        (restore_.push_back([&globals, copy = globals] { globals = copy; }), ...);
    }

    template <typename T, size_t N>
    void KeepArray(T (&global)[N])
    {
        auto copy = std::make_shared<std::vector<T>>(std::begin(global), std::end(global));
        restore_.push_back([&global, copy] { std::copy(copy->begin(), copy->end(), global); });
    }

    // Restore actions in the order the globals were saved.
    std::vector<std::function<void()>> restore_;
};
