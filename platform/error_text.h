#pragma once

#include <QFontMetrics>
#include <QString>
#include <exception>
#include <functional>

namespace platform {

// How many UTF-16 code units of an over-long quote are kept at each end, at the most.
inline constexpr qsizetype kQuoteEndLength = 50;

// An error's message as its box shows it: whole, except that a quote of outside text wider
// than maxQuoteWidth is shortened in its middle. Laying out a megabyte of quoted input kept
// the box from appearing for seconds and stretched it across the screen. The exception
// keeps its whole message.
QString ShownErrorText(const std::exception& error, const QFontMetrics& metrics, int maxQuoteWidth);

// How wide a text is drawn, in pixels.
using TextWidth = std::function<int(const QString&)>;

// The text itself when it is short and fits into maxWidth; otherwise as much of its
// beginning and end as fits, at most kQuoteEndLength code units each, joined by "…".
// A surrogate pair is never split, and a text of one or two units is never lengthened.
QString ShortenedInTheMiddle(const QString& text, const TextWidth& width, int maxWidth);

}  // namespace platform
