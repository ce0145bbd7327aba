// Arbitrary bytes as a record file, loaded header only and in full, and for
// a long-term record a window of it. The first byte chooses how the rest is
// made into a file, so that mutations also get past the check value:
//   bit 0  store the check value the header needs
//   bit 1  make it an older-layout record (type byte 1)
//   bit 2  make it a current-layout record (type byte 3)
//   bit 3  pad the file with zeros, so that small inputs can announce data
//          they do not carry
#include "recording/check_value.h"
#include "recording/functions.h"
#include "state/recording_globals.h"
#include "state/window_globals.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kTypeByte = 44;
constexpr std::size_t kPaddedSize = 256 * 1024;
const char* const kName = "FUZZ0001.sis";

// Every input is written to the same file in a folder of our own.
bool EnterScratchFolder()
{
    static const bool entered = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tremolink-fuzz-XXXXXX";
        return mkdtemp(pattern.data()) != nullptr && chdir(pattern.c_str()) == 0;
    }();
    return entered;
}

void StoreCheckValue(std::vector<unsigned char>& file)
{
    const wxString name = kName;
    if (file.size() <= kTypeByte)
        return;
    const bool older = static_cast<signed char>(file[kTypeByte]) <= 2;
    const std::size_t needed = older ? check_value::kOlderHeaderBytes : check_value::kCurrentHeaderBytes;
    if (file.size() < needed)
        return;
    const std::int32_t sum = older ? check_value::OlderLayoutSum(file.data(), name)
                                   : check_value::CurrentLayoutSum(file.data(), name);
    const std::string field = check_value::FormatField(sum).ToStdString();
    const std::size_t at = older ? check_value::kOlderFieldOffset : check_value::kCurrentFieldOffset;
    std::memcpy(file.data() + at, field.data(), check_value::kFieldLength);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || !EnterScratchFolder())
        return 0;
    const unsigned mode = data[0];
    std::vector<unsigned char> file(data + 1, data + size);
    if (file.size() > kTypeByte && (mode & 0x02))
        file[kTypeByte] = 1;
    else if (file.size() > kTypeByte && (mode & 0x04))
        file[kTypeByte] = 3;
    if (mode & 0x01)
        StoreCheckValue(file);
    if ((mode & 0x08) && file.size() < kPaddedSize)
        file.resize(kPaddedSize, 0);

    std::FILE* out = std::fopen(kName, "wb");
    if (!out)
        return 0;
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);

    m_FileName = kName;
    Functions functions;
    functions.LoadSIStoMEM(false);
    if (functions.LoadSIStoMEM(true) && m_SISIsKBfLong) {
        // A window somewhere in and around the record, from the input's last bytes.
        unsigned long a = 0, b = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            a = a << 8 | data[(size - 1 - i) % size];
            b = b << 8 | data[(7 * i) % size];
        }
        const unsigned long start = a % (static_cast<unsigned long>(m_SISTime) * 1200UL + 1);
        functions.LoadKBfWave(start, start + b % 200000);
    }
    return 0;
}
