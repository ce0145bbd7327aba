// The event time view of a full record (7 x 65536 rows) on a 1500 x 900
// canvas in a real window: a cursor move (the mouse handler repaints two
// strips) beside a repaint of the whole view, and the plain drawing of the
// view into a bitmap. Run under xvfb-run.
#include "charts/graphs_functions.h"
#include "charts/my_canvas.h"
#include "state/globals.h"
#include "tests/benchmarks/blast_record.h"
#include "tests/benchmarks/toolkit_start.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/utils.h>

namespace {

constexpr int kWidth = 1500;
constexpr int kHeight = 900;

void LoadRecord()
{
    FillBlastRecord();
    m_SISNumCh = kMaxChannels;
    m_SISsps = 8192;
    m_SISTime = 8;
    for (int c = 0; c < kMaxChannels; ++c) {
        m_SISTransType[c] = TRANS_GEOPHONE_8HZ;
        m_SISNumDecimals[c] = 2;
        m_SISPeak[c] = 8.0f;
        m_IsChShow[c] = true;
        m_PanelInfoLine1.Add("-");
        m_PanelInfoLine2.Add("-");
    }
    m_Conf_Colors[COLOUR_BACKGROUND] = wxColour(255, 255, 180);
    m_Conf_Colors[COLOUR_LINE1] = wxColour(0, 0, 255);
    m_Conf_Colors[COLOUR_LINE2] = wxColour(255, 0, 0);
    m_Conf_Font = wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    m_IsWaveShow = true;
    m_CtrlCanvas = VIEW_EVENT_TIME;
    m_Scale = 1.0f;
    m_ShowStart = 0;
    m_ShowEnd = 8000;
    m_PosCursor = m_PosCursorMark1 = m_PosCursorMark2 = m_LastCursor = -1.0f;
}

void Settle()
{
    for (int i = 0; i < 20; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}

struct Window {
    Window()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "time view", wxPoint(0, 0),
                            wxSize(kWidth + 40, kHeight + 80));
        view = new MyCanvas(frame, wxPoint(0, 0), wxSize(kWidth, kHeight));
        view->SetClientSize(kWidth, kHeight);
        canvas = view;
        frame->Show();
        Settle();
    }
    ~Window()
    {
        canvas = nullptr;
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    void Move(int x)
    {
        wxMouseEvent event(wxEVT_MOTION);
        event.m_x = x;
        event.m_y = kHeight / 2;
        event.SetEventObject(view);
        view->ProcessWindowEvent(event);
    }
    wxFrame* frame;
    MyCanvas* view;
};

// What the user waits for when moving the mouse: the handler repaints the
// strips of the old and the new line at once.
void BM_CursorMove(benchmark::State& state)
{
    Window window;
    window.view->Refresh();
    window.view->Update();
    int x = 100;
    for (auto _ : state) {
        window.Move(x);
        x = x >= kWidth - 100 ? 100 : x + 7;
    }
}
BENCHMARK(BM_CursorMove)->Unit(benchmark::kMillisecond);

// The same window repainted whole: what every move cost before the picture
// was kept, and what a change of window, zoom or curves costs now.
void BM_FullRepaint(benchmark::State& state)
{
    Window window;
    for (auto _ : state) {
        window.view->Refresh();
        window.view->Update();
    }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

// The view alone drawn into a bitmap of the canvas's size.
void BM_TimeViewIntoBitmap(benchmark::State& state)
{
    canvas = nullptr;
    wxBitmap bitmap(kWidth, kHeight, 24);
    wxMemoryDC dc(bitmap);
    GraphsFunctions graphs;
    for (auto _ : state)
        graphs.ShowAnalisys(dc);
    dc.SelectObject(wxNullBitmap);
}
BENCHMARK(BM_TimeViewIntoBitmap)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!StartToolkitForBenchmarks(&argc, argv))
        return 1;
    LoadRecord();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
