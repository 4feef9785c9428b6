#pragma once

#include <QFontMetrics>
#include <QString>
#include <functional>

namespace platform {

// What a box says, around the outside text it quotes (such as what the user typed), which
// it may shorten: before it, the quote, and after it.
struct BoxText {
    QString before;
    QString quote;
    QString after;
};

// The box's text: whole, except that a quote wider than maxQuoteWidth, or longer than
// 2 * quoteEndLength + 1 code units, is shortened in its middle (ShortenedToWidth).
// Laying out a megabyte of quoted input kept the box from appearing for seconds and
// stretched it across the screen.
QString ShownBoxText(const BoxText& text, const QFontMetrics& metrics, int maxQuoteWidth,
                     qsizetype quoteEndLength);

// How wide a text is drawn, in pixels.
using TextWidth = std::function<int(const QString&)>;

// The text itself when it is short and fits into maxWidth; otherwise as much of its
// beginning and end as fits, at most endLength code units each, joined by "…". A surrogate
// pair is never split, and a text of one or two units is never lengthened.
QString ShortenedToWidth(const QString& text, const TextWidth& width, int maxWidth,
                         qsizetype endLength);

}  // namespace platform
