#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "reading/pasted_characters.h"

namespace reading {

// Where a message quotes outside text, such as what the user typed: byte offsets into the
// message. A display may shorten an over-long quote and keep the sentence around it.
struct QuotedPart {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// The two sides of a check, "0,75 = 3/4": the task before the "=", the pupil's answer after it.
enum class Side { kTask, kAnswer };

// What an error refuses, so that code tells errors apart without reading their words, which
// are the user's alone.
enum class ErrorCode {
    kOther,
    kNotANumber,        // no form reads the text, or a plain decimal beyond the extended range
    kFormFault,         // a form's mark, or digit groups, on text that is no such number
    kCheckForm,         // a check without a task or an answer, or with more than one "="
    kOverflow,          // beyond the single range
    kZeroDivide,        // a denominator of 0
    kInvalidOp,         // a single's result beyond 32 bits
    kFractionTooLarge,  // an exact result beyond 32 bits
};

// An error's kind: its code, and for a side of a check that refused, which side.
struct ErrorKind {
    ErrorCode code = ErrorCode::kOther;
    std::optional<Side> side;
    friend bool operator==(const ErrorKind&, const ErrorKind&) = default;
};

// Root of the errors the application's default handler reports in its error box.
// The message is the user-facing German text, UTF-8 encoded.
class Exception : public std::exception {
  public:
    explicit Exception(std::string message, QuotedPart quoted = {}, ErrorKind kind = {})
        : message_(std::make_shared<const std::string>(std::move(message))),
          quoted_(quoted),
          kind_(kind) {}

    // Shared, so that copying an exception never throws.
    const char* what() const noexcept override { return message_->c_str(); }
    // The whole message, including any NUL characters quoted from the input.
    const std::string& message() const noexcept { return *message_; }
    // Empty when the message quotes nothing.
    QuotedPart quoted() const noexcept { return quoted_; }
    ErrorKind kind() const noexcept { return kind_; }

  private:
    std::shared_ptr<const std::string> message_;
    QuotedPart quoted_;
    ErrorKind kind_;
};

class EConvertError : public Exception {
  public:
    using Exception::Exception;

    // A message that quotes text between before and after, its invisible characters and
    // look-alikes written out (QuotedVisibly).
    static EConvertError Quoting(std::string_view before, std::string_view text,
                                 std::string_view after, ErrorKind kind) {
        const std::string visible = QuotedVisibly(text);
        std::string message;
        message.reserve(before.size() + visible.size() + after.size());
        message += before;
        const QuotedPart quoted{.offset = message.size(), .length = visible.size()};
        message += visible;
        message += after;
        EConvertError error(std::move(message), quoted, kind);
        return error;
    }

    // The refusal of a text that is no number.
    static EConvertError NotANumber(std::string_view text) {
        return Quoting("'", text, "' ist kein gültiger Gleitkommawert",
                       {.code = ErrorCode::kNotANumber, .side = std::nullopt});
    }
};

class EOverflow : public Exception {
  public:
    EOverflow()
        : Exception("Gleitkommaüberlauf", {},
                    {.code = ErrorCode::kOverflow, .side = std::nullopt}) {}
};

class EZeroDivide : public Exception {
  public:
    EZeroDivide()
        : Exception("Durch 0 kann man nicht teilen.", {},
                    {.code = ErrorCode::kZeroDivide, .side = std::nullopt}) {}
};

class EInvalidOp : public Exception {
  public:
    EInvalidOp()
        : Exception("Ungültige Gleitkommaoperation", {},
                    {.code = ErrorCode::kInvalidOp, .side = std::nullopt}) {}

    // A fraction, mixed number or percentage has no floating point: its result beyond 32
    // bits is refused in words of its own.
    static EInvalidOp FractionTooLarge() {
        return EInvalidOp(
            "Zähler und Nenner des gekürzten Bruchs müssen zwischen \u22122147483648 und "
            "2147483647 liegen");
    }

  private:
    explicit EInvalidOp(std::string message)
        : Exception(std::move(message), {},
                    {.code = ErrorCode::kFractionTooLarge, .side = std::nullopt}) {}
};

}  // namespace reading
