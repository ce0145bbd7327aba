// How recording values, units, names, dates and scales read on every view,
// sheet and read-out. Reads the recording and settings globals only.
#include "recording/functions.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "recording/clock.h"
#include "recording/decimal_text.h"
#include "state/globals.h"

#include <cstdint>
#include <cstdio>

namespace {

// GetFormatValue leaves the number out, keeping any unit, when a channel's decimals fall outside 0
// to this.
constexpr int kMaxDecimals = 5;

// Scales are whole numbers; a corrupt peak must not overflow the ladder.
constexpr int kLargestScale = 1000000000;

bool IsChannel(int channel)
{
    return channel >= 0 && channel < kMaxChannels;
}

// Rounds toward negative infinity where C++ division truncates: FloorDiv(-1, 12) is -1, while -1 /
// 12 is 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Days since 1970-01-01 of a proleptic Gregorian date, month 1-12.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d)
{
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at a year's end.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (m + 9) % 12;
    // Day within the March-based year: mp 0 is March, and (153 * mp + 2) / 5 counts the days
    // before month mp, e.g. 31 for mp 1.
    const std::int64_t doy = (153 * mp + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days; subtracting 719468 makes the epoch named above day 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, int& m, int& d)
{
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Year within the era from the day within it, taking out the leap days of the 4-, 100- and
    // 400-year rules.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // The inverse of the shift in DaysFromCivil: months 1 and 2 close a March-based year, so they
    // move to the next calendar year.
    y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

wxString TwoDigits(std::int64_t a, std::int64_t b, std::int64_t c, const char* separator)
{
    // Integers carry no decimal point, so the printf family is safe here;
    // the plain one is many times quicker than the toolkit's, which a folder
    // scan calls twice a record.
    char text[96];
    const int length = std::snprintf(text, sizeof text, "%02lld%s%02lld%s%02lld", static_cast<long long>(a),
                                     separator, static_cast<long long>(b), separator,
                                     static_cast<long long>(c));
    // A negative snprintf result gives an empty string.
    return wxString::FromAscii(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

// The step a full scale is raised to, so that chart divisions stay round.
int StepUpScale(int s)
{
    // Above 100 the next multiple of 50 strictly above: 101 gives 150, 150 gives 200; above 10
    // likewise by tens, 12 gives 20; 9 and 10 give 10, 6 to 8 give 8, 5 and less stay.
    if (s > 100)
        return (s + 50) / 50 * 50;
    if (s > 10)
        return (s + 10) / 10 * 10;
    if (s >= 9)
        return 10;
    if (s >= 6)
        return 8;
    return s;
}

// Ceiling of a peak, except that a value less than a millionth above a whole
// number stays at that number.
int PeakCeiling(float peak)
{
    // For example 3.1 gives 4, while 3.0000005 gives 3.
    const double ceiling = static_cast<double>(peak) + 0.999999;
    // Negated so that a NaN peak, which compares false, also takes the largest scale.
    if (!(ceiling < kLargestScale))
        return kLargestScale;
    return static_cast<int>(ceiling);
}

}  // namespace

wxString Functions::GetFormatedDate(int day, int month, int year)
{
    switch (m_Conf_DateFormat) {
    case DATE_DD_MM_YY:
        return TwoDigits(day, month, year, "-");
    case DATE_YY_MM_DD:
        return TwoDigits(year, month, day, "-");
    case DATE_MM_DD_YY:
        return TwoDigits(month, day, year, "-");
    // An unknown date format gives an empty date.
    default:
        return wxString();
    }
}

wxString ClockText(std::int64_t secondOfDay)
{
    // Expects 0 up to one day's seconds, as GetEndTime passes; 3725 reads 01:02:05.
    return TwoDigits(secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60, ":");
}

wxString Functions::GetFormatedTime(int hour, int minute, int second)
{
    return TwoDigits(hour, minute, second, ":");
}

wxString Functions::GetEndTime(int hour, int minute, int second, int day, int month, int year,
                               int seconds, bool withDate)
{
    // Months outside 1-12 carry into the year instead of reading a wrong month.
    const std::int64_t monthIndex = static_cast<std::int64_t>(month) - 1;
    // Month 14 gives the second month of the next year, month 0 the twelfth of the year before.
    const std::int64_t startYear = year + FloorDiv(monthIndex, 12);
    const int startMonth = static_cast<int>(monthIndex - FloorDiv(monthIndex, 12) * 12) + 1;

    // The day is added to the first of the month, so day 32 of month 1 lands in month 2.
    const std::int64_t startDays = DaysFromCivil(startYear, startMonth, 1) + day - 1;
    const std::int64_t total = startDays * kSecondsPerDay + std::int64_t{hour} * 3600 +
                               std::int64_t{minute} * 60 + second + seconds;
    const std::int64_t endDays = FloorDiv(total, kSecondsPerDay);
    // The flooring keeps this within one day even when the total is negative, so the clock text
    // never shows a negative field.
    const std::int64_t secondOfDay = total - endDays * kSecondsPerDay;

    wxString text = ClockText(secondOfDay);
    if (withDate) {
        std::int64_t endYear = 0;
        int endMonth = 1;
        int endDay = 1;
        CivilFromDays(endDays, endYear, endMonth, endDay);
        text += " (" + GetFormatedDate(endDay, endMonth, static_cast<int>(endYear)) + ")";
    }
    return text;
}

wxString Functions::GetFormatValue(float value, int channel, bool fromRecord, bool withUnit)
{
    if (!IsChannel(channel))
        return wxString();
    // Over-range outranks every other formatting, for recorded and derived values alike.
    if (m_SISOverRange[channel])
        return "OvR!";

    // fromRecord picks the recorded channel's decimals; otherwise those the derived signal set.
    const int decimals = fromRecord ? m_SISNumDecimals[channel] : m_MATHNumDecimals[channel];
    wxString text;
    if (decimals >= 0 && decimals <= kMaxDecimals)
        text = DecimalText(static_cast<double>(value), decimals);
    if (withUnit)
        text += GetUnitsName(channel, fromRecord);
    return text;
}

wxString Functions::GetUnitsName(int channel, bool fromRecord)
{
    if (!IsChannel(channel))
        return wxString();
    switch (fromRecord ? m_SISTransType[channel] : m_MATHTransType[channel]) {
    case TRANS_GEOPHONE_8HZ:
    case TRANS_GEOPHONE_4_5HZ:
        return " mm/s";
    case TRANS_MICROPHONE:
        return " Pa";
    case TRANS_ACCELEROMETER_G:
        return " g";
    case TRANS_ACCELEROMETER_MS2:
        // These units are given as UTF-8 bytes, so they go through FromUTF8 rather than the narrow
        // literal conversion.
        return wxString::FromUTF8(" m/s\xC2\xB2");
    case TRANS_HYDROPHONE:
        return " hPa";
    case TRANS_DISPLACEMENT:
        return wxString::FromUTF8(" \xCE\xBCm");
    case TRANS_GEOPHONE_8HZ_IMPERIAL:
    case TRANS_GEOPHONE_4_5HZ_IMPERIAL:
        return " in/s";
    case TRANS_DISPLACEMENT_IMPERIAL:
        return wxString::FromUTF8(" in\xC2\xB7" "10E-3");
    default:
        return wxString();
    }
}

int Functions::GetFrequency(int channel)
{
    if (!IsChannel(channel))
        return 1;
    int frequency = 0;
    // Long and monitor recordings always use the zero-crossing frequency, whatever the configured
    // type.
    if (m_SISIsKBfLong || m_SISIsMonitor) {
        frequency = m_SISFreqZC[channel];
    } else {
        switch (m_Conf_TypeFreq) {
        case FREQ_ZERO_CROSSING:
            frequency = m_SISFreqZC[channel];
            break;
        case FREQ_FFT_PEAK:
            frequency = m_SISFreqFFTPk[channel];
            break;
        case FREQ_FFT_ENERGY_25:
            frequency = m_SISFreqFFT25[channel];
            break;
        case FREQ_FFT_ENERGY_50:
            frequency = m_SISFreqFFT50[channel];
            break;
        default:
            frequency = m_SISFreqFFT75[channel];
            break;
        }
    }
    // Callers divide by it and plot it on logarithmic axes.
    return frequency < 1 ? 1 : frequency;
}

wxString Functions::GetTransducerName(int channel, bool whole)
{
    if (!IsChannel(channel))
        return wxString();
    int code = m_SISTransType[channel];
    // Codes above 99 are shifted down by TRANS_IMPERIAL_OFFSET and then share the names of the
    // lower codes.
    if (code > 99)
        code -= TRANS_IMPERIAL_OFFSET;
    // Only the transducer family of the catalogue: other codes would name
    // some unrelated text.
    if (code < TRANS_GEOPHONE_8HZ || code > TRANS_DISPLACEMENT)
        return wxString();
    // The text id is offset from kIdGeophone8Hz by the code's distance from TRANS_GEOPHONE_8HZ.
    const wxString name = Languages().GetString(kIdGeophone8Hz + (code - TRANS_GEOPHONE_8HZ));
    // The short name is the text before the first space, or all of it when it has none.
    return whole ? name : name.BeforeFirst(' ');
}

wxString Functions::GetAxisName(int channel)
{
    if (!IsChannel(channel))
        return wxString();
    const int axis = m_SISTransAxis[channel];
    if (axis < AXIS_VERTICAL || axis > AXIS_AIR_WAVE)
        return wxString();
    return Languages().GetString(kIdVertical + axis);
}

void Functions::GetSISScale(float* peaks, int* scales, int* decimals)
{
    if (peaks == nullptr || scales == nullptr || decimals == nullptr)
        return;
    // Clamped to 0 to kMaxChannels, so an out-of-range count reads no array past its end.
    const int channels = m_SISNumCh < 0 ? 0 : (m_SISNumCh > kMaxChannels ? kMaxChannels : m_SISNumCh);
    for (int i = 0; i < channels; ++i) {
        // More than one decimal starts the scale at 1, otherwise at 10.
        int scale = decimals[i] > 1 ? 1 : 10;
        // Channels of the same type share their peaks: with decimals 2 and peaks 3.2 and 7.5 the
        // scale goes 1, 4, 8, and StepUpScale keeps 8.
        for (int j = 0; j < channels; ++j) {
            if (m_SISTransType[j] == m_SISTransType[i] && peaks[j] > scale)
                scale = PeakCeiling(peaks[j]);
        }
        scales[i] = StepUpScale(scale);
    }
}
