#include "resources/edition_logos.h"

#include "resources/pictures.h"
#include "resources/xpm_picture.h"
#include "state/window_globals.h"

#include <wx/bitmap.h>

void LoadEditionLogos()
{
    // Pyrandel's picture with the background is the screen one; the other
    // editions print theirs.
    m_Logo[EDITION_TREMOLINK] = BitmapFromXpm(Logo_xpm);
    m_LogoP[EDITION_TREMOLINK] = BitmapFromXpm(LogoFondo_xpm);
    m_Logo[EDITION_PYRANDEL] = BitmapFromXpm(LogoPRDFondo_xpm);
    m_LogoP[EDITION_PYRANDEL] = BitmapFromXpm(LogoPRD_xpm);
    m_Logo[EDITION_CALVENOR] = BitmapFromXpm(LogoCalvenor_xpm);
    m_LogoP[EDITION_CALVENOR] = BitmapFromXpm(LogoCalvenorFondo_xpm);
}
