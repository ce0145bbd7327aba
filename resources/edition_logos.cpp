#include "resources/edition_logos.h"

#include "recording/state/window_globals.h"
#include "resources/pictures.h"

#include <wx/bitmap.h>

void LoadEditionLogos()
{
    // Pyrandel's picture with the background is the screen one; the other
    // editions print theirs.
    m_Logo[EDITION_TREMOLINK] = wxBitmap(Logo_xpm);
    m_LogoP[EDITION_TREMOLINK] = wxBitmap(LogoFondo_xpm);
    m_Logo[EDITION_PYRANDEL] = wxBitmap(LogoPRDFondo_xpm);
    m_LogoP[EDITION_PYRANDEL] = wxBitmap(LogoPRD_xpm);
    m_Logo[EDITION_CALVENOR] = wxBitmap(LogoCalvenor_xpm);
    m_LogoP[EDITION_CALVENOR] = wxBitmap(LogoCalvenorFondo_xpm);
}
