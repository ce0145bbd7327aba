// German and French texts whose exact form callers rely on.
#include "catalogue/languages.h"
#include "fixed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Language codes passed to ChangeLanguage; 1 is the fill the fixture returns to.
constexpr int kGerman = 4;
constexpr int kFrench = 5;
constexpr int kEnglish = 1;

// The fixture holds one Languages object whose fill each test changes.
class GermanFrenchTexts : public ::testing::Test {
protected:
    // Returns the shared table to the English fill, so the next test does not start from German or
    // French.
    void TearDown() override { lang.ChangeLanguage(kEnglish); }

    // Compares as UTF-8, so a failing text prints beside the expected literal in the same form.
    std::string Text(int id) { return Utf8(lang.GetString(id)); }

    Languages lang;
};

// Every text the two tables must hold word for word.
const FixedText kGermanFrenchTexts[] = {
    // Format texts.
    {kGerman, 270, "FFT berechnet zwischen %d und %d ms"},
    {kFrench, 270, "FFT Calculer entre %d et %d ms"},
    {kFrench, 327, "Données non valides dans la rangée: %d - colonne: %d - Valeur: %.f"},
    {kGerman, 330, "Korrelationskoeffizient: %.2f"},
    {kFrench, 330, "Coefficient de corrélation: %.2f"},
    // Followed directly by what the caller appends.
    {kGerman, 269, "Notiz: "},
    {kFrench, 269, "Note: "},
    {kGerman, 271, "Filtereinstellungen übernommen: "},
    {kFrench, 271, "Filtres appliqué: "},
    {kGerman, 328, "Regressionsline: "},
    {kFrench, 328, "Droite de regression: "},
    {kGerman, 329, "Sicherheitsline: "},
    {kFrench, 329, "Limite de confiance: "},
    {kGerman, 332, "Für V = "},
    {kFrench, 332, "Pour V = "},
    {kGerman, 340, "Bauwerkstyp: "},
    {kFrench, 340, "Type de structure: "},
    {kGerman, 341, "Typ "},
    {kFrench, 341, "Type "},
    {kGerman, 342, "Maximale Geschwindigkeit: "},
    {kFrench, 342, "Pic de vitesse: "},
    // Two-line messages and prompt.
    {kGerman, 151, "Warnung!, Alle ausgewählten Ereignisse\nwerden gelöscht"},
    {kFrench, 151, "Attention, tous les enregistrements\nsélectionnés seront effacés"},
    {kGerman, 185, "Änderung Dateinamen\n(ließ es leer für den ursprünglichen Namen)"},
    {kFrench, 185, "Renommage de fichiers\n(Laissez vide pour le nom original)"},
    {kGerman, 300, "Druckfehler\nÜberprüfen Sie die konfiguration"},
    {kFrench, 300, "Erreur d'impression\nVérifiez les paramètres"},
    {kGerman, 301, "Die Datei hat keine Schreibberechtigung\nBitte ändern"},
    {kFrench, 301, "Le fichier n'est pas autorisé à l'écriture\nVous devez le changer"},
    {kGerman, 305, "Diese Option kann nicht \n für die Ansicht von/KBf-Aufzeichnungen verwendet werden"},
    {kFrench, 305, "Cette option n'est pas disponible\npour les dossiers moniteur/KBf"},
    // Notes button tool tip.
    {kGerman, 208, "Zusatzinformation hinzufügen"},
    {kFrench, 208, "Note post enregistrement"},
    // Transducer names.
    {kGerman, 240, "Geophon fn = 8 Hz"},
    {kFrench, 240, "Géophone fn = 8 Hz"},
    {kGerman, 241, "Geophon fn = 4,5 Hz"},
    {kFrench, 241, "Géophone fn = 4.5 Hz"},
    {kGerman, 242, "Mikrophon"},
    {kFrench, 242, "Microphone"},
    {kGerman, 243, "Beschleunigungsmesser"},
    {kFrench, 243, "Accéléromètre"},
    {kGerman, 244, "Beschleunigungsmesser"},
    {kFrench, 244, "Accéléromètre"},
    {kGerman, 245, "Hydrophon"},
    {kFrench, 245, "Hydrophone"},
    // Names computed from codes.
    {kGerman, 22, "Vertikal"},
    {kFrench, 22, "Vertical"},
    {kGerman, 23, "Longitudinal"},
    {kFrench, 23, "Radial"},
    {kGerman, 24, "Transversal"},
    {kFrench, 24, "Transversal"},
    {kGerman, 25, "Schallpegel"},
    {kFrench, 25, "Onde aérienne"},
    {kGerman, 100, "Halbwelle"},
    {kFrench, 100, "Pseudo fréquence"},
    {kGerman, 101, "FFT Spitzenwert"},
    {kFrench, 101, "Pic FFT"},
    {kGerman, 102, "Leistungsspektrum 25%"},
    {kFrench, 102, "Energie FFT 25%"},
    {kGerman, 103, "Leistungsspektrum 50%"},
    {kFrench, 103, "Energie FFT 50%"},
    {kGerman, 104, "Leistungsspektrum 75%"},
    {kFrench, 104, "Energie FFT 75%"},
    {kGerman, 236, "Fehler"},
    {kFrench, 236, "Erreur"},
    {kGerman, 237, "OK"},
    {kFrench, 237, "OK"},
    {kGerman, 250, "Automatisch"},
    {kFrench, 250, "Automatique"},
    {kGerman, 251, "Manuell"},
    {kFrench, 251, "Manuelle"},
    {kGerman, 252, "Extern"},
    {kFrench, 252, "Externe"},
    {kGerman, 286, "Tiefpass"},
    {kFrench, 286, "Passe-bas"},
    {kGerman, 287, "Hochpass"},
    {kFrench, 287, "Passe-haut"},
    {kGerman, 288, "Bandpass"},
    {kFrench, 288, "Passe-bande"},
    // Channel word, report check boxes, panel heading.
    {kGerman, 21, "Kanal"},
    {kFrench, 21, "Voie"},
    {kFrench, 79, "Feuille résumé"},
    {kFrench, 99, "Tableau récapitulatif (texte)"},
    {kFrench, 212, "Analyse des enregistrements"},
};

// Month names in the order ids 160 to 171 hold them, January first; "Mai" appears in both lists.
const char* const kGermanMonths[12] = {"Januar",  "Februar", "März",     "April",
                                       "Mai",     "Juni",    "Juli",     "August",
                                       "September", "Oktober", "November", "Dezember"};
const char* const kFrenchMonths[12] = {"Janvier", "Février",   "Mars",    "Avril",
                                       "Mai",     "Juin",      "Juillet", "Août",
                                       "Septembre", "Octobre", "Novembre", "Décembre"};

// Each language is filled once and only the rows tagged with it are checked, so one table can hold
// the texts of both languages.
TEST_F(GermanFrenchTexts, FixedTextsReadWordForWord)
{
    // German is filled first and French second, so every French row is read after the German fill
    // has been replaced.
    for (int language : {kGerman, kFrench}) {
        lang.ChangeLanguage(language);
        for (const FixedText& row : kGermanFrenchTexts) {
            if (row.language != language)
                continue;
            // Rows hold the exact texts, with trailing blanks, line breaks and percent signs
            // included, so any change in wording or spacing fails here.
            EXPECT_EQ(Text(row.id), row.utf8) << "language " << language << " id " << row.id;
        }
        // Month 1 is read at id 160, so month m sits at id 159 + m.
        const char* const* months = language == kGerman ? kGermanMonths : kFrenchMonths;
        for (int month = 1; month <= 12; ++month)
            EXPECT_EQ(Text(160 + month - 1), months[month - 1]) << language << " month " << month;
    }
}

// The browser's month filter: the first name from January on that equals the
// selector's text gives the month.
TEST_F(GermanFrenchTexts, MonthSelectorTextMapsBackToItsMonth)
{
    // Each case gives the text a selector shows and the month it must map back to. "Mai" is
    // checked in both languages because the two lists share it.
    const struct {
        int language;
        const char* chosen;
        int month;
    } cases[] = {{kGerman, "März", 3}, {kFrench, "Août", 8}, {kGerman, "Mai", 5}, {kFrench, "Mai", 5}};
    for (const auto& c : cases) {
        // The fill changes with each case, since the cases alternate between German and French.
        lang.ChangeLanguage(c.language);
        int found = 0;
        // The loop stops at the first match because found is then nonzero, so a name repeated
        // later would still map to its first month. With "März", m runs 1, 2, 3 and stops at 3.
        for (int m = 1; m <= 12 && found == 0; ++m)
            if (lang.GetString(159 + m) == wxString::FromUTF8(c.chosen))
                found = m;
        // A text that matches no name leaves found at 0, which no case expects.
        EXPECT_EQ(found, c.month) << c.chosen;
    }
}

}  // namespace
