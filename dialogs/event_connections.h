// The event connections a window makes as it is built, undone by their own
// destruction: a layout class that holds them as a member removes exactly
// what its constructor connected, while its controls still exist.
#pragma once

#include <wx/event.h>

#include <initializer_list>
#include <vector>

struct EventWire {
    wxEvtHandler* source;
    wxEventType type;
    wxObjectEventFunction handler;
    // A menu item or tool reaches its window with its own id: connected on
    // the window for that id alone.
    int id = wxID_ANY;
};

class EventConnections {
public:
    // The handlers run on sink.
    explicit EventConnections(wxEvtHandler* sink) : m_sink(sink) {}
    ~EventConnections();
    EventConnections(const EventConnections&) = delete;
    EventConnections& operator=(const EventConnections&) = delete;

    // Connects each source's event to its handler.
    void Connect(std::initializer_list<EventWire> wires);

private:
    wxEvtHandler* m_sink;
    std::vector<EventWire> m_wires;
};
