/*
 * Connects each wire to the one sink and keeps a copy, so the destructor disconnects exactly that
 * list.
 */
#include "dialogs/event_connections.h"

EventConnections::~EventConnections()
{
    for (const EventWire& wire : m_wires) {
        // Disconnect has to match id, type, handler and sink; a wire that is no longer connected
        // returns false and asserts in debug builds.
        const bool found = wire.source->Disconnect(wire.id, wire.type, wire.handler, nullptr, m_sink);
        wxASSERT_MSG(found, wxT("event connection missing at destruction"));
        wxUnusedVar(found);
    }
}

void EventConnections::Connect(std::initializer_list<EventWire> wires)
{
    for (const EventWire& wire : wires) {
        wire.source->Connect(wire.id, wire.type, wire.handler, nullptr, m_sink);
        m_wires.push_back(wire);
    }
}
