#pragma once

#include <clocale>
#include <string>

// Sets the process's C locale to German for one test, so that printf writes a decimal comma
// and strtold reads one, and restores it afterwards.
class ScopedGermanLocale {
  public:
    ScopedGermanLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German_Germany.1252"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                active_ = true;
                break;
            }
        }
    }
    ~ScopedGermanLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    ScopedGermanLocale(const ScopedGermanLocale&) = delete;
    ScopedGermanLocale& operator=(const ScopedGermanLocale&) = delete;
    ScopedGermanLocale(ScopedGermanLocale&&) = delete;
    ScopedGermanLocale& operator=(ScopedGermanLocale&&) = delete;

    bool active() const { return active_; }

  private:
    std::string previous_;
    bool active_ = false;
};
