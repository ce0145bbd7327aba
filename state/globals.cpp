// The one definition of every shared global. Numbers start at zero; the
// class-typed globals are defined in the order they must be constructed.
#include "state/globals.h"

// Recording header
int m_SISDay, m_SISMonth, m_SISYear;
int m_SISHour, m_SISMin, m_SISSec;
int m_SISCalDay, m_SISCalMonth, m_SISCalYear;
int m_SISSerialNum;
int m_SISTypeEquip;
int m_SISTime;
// CalcFFT multiplies this by m_SISTime for the recorded sample count, clamped to kMaxSamples; 500
// sps for 4 s gives 2000 samples, and a rate of 0 or less gives no spectrum.
int m_SISsps;
// CalcFFT clamps this to 0..kMaxChannels before looping over the channels.
int m_SISNumCh;
int m_SISPreTrg;
int m_SISTrgMode;
int m_SISRecMode;
float m_SISVref;
bool m_SISIsKBfLong, m_SISIsMonitor, m_SISIsKBfShort;
int m_LastSerialNum;

// Recording per channel
int m_SISTransType[kMaxChannels];
int m_SISTransAxis[kMaxChannels];
int m_SISNumDecimals[kMaxChannels];
bool m_SISIsTrgUsed[kMaxChannels];
bool m_SISOverRange[kMaxChannels];
bool m_SISGeoTest[kMaxChannels];
float m_SISTrgLevel[kMaxChannels];
float m_SISTrSens[kMaxChannels];
float m_SISPeak[kMaxChannels];
float m_SISPkTime[kMaxChannels];
int m_SISFreqZC[kMaxChannels];
// StoreSpectrum writes these as band indexes; when a channel's cumulative energy never reaches 25,
// 50 or 75 %, as with all-zero bands, those three keep their earlier values.
int m_SISFreqFFTPk[kMaxChannels];
int m_SISFreqFFT25[kMaxChannels];
int m_SISFreqFFT50[kMaxChannels];
int m_SISFreqFFT75[kMaxChannels];

// Recording totals
float m_SISVSum1, m_SISVSum2;
float m_SISVtime1, m_SISVtime2;
float m_SISKBfTm[3];

// Sample stores and derived signal
float m_Trans[kMaxSamples][kMaxChannels];
// Stored [sample][channel], like m_Trans, so consecutive samples of one channel lie kMaxChannels
// floats apart.
float m_Math1[kMaxSamples][kMaxChannels];
int m_MATHTransType[kMaxChannels];
int m_MATHNumDecimals[kMaxChannels];
float m_MATHPeak[kMaxChannels];
float m_KBTi[kKBTiRows][kMaxChannels];
float m_KBTiAll[kKBTiRows][kMaxChannels];
// CalcFFT and FIRFilter both overwrite these two work areas, so what one leaves here does not
// survive a call of the other.
float m_FFT_Real[kMaxSamples];
float m_FFT_Imag[kMaxSamples];
float m_FFTFqSp[kSpectrumBands][kMaxChannels];
float m_FFTEnSp[kSpectrumBands][kMaxChannels];

// Settings (numbers)
int m_Conf_Lang;
int m_Conf_DateFormat;
// FIRFilter weights only when IsWeightingCriterion accepts this value.
int m_Conf_Criteria;
int m_Conf_TypeFreq;
// FFT_RANGE_256 keeps the spectrum to 256 bands; any other value allows kSpectrumBands.
int m_Conf_FreqRange;
int m_Conf_PrintReports;
int m_Conf_ScalePrinter, m_Conf_FontScScreen, m_Conf_FontScPrinter;
int m_Conf_OffsetX, m_Conf_OffsetY;
bool m_Conf_ShowRec, m_Conf_ShowMath, m_Conf_LinFreqAxis, m_Conf_Show_VSum;
int m_IP[4];

// View, cursor and analysis state
int m_CtrlCanvas;
int m_StartCanvas;
float m_Scale;
int m_ShowStart, m_ShowEnd;
float m_PosCursor;
float m_PosCursorMark1, m_PosCursorMark2, m_LastCursor;
int m_CursorMark1X, m_CursorMark2X;
int m_FFTWindow;
int m_StartFFT;
int m_TypeFilter;
int m_FilterFrequency;
bool m_IsChShow[kMaxChannels];
bool m_IsWaveShow, m_IsMath1Show, m_IsMath2Show;
bool m_IsMath1Calc, m_ApplyMathScale;

// Text attributes
int m_TxtHeight;
bool m_TxtBold, m_TxtItalic;

// Print state
PrintPageEntry m_PrinterPageCanvas[kPrintPages];
int m_PrinterNumPages;
int m_PrinterActPage;
bool m_IsPreview;
bool m_IsPrinting;
bool m_CrtlPrinter;
// Zero initialisation leaves these pointers, like the window pointers below, null until they are
// assigned.
wxPrintData* g_printData;
wxPageSetupDialogData* g_pageSetupData;

// Regression
bool m_Ley_Show[3], m_Ley_Calc[3];
bool m_Ley_IsABForced;
float m_Ley_AB, m_Ley_MinD, m_Ley_MaxD, m_Ley_Confidence, m_Ley_Velocity;
float m_Ley_K, m_Ley_ALFA, m_Ley_Beta, m_Ley_KS, m_Ley_R;

// Windows
TremolinkFrame* m_MainFrame;
MainWindowServices* m_app;
MyCanvas* canvas;

// Class-typed globals, in construction order (destroyed in reverse).
wxString m_SISNote1, m_SISNote2, m_SISNotePost;
wxString m_Conf_Company1;
wxString m_Conf_Company2;
wxString m_Conf_PathToLogo;
wxString m_FileName;
wxString m_FileStart;
wxString m_Txt_Data;
wxString m_Txt_Data1, m_Txt_Data2, m_Txt_Data3, m_Txt_Data4;
wxString m_PanelInfoLegend1, m_PanelInfoLegend2;
wxArrayString m_PanelInfoLine1, m_PanelInfoLine2;
wxArrayString m_ASt_Name;
wxColour m_Conf_Colors[kColourCount];
wxFont m_Conf_Font;
wxBitmap m_Conf_CompanyBmp;
wxString m_Dir;
// These start as default-constructed bitmaps, which are not valid until LoadEditionLogos fills the
// three edition slots of both arrays.
wxBitmap m_Logo[kLogoCount];
wxBitmap m_LogoP[kLogoCount];
