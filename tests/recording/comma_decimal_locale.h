// Switches the process to a decimal comma, as a European desktop would: the
// C library's LC_NUMERIC (when such a locale can be had on this machine) and
// the C++ global locale. Everything is put back on destruction.
#pragma once

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <string>

#include <unistd.h>

class CommaDecimalLocale {
public:
    CommaDecimalLocale() : savedGlobal_(std::locale())
    {
        const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
        savedNumeric_ = numeric != nullptr ? numeric : "C";
        const char* locpath = std::getenv("LOCPATH");
        hadLocpath_ = locpath != nullptr;
        savedLocpath_ = hadLocpath_ ? locpath : "";

        std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
        cLibraryComma_ = SwitchCLibrary();
    }

    ~CommaDecimalLocale()
    {
        std::locale::global(savedGlobal_);
        std::setlocale(LC_NUMERIC, savedNumeric_.c_str());
        if (hadLocpath_)
            setenv("LOCPATH", savedLocpath_.c_str(), 1);
        else
            unsetenv("LOCPATH");
        if (!scratch_.empty()) {
            std::error_code error;
            std::filesystem::remove_all(scratch_, error);
        }
    }

    // True when printf itself now writes "0,5".
    bool CLibraryUsesComma() const { return cLibraryComma_; }

private:
    struct CommaPunct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };

    static bool PrintsComma()
    {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 0.5);
        return std::string(text) == "0,5";
    }

    static bool TrySet(const char* name)
    {
        return std::setlocale(LC_NUMERIC, name) != nullptr && PrintsComma();
    }

    // Only C locales are installed here; compile a German one from the
    // system's locale sources into a scratch folder of this process.
    bool SwitchCLibrary()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "es_ES.UTF-8", "fr_FR.UTF-8"})
            if (TrySet(name))
                return true;
        namespace fs = std::filesystem;
        std::error_code error;
        scratch_ = fs::temp_directory_path(error) /
                   ("tremolink-comma-locale-" + std::to_string(getpid()));
        if (error || !fs::create_directories(scratch_, error))
            return false;
        const std::string command = "localedef -i de_DE -f UTF-8 '" +
                                    (scratch_ / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        // localedef also fails on mere warnings; whether it wrote the locale is what counts.
        const int status = std::system(command.c_str());
        (void)status;
        setenv("LOCPATH", scratch_.c_str(), 1);
        return TrySet("de_DE.UTF-8");
    }

    std::locale savedGlobal_;
    std::string savedNumeric_;
    std::string savedLocpath_;
    bool hadLocpath_ = false;
    bool cLibraryComma_ = false;
    std::filesystem::path scratch_;
};
