#pragma once

#include <QString>
#include <QTest>

#include "answer/click_answer.h"

// Checks that quote is input shortened in its middle: both ends kept, joined by "…",
// shorter than the input and than the longest quote kept whole, no surrogate pair split.
inline void VerifyShortenedQuote(const QString& quote, const QString& input) {
    const qsizetype cut = quote.indexOf(u'…');
    QVERIFY(cut > 0);
    QVERIFY(input.startsWith(quote.left(cut)));
    QVERIFY(input.endsWith(quote.mid(cut + 1)));
    QVERIFY(quote.size() < input.size());
    QVERIFY(quote.size() <= 2 * qsizetype{answer::kQuoteEndLength} + 1);
    QVERIFY2(quote.isValidUtf16(), "a surrogate pair was split");
}
