/*
 * Fits quoted text into a message box by cutting out its middle. The font metrics are wrapped in a
 * width function, so the shortening itself needs no font, and the text around the quote is joined
 * on unmeasured.
 */
#include "platform/box_text.h"

#include <algorithm>

namespace platform {
namespace {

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

QString ShownBoxText(const BoxText& text, const QFontMetrics& metrics, int maxQuoteWidth,
                     qsizetype quoteEndLength) {
    return text.before +
           ShortenedToWidth(
               text.quote,
               [&metrics](const QString& part) { return metrics.horizontalAdvance(part); },
               maxQuoteWidth, quoteEndLength) +
           text.after;
}

QString ShortenedToWidth(const QString& text, const TextWidth& width, int maxWidth,
                         qsizetype endLength) {
    // Measured only once short: shaping a megabyte of text takes long.
    if (text.size() <= 2 * endLength + 1 && width(text) <= maxWidth) {
        return text;
    }
    // Keeping at most (size - 1) / 2 units per end drops at least one, which makes room for the
    // "…": 10 units become 4 + 1 + 4 = 9.
    qsizetype keep = std::min(endLength, (text.size() - 1) / 2);
    if (keep < 1) {
        return text;
    }
    QString shortened = HeadAndTail(text, keep);
    // Stops at one unit per end, even if that is still too wide.
    while (keep > 1 && width(shortened) > maxWidth) {
        shortened = HeadAndTail(text, --keep);
    }
    return shortened;
}

}  // namespace platform
