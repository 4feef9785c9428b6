#pragma once

#include <string_view>

// The characters numbers are written with, for their readers and their writers alike.
namespace reading {

// Digits are ASCII only: no other script's digits are part of a number.
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The combining overline that a period's digits carry in text pasted from a page: 0,16̅.
inline constexpr std::string_view kOverline = "\u0305";

}  // namespace reading
