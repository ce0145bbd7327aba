// What the about box tells of each edition: company, contact details and
// the instrument models. The contact values are placeholders of our own.
#pragma once

#include "state/types.h"

struct EditionContacts {
    const char* company;
    const char* phone;
    const char* webLabel;    // host name shown on the link
    const char* webTarget;   // what the link opens
    const char* mail;
    const char* models[4];   // the four model lines
};

const EditionContacts& ContactsOf(Edition edition);

// The release's version label, the same in every language and edition.
extern const char* const kAboutVersionLabel;
// The name line, the same in every language and edition.
extern const char* const kAboutProgramName;
