// The settings store as the program uses it: the keys read at start-up into
// the shared settings globals and written back at exit, and the rules that
// turn stored texts and numbers into working values.
#pragma once

#include "state/types.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class wxConfigBase;
class wxFont;

// Vendor and application names; together they place the store.
extern const char* const kSettingsVendorName;
extern const char* const kSettingsAppName;
// The stored language code, read before the rest of the settings.
extern const char* const kLanguageKey;

// The interface language for a system language, by its base language: a
// regional variant ("pt_BR", "fr_CA", "de_AT") counts as its language. Dutch
// gets German; anything without a catalogue of its own gets English.
LanguageCode LanguageForLocaleName(const wxString& localeName);
// The same for one of the toolkit's wxLanguage values.
LanguageCode LanguageForSystemLanguage(int wxLanguageId);

// Reads "/Config_General/Language" into m_Conf_Lang: 99 (or absent) follows
// systemLanguage (a wxLanguage value), a code without a catalogue becomes
// English. Then fills the catalogue. True when a stored code was replaced.
bool ReadLanguageSetting(wxConfigBase& store, int systemLanguage);

// Every other key, in the store's order: general, printer, folder, font,
// colours, criteria, last serial number and instrument address. Loads the
// company logo and the report font on the way.
void ReadSettings(wxConfigBase& store);

// Replaces values that came from the store but that no part of the program
// can use (codes outside their tables, scales and offsets outside what the
// configuration dialog offers, address octets outside 0-255, an empty record
// folder) with their defaults. Returns the keys replaced.
wxArrayString RepairStoredSettings();

// Writes every key that ReadLanguageSetting and ReadSettings read.
void WriteSettings(wxConfigBase& store);

// m_Conf_CompanyBmp from m_Conf_PathToLogo, at most 150 x 120 pixels of its
// top left corner; the blank picture when it cannot be loaded.
void LoadCompanyLogo();

// m_Conf_Font from the family name of the font family table and a native
// font description; either may be empty or unknown.
void ReadReportFont(const wxString& familyName, const wxString& nativeDescription);
// The family table's name for the family of font ("wxDEFAULT" when the
// table has none).
wxString FontFamilyName(const wxFont& font);
