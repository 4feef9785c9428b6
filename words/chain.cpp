/*
 * Grows one text term by term; lastStart_ marks where the last term begins, so that Equals can
 * drop a repeat.
 */
#include "words/chain.h"

namespace words {

Chain& Chain::Equals(std::string_view term) {
    if (term != std::string_view(text_).substr(lastStart_)) {
        text_ += " = ";
        lastStart_ = text_.size();
        text_ += term;
    }
    return *this;
}

// Has no check for a repeat; a following Equals compares with this rounded term.
Chain& Chain::RoundsTo(std::string_view term) {
    text_ += " ≈ ";
    lastStart_ = text_.size();
    text_ += term;
    return *this;
}

}  // namespace words
