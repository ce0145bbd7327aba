#include "tests/support/toolkit_diagnostics.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// GLib's structured log writer (GLib 2.50 and later). GTK logs every warning
// through it, and g_log ends there as well. GLib is already loaded with the
// toolkit; its development headers are not among the build's packages, so
// the few names needed are looked up at run time with GLib's stable C types.
enum LogLevel : int {
    kLevelError = 1 << 2,
    kLevelCritical = 1 << 3,
    kLevelWarning = 1 << 4,
};

struct LogField {
    const char* key;
    const void* value;
    long length;   // negative: a text ending in a zero byte
};

using LogWriter = int (*)(int level, const LogField* fields, std::size_t count, void* data);
using SetLogWriter = void (*)(LogWriter writer, void* data, void (*freeData)(void*));

// The toolkit's own libraries. Other domains (the accessibility bridge, for
// one) speak about the machine the tests run on, not about our windows.
const char* const kToolkitDomains[] = {"Gtk", "Gdk", "GLib", "GLib-GObject", "GLib-GIO",
                                       "Pango", "GdkPixbuf"};

LogWriter theDefaultWriter = nullptr;

std::string FieldText(const LogField* fields, std::size_t count, const char* key)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (std::strcmp(fields[i].key, key) != 0 || fields[i].value == nullptr)
            continue;
        const char* text = static_cast<const char*>(fields[i].value);
        return fields[i].length < 0 ? std::string(text) : std::string(text, fields[i].length);
    }
    return std::string();
}

bool IsToolkitDomain(const std::string& domain)
{
    for (const char* known : kToolkitDomains)
        if (domain == known)
            return true;
    return false;
}

const char* KindOf(int level)
{
    if ((level & kLevelError) != 0)
        return "error";
    return (level & kLevelCritical) != 0 ? "critical" : "warning";
}

int FailOnWarnings(int level, const LogField* fields, std::size_t count, void* data)
{
    const std::string domain = FieldText(fields, count, "GLIB_DOMAIN");
    if ((level & (kLevelError | kLevelCritical | kLevelWarning)) != 0 && IsToolkitDomain(domain))
        ADD_FAILURE() << domain << " " << KindOf(level) << ": "
                      << FieldText(fields, count, "MESSAGE");
    // Printed as always, so that the run's output shows it where it happened.
    return theDefaultWriter(level, fields, count, data);
}

}  // namespace

void FailOnToolkitDiagnostics()
{
    auto setWriter = reinterpret_cast<SetLogWriter>(dlsym(RTLD_DEFAULT, "g_log_set_writer_func"));
    theDefaultWriter = reinterpret_cast<LogWriter>(dlsym(RTLD_DEFAULT, "g_log_writer_default"));
    if (setWriter == nullptr || theDefaultWriter == nullptr) {
        std::fprintf(stderr, "GLib's log writer not found: toolkit warnings cannot fail tests\n");
        std::abort();
    }
    setWriter(FailOnWarnings, nullptr, nullptr);
}
