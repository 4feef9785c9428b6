#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The parts one after the other. GCC 12 warns falsely (-Wrestrict) on some chains of
// operator+ that begin with a literal.
inline std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        text.append(part);
    }
    return text;
}
