#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace words {

// The parts one after the other. (GCC 12 warns falsely, -Wrestrict, on some chains of
// operator+ that begin with a literal.)
std::string Joined(std::initializer_list<std::string_view> parts);

}  // namespace words
