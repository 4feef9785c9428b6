#pragma once

namespace reading {

// Unsigned 128-bit integers (a GCC and Clang extension): the product of two 64-bit numbers
// fits, so exact arithmetic on 64-bit terms needs no overflow checks in between.
__extension__ using u128 = unsigned __int128;

}  // namespace reading
