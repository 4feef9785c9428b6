/*
 * Turns an exception into the text its error box shows. For a reading::Exception the message is
 * split around the quoted part it reports, only that part is shortened, and the three pieces are
 * joined again; any other exception gives its what() unshortened.
 */
#include "platform/error_text.h"

#include <algorithm>
#include <string_view>

#include "reading/exceptions.h"

namespace platform {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The first and last `keep` code units, with "…" between them.
QString HeadAndTail(const QString& text, qsizetype keep) {
    qsizetype headEnd = keep;
    if (text[headEnd - 1].isHighSurrogate()) {
        --headEnd;
    }
    qsizetype tailStart = text.size() - keep;
    if (text[tailStart].isLowSurrogate()) {
        ++tailStart;
    }
    return text.left(headEnd) + u'…' + text.mid(tailStart);
}

}  // namespace

QString ShownErrorText(const std::exception& error, const QFontMetrics& metrics,
                       int maxQuoteWidth) {
    const auto* own = dynamic_cast<const reading::Exception*>(&error);
    if (own == nullptr) {
        return QString::fromUtf8(error.what());
    }
    const std::string_view message = own->message();
    const reading::QuotedPart quoted = own->quoted();
    // The offset and length count bytes of the UTF-8 message, so the cut comes before the
    // conversion to UTF-16. An offset past the message's end would make substr throw
    // std::out_of_range.
    const QString quote = FromUtf8(message.substr(quoted.offset, quoted.length));
    return FromUtf8(message.substr(0, quoted.offset)) +
           ShortenedInTheMiddle(
               quote, [&metrics](const QString& text) { return metrics.horizontalAdvance(text); },
               maxQuoteWidth) +
           FromUtf8(message.substr(quoted.offset + quoted.length));
}

QString ShortenedInTheMiddle(const QString& text, const TextWidth& width, int maxWidth) {
    // Measured only once short: shaping a megabyte of text takes long.
    if (text.size() <= 2 * kQuoteEndLength + 1 && width(text) <= maxWidth) {
        return text;
    }
    qsizetype keep = std::min(kQuoteEndLength, (text.size() - 1) / 2);
    // Zero for texts of up to two units, an empty quote included; HeadAndTail reads text[keep - 1]
    // and so needs at least 1.
    if (keep < 1) {
        return text;
    }
    QString shortened = HeadAndTail(text, keep);
    while (keep > 1 && width(shortened) > maxWidth) {
        shortened = HeadAndTail(text, --keep);
    }
    return shortened;
}

}  // namespace platform
