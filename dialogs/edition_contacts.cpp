/*
 * Holds the fixed about-box texts: one contact entry per edition in a table of kLogoCount rows,
 * looked up by edition.
 */
#include "dialogs/edition_contacts.h"

const char* const kAboutVersionLabel = "V2026.12     2011-2026";
const char* const kAboutProgramName = "Dadadovid Avovo";

namespace {

// Row i belongs to the edition whose value is i; the second row fills only two of its four model
// lines.
const EditionContacts kContacts[kLogoCount] = {
    {"Kestrelvox, S.L.U.", "+34 555 010 200", "www.tremolink.example.com",
     "https://www.kestrelvox.example.com", "support@kestrelvox.example.com",
     {"     - Tremolink M1", "     - Tremolink M2", "     - Tremolink M3", "     - Calvenor LQM1"}},
    {"Pyrandel Werke GmbH", "+49 555 014 277", "www.pyrandel.example.com",
     "https://www.pyrandel.example.com", "info@pyrandel.example.com",
     {"Pyrandel PX-4", "Pyrandel PX-4 Plus", "", ""}},
    {"Calvenor Limited", "+44 555 019 031", "www.calvenor.example.com",
     "https://www.calvenor.example.com", "sales@calvenor.example.com",
     {"     - Tremolink M1", "     - Tremolink M2", "     - Tremolink M3", "     - Calvenor LQM1"}},
};

}  // namespace

// The edition's value is used directly as the index, so it must be below kLogoCount.
const EditionContacts& ContactsOf(Edition edition)
{
    return kContacts[edition];
}
