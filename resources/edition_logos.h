// The logos of the three editions, built once at start-up.
#pragma once

// Fills m_Logo (screen) and m_LogoP (printer), indexed by Edition.
void LoadEditionLogos();
