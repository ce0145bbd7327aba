// A layout's event connections: each event reaches its own handler while
// the connections live, none after they are destroyed, and a connection
// removed behind their back is reported rather than passed over.
#include "dialogs/event_connections.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>

#include <string>

namespace {

// Counts the calls each handler receives, so a test can tell which wire an event took.
class CountingSink : public wxEvtHandler {
public:
    void OnFirst(wxCommandEvent&) { ++first; }
    void OnSecond(wxCommandEvent&) { ++second; }
    int first = 0;
    int second = 0;
};

void Click(wxButton& button)
{
    wxCommandEvent click(wxEVT_COMMAND_BUTTON_CLICKED, button.GetId());
    click.SetEventObject(&button);
    // Sends the click through the button's own handler chain, as a real click would.
    button.ProcessWindowEvent(click);
}

// Two buttons on a frame that outlives the test's connections.
struct TwoButtons {
    TwoButtons()
        : frame(nullptr, wxID_ANY, "connections"),
          first(new wxButton(&frame, wxID_ANY, "first")),
          second(new wxButton(&frame, wxID_ANY, "second"))
    {
    }
    // The frame is declared first, so it exists before the buttons are built on it. The buttons
    // are the frame's children, which is why they are held as raw pointers.
    wxFrame frame;
    wxButton* first;
    wxButton* second;
};

}  // namespace

TEST(EventConnections, EachEventReachesItsOwnHandlerUntilTheConnectionsAreDestroyed)
{
    TwoButtons window;
    CountingSink sink;
    {
        // The connections are tied to the sink and end with this block.
        EventConnections connections(&sink);
        const wxEventType click = wxEVT_COMMAND_BUTTON_CLICKED;
        connections.Connect({
            {window.first, click, wxCommandEventHandler(CountingSink::OnFirst)},
            {window.second, click, wxCommandEventHandler(CountingSink::OnSecond)},
        });
        Click(*window.first);
        Click(*window.second);
        Click(*window.second);
        // One click on the first button and two on the second show that each event reached only
        // its own handler.
        EXPECT_EQ(sink.first, 1);
        EXPECT_EQ(sink.second, 2);
    }
    // The block has closed, so these clicks reach no handler and the counts stay at 1 and 2.
    Click(*window.first);
    Click(*window.second);
    EXPECT_EQ(sink.first, 1);
    EXPECT_EQ(sink.second, 2);
}

TEST(EventConnections, AConnectionRemovedElsewhereIsReportedAtDestruction)
{
    TwoButtons window;
    CountingSink sink;
    testing::TestPartResultArray results;
    {
        // Failures raised inside the block are collected in results rather than failing this test,
        // so the report made at destruction can be examined.
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        EventConnections connections(&sink);
        connections.Connect({{window.first, wxEVT_COMMAND_BUTTON_CLICKED,
                              wxCommandEventHandler(CountingSink::OnFirst)}});
        // Removes the wire directly from the button, using the same handler and sink that Connect
        // was given.
        window.first->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED,
                                 wxCommandEventHandler(CountingSink::OnFirst), nullptr, &sink);
    }
    // Exactly one failure is expected, raised when the connections are destroyed at the end of the
    // block.
    ASSERT_EQ(results.size(), 1);
    const std::string message = results.GetTestPartResult(0).message();
    EXPECT_NE(message.find("connection missing"), std::string::npos) << message;
}

// A menu command reaches its window by id: a wire with an id takes only
// that id's events, and goes with the connections like any other.
TEST(EventConnections, AWireWithAnIdTakesOnlyThatIdsEvents)
{
    wxFrame frame(nullptr, wxID_ANY, "commands");
    CountingSink sink;
    // Ids above wxID_HIGHEST cannot clash with the toolkit's stock ids.
    constexpr int kFirstCommand = wxID_HIGHEST + 1, kSecondCommand = wxID_HIGHEST + 2;
    const auto command = [&frame](int id) {
        wxCommandEvent event(wxEVT_COMMAND_MENU_SELECTED, id);
        event.SetEventObject(&frame);
        frame.ProcessWindowEvent(event);
    };
    {
        EventConnections connections(&sink);
        const wxEventType menu = wxEVT_COMMAND_MENU_SELECTED;
        connections.Connect({
            {&frame, menu, wxCommandEventHandler(CountingSink::OnFirst), kFirstCommand},
            {&frame, menu, wxCommandEventHandler(CountingSink::OnSecond), kSecondCommand},
        });
        command(kFirstCommand);
        command(kSecondCommand);
        command(kSecondCommand);
        // An id with no wire reaches neither handler, so the counts below still read 1 and 2.
        command(wxID_HIGHEST + 3);
        EXPECT_EQ(sink.first, 1);
        EXPECT_EQ(sink.second, 2);
    }
    command(kFirstCommand);
    command(kSecondCommand);
    EXPECT_EQ(sink.first, 1);
    EXPECT_EQ(sink.second, 2);
}
