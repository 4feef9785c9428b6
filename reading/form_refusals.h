#pragma once

#include <string_view>

#include "reading/exceptions.h"
#include "reading/form_fault.h"

// Why a text with a fraction's or a percentage's mark, or a number in digit groups, is no
// such number, in the words a maths teacher would write beside it. Each message quotes the
// whole text.
namespace reading {

EConvertError FormRefusal(FormFault fault, std::string_view text);

}  // namespace reading
