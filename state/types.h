// Codes shared by every subsystem. The globals that carry them stay plain
// ints (they are stored in settings and record files); these names are what
// code compares against.
#pragma once

#include <cstdint>

// Limits of the fixed stores.
constexpr int kMaxChannels = 7;
constexpr int kMaxSamples = 65536;
constexpr int kSpectrumBands = 512;
constexpr int kKBTiRows = 1024;
// The long-term KBf window in m_Trans always has this many rows.
constexpr int kKBfWindowRows = 8192;
// A monitor record keeps one row every 2 s.
constexpr int kMonitorSecondsPerRow = 2;
constexpr int kPrintPages = 5000;
constexpr int kLogoCount = 3;
constexpr int kColourCount = 6;

// Type byte of a record file, read as a signed byte.
enum EquipmentType : int {
    EQUIP_NOT_A_RECORD = 0,
    EQUIP_LAST_OLDER_LAYOUT = 2,   // 2 or less: older header layout
    EQUIP_FIRST_CURRENT_LAYOUT = 3,
};

enum TransducerType : int {
    TRANS_GEOPHONE_8HZ = 1,
    TRANS_GEOPHONE_4_5HZ = 2,
    TRANS_MICROPHONE = 3,
    TRANS_ACCELEROMETER_G = 4,
    TRANS_ACCELEROMETER_MS2 = 5,
    TRANS_HYDROPHONE = 6,
    TRANS_DISPLACEMENT = 7,
    TRANS_KB_WEIGHTED = 50,
    TRANS_IMPERIAL_OFFSET = 100,   // imperial codes are the metric ones plus 100
    TRANS_GEOPHONE_8HZ_IMPERIAL = 101,
    TRANS_GEOPHONE_4_5HZ_IMPERIAL = 102,
    TRANS_DISPLACEMENT_IMPERIAL = 107,
};

bool IsVelocityTransducer(int transducerType);
bool IsImperialTransducer(int transducerType);

enum AxisCode : int {
    AXIS_VERTICAL = 0,
    AXIS_LONGITUDINAL = 1,
    AXIS_TRANSVERSE = 2,
    AXIS_AIR_WAVE = 3,
};

enum TriggerMode : int {
    TRIGGER_AUTOMATIC = 0,
    TRIGGER_MANUAL = 1,
    TRIGGER_EXTERNAL = 2,
};

enum LanguageCode : int {
    LANG_SPANISH = 0,
    LANG_ENGLISH = 1,
    LANG_PORTUGUESE = 2,
    LANG_RUSSIAN = 3,
    LANG_GERMAN = 4,
    LANG_FRENCH = 5,
    LANG_COUNT = 6,
    LANG_FOLLOW_SYSTEM = 99,   // stored default
};

enum DateFormat : int {
    DATE_DD_MM_YY = 0,
    DATE_YY_MM_DD = 1,
    DATE_MM_DD_YY = 2,
};

enum CriterionIndex : int {
    CRIT_NONE = 0,
    CRIT_UNE_22381 = 1,
    CRIT_DIN_4150 = 2,
    CRIT_DIN_ANNEX_E_LINE1 = 3,
    CRIT_DIN_ANNEX_E_LINE2 = 4,
    CRIT_DIN_ANNEX_E_LINE3 = 5,
    CRIT_USBM = 6,
    CRIT_NP_2074 = 7,
    CRIT_NBR_9653 = 8,
    CRIT_FRENCH_WEIGHTING = 9,
    CRIT_BS_7385 = 10,
    CRIT_SNI_7571 = 11,
};

// The criteria that weight the signal instead of charting peaks.
bool IsWeightingCriterion(int criterion);

enum FrequencyType : int {
    FREQ_ZERO_CROSSING = 0,
    FREQ_FFT_PEAK = 1,
    FREQ_FFT_ENERGY_25 = 2,
    FREQ_FFT_ENERGY_50 = 3,
    FREQ_FFT_ENERGY_75 = 4,
};

enum FftRange : int {
    FFT_RANGE_256 = 0,
    FFT_RANGE_512 = 1,
};

enum PrintReportBits : int {
    REPORT_GRAPHIC_SUMMARY = 0x01,
    REPORT_DETAIL = 0x02,
    REPORT_FREQUENCY = 0x04,
    REPORT_ACCELERATION = 0x08,
    REPORT_DISPLACEMENT = 0x10,
    REPORT_RMS = 0x20,
    REPORT_TEXT_SUMMARY = 0x40,
};

enum ColourIndex : int {
    COLOUR_BACKGROUND = 0,
    COLOUR_FRAMES = 1,
    COLOUR_LINE1 = 2,
    COLOUR_LINE2 = 3,
    COLOUR_LINE3 = 4,
    COLOUR_LINE4 = 5,
};

enum Edition : int {
    EDITION_TREMOLINK = 0,
    EDITION_PYRANDEL = 1,
    EDITION_CALVENOR = 2,
};

// Edition of an instrument serial number: above 4999 Pyrandel, 2800 to 2999
// Calvenor, any other value the maker's own.
Edition EditionOfSerial(int serialNumber);

enum FilterType : int {
    FILTER_NONE = 0,
    FILTER_LOW_PASS = 1,
    FILTER_HIGH_PASS = 2,
    FILTER_BAND_PASS = 3,
};

// m_TypeFilter as the criterion dialog returns it: 1-3 structure type
// (UNE 22-381, DIN 4150), 1-5 building class (SNI 7571), 1 otherwise.
enum StructureClass : int {
    STRUCTURE_CLASS_FIRST = 1,
    STRUCTURE_TYPE_LAST = 3,
    STRUCTURE_BUILDING_CLASS_LAST = 5,
};

enum ViewCode : int {
    VIEW_NONE = 0,
    VIEW_BROWSER = 1,
    VIEW_TEXT_SUMMARY = 100,
    VIEW_RECORD_START = 102,
    VIEW_GRAPHIC_SUMMARY = 110,
    VIEW_DETAIL_SHEET = 120,
    VIEW_FREQUENCY_SHEET = 130,
    VIEW_ACCELERATION_SHEET = 140,
    VIEW_DISPLACEMENT_SHEET = 150,
    VIEW_RMS_SHEET = 160,
    VIEW_KBF_LONG = 170,
    VIEW_MONITOR = 180,
    VIEW_CRITERIA_CHART = 210,
    VIEW_CRITERIA_CALCULATOR = 220,
    VIEW_EVENT_TIME = 300,
    VIEW_FREQUENCY_ANALYSIS = 310,
    VIEW_BROWSER_WAVEFORM = 400,
    VIEW_SUMMARY_REPORT = 500,
    VIEW_ATTENUATION_LAW = 600,
};

bool IsTimeView(int viewCode);

// One entry of the print page table: the sheet drawn on that page and the
// record to load first (0 keeps the loaded one, k >= 1 first loads item k,
// counted from 0, of the browser selection m_ASt_Name).
struct PrintPageEntry {
    int view;
    int file;
};

enum PrintMode : int {
    PRINT_APPEND_RECORD = 1,
    PRINT_RESTART_WITH_RECORD = 2,
    PRINT_SUMMARY_REPORT = 3,
};

// Bits of the main window's tool and menu enabling mask.
enum ButtonsMask : int {
    BTN_EXIT = 0x1,
    BTN_OPEN = 0x2,
    BTN_CLOSE = 0x4,
    BTN_SUMMARY = 0x8,
    BTN_LOGGER = 0x10,
    BTN_PRINT = 0x20,
    BTN_PREVIEW = 0x40,
    BTN_PREVIOUS = 0x80,
    BTN_NEXT = 0x100,
    BTN_CONFIG = 0x200,
    BTN_FFT_COMBO = 0x400,
    BTN_FFT_SLIDER = 0x800,
    BTN_MENU_EXPORT = 0x1000,
    BTN_MENU_CONNECT = 0x2000,
    BTN_MENU_REGRESSION = 0x4000,
    BTN_MENU_CRIT_DIN = 0x8000,
    BTN_MENU_CRIT_UNE = 0x10000,
    BTN_MENU_CRIT_USBM = 0x20000,
    BTN_MENU_CRIT_NBR = 0x40000,
    BTN_MENU_ABOUT = 0x80000,
    BTN_MENU_CRIT_SNI = 0x100000,
};

// Bits of the analysis panel's enabling mask (64 bits wide).
namespace PanelButtons {
constexpr std::int64_t ZoomX1 = 0x1;
constexpr std::int64_t ZoomArea = 0x2;
constexpr std::int64_t ZoomOut = 0x4;
constexpr std::int64_t ZoomIn = 0x8;
constexpr std::int64_t GoStart = 0x10;
constexpr std::int64_t GoEnd = 0x20;
constexpr std::int64_t Forward = 0x40;
constexpr std::int64_t Rewind = 0x80;
constexpr std::int64_t Channel1 = 0x100;   // channel c: Channel1 << c
constexpr std::int64_t Wave = 0x8000;
constexpr std::int64_t Math1 = 0x10000;
constexpr std::int64_t ShowData = 0x20000;
constexpr std::int64_t ShowWave = 0x40000;
constexpr std::int64_t ShowCriteria = 0x80000;
constexpr std::int64_t Notes = 0x100000;
constexpr std::int64_t FrequencyAnalysis = 0x200000;
constexpr std::int64_t Filter = 0x400000;
constexpr std::int64_t Derivative = 0x800000;
constexpr std::int64_t Integral = 0x1000000;
constexpr std::int64_t Rms = 0x2000000;
// The data-box title has no control to toggle: it is rewritten on every call,
// so this bit changes nothing and only travels with the data lines.
constexpr std::int64_t DataTitle = 0x4000000;
constexpr std::int64_t DataLine1 = 0x8000000;
constexpr std::int64_t DataLine2 = 0x10000000;
constexpr std::int64_t DataLine3 = 0x20000000;
constexpr std::int64_t DataLine4 = 0x40000000;
constexpr std::int64_t Restore = 0x80000000LL;
constexpr std::int64_t Weighting = 0x100000000LL;
constexpr std::int64_t Math2 = 0x200000000LL;
// Bits 26-30: title and the four data lines only.
constexpr std::int64_t DataTexts = DataTitle | DataLine1 | DataLine2 | DataLine3 | DataLine4;
static_assert(DataTexts == 0x7C000000, "the data-box bits");
}  // namespace PanelButtons
using PanelButtonsMask = std::int64_t;
