/*
 * Checks how a message box text is put together when the input it quotes is too long or too wide.
 * A BoxText has a part before the quote, the quote and a part after; the quote alone may lose its
 * middle to an ellipsis. Most tests go through Shown, which measures with a real font, and so
 * check properties that hold for whatever widths it has. The last one calls the shortening
 * directly with a made-up width function and can name exact results.
 */
#include "platform/box_text.h"

#include <QTest>

#include "answer/click_answer.h"
#include "support/qt_test_main.h"
#include "support/refusal.h"
#include "support/shortened_quote.h"

namespace {

// What follows the quote in a refusal.
const QString kSentence = QString::fromStdString(RefusalOf("")).mid(1);

// The braces reject a narrowing conversion, so the constant must fit qsizetype.
constexpr qsizetype kQuoteEndLength{answer::kQuoteEndLength};

// A refusal quoting input as it is, whatever characters it holds: how the box shows a
// message is this layer's own concern.
platform::BoxText NotANumber(const QString& input) {
    // The opening quote mark stands in before; the closing one is the first character of
    // kSentence, left there by mid(1).
    return {.before = QStringLiteral("'"), .quote = input, .after = kSentence};
}

}  // namespace

class BoxTextTest : public QObject {
    Q_OBJECT

  private:
    // Font metrics need a running GUI application, so the test object can be constructed only
    // after it.
    const QFontMetrics metrics{QFont(QStringLiteral("DejaVu Sans"), 8)};

    QString Shown(const platform::BoxText& text, int maxQuoteWidth) const {
        return platform::ShownBoxText(text, metrics, maxQuoteWidth, kQuoteEndLength);
    }

  private slots:
    void messagesWithoutAQuoteStayWhole_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("all after") << ""
                                   << "Gleitkommaüberlauf.";
        QTest::newRow("all before") << "0 ist nicht."
                                    << "";
        // Far wider than the room of 10 used below, yet expected whole, because the room limits
        // the quote and there is none.
        QTest::newRow("wider than the room") << "" << QString(2000, u'x');
    }
    void messagesWithoutAQuoteStayWhole() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QCOMPARE(Shown({.before = before, .quote = {}, .after = after}, 10), before + after);
    }

    void quotesThatFitStayWhole_data() {
        QTest::addColumn<QString>("input");
        QTest::newRow("empty") << "";
        QTest::newRow("a few letters") << "abc";
        // The length is given because the NUL would otherwise end the string after the first
        // letter.
        QTest::newRow("NUL and umlauts") << QString::fromUtf16(u"ä\0ö", 3);
        // With n units kept at each end, 2n + 1 is the longest text left whole: cutting it to n +
        // ellipsis + n would save nothing.
        QTest::newRow("longest kept whole") << QString(2 * kQuoteEndLength + 1, u'.');
    }
    void quotesThatFitStayWhole() {
        QFETCH(QString, input);
        QCOMPARE(Shown(NotANumber(input), 10'000), u'\'' + input + kSentence);
    }

    // The sentence stays whole; the quote keeps its two ends and fits into the room given.
    void longQuotesAreShortenedInTheMiddle_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("room");
        // The room is ample here, so it is the length limit and not the width that forces the cut.
        QTest::newRow("one past the longest kept whole")
            << QString(2 * kQuoteEndLength + 2, u'7') << 10'000;
        QTest::newRow("a megabyte") << QString(500'000, u'a') + QString(500'000, u'z') << 10'000;
        QTest::newRow("short but too wide") << QStringLiteral("0123456789") << 40;
        QTest::newRow("wide characters") << QString(300, QChar(0xFDFD)) << 200;
        // Both cuts fall inside a pair if 50 units are kept. The first half repeats in threes, so
        // its 50th unit is the first half of an emoji; the last 50 units begin with the second
        // half of one.
        QTest::newRow("cut between surrogate pairs")
            << QStringLiteral("x\U0001F600").repeated(40) +
                   QStringLiteral("\U0001F600x").repeated(40)
            << 10'000;
    }
    void longQuotesAreShortenedInTheMiddle() {
        QFETCH(QString, input);
        QFETCH(int, room);
        const QString shown = Shown(NotANumber(input), room);
        QVERIFY(shown.startsWith(u'\''));
        QVERIFY(shown.endsWith(kSentence));
        // Takes off the opening quote mark and the closing sentence, leaving the shortened input
        // with its ellipsis.
        const QString quote = shown.mid(1, shown.size() - 1 - kSentence.size());
        VerifyShortenedQuote(quote, input);
        // The room applies to the quote with its ellipsis, not to the whole message.
        QVERIFY(metrics.horizontalAdvance(quote) <= room);
    }

    // Exact results, with every UTF-16 unit one pixel wide so that no font decides them.
    void shortenedTextsAreExact_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("room");
        QTest::addColumn<qsizetype>("endLength");
        QTest::addColumn<QString>("shown");
        const QString digits = QStringLiteral("0123456789").repeated(11);  // 110 units
        const QString letters = QStringLiteral("abcdefghijklmnopqrst");
        QTest::newRow("fifty units kept at each end")
            << digits << 1000 << kQuoteEndLength << digits.left(50) + u'…' + digits.right(50);
        QTest::newRow("the end length given kept at each end")
            << letters << 1000 << qsizetype{3} << QStringLiteral("abc…rst");
        QTest::newRow("longest kept whole for the end length given")
            << QStringLiteral("abcdefg") << 1000 << qsizetype{3} << QStringLiteral("abcdefg");
        QTest::newRow("exactly as wide as the room")
            << QStringLiteral("abcde") << 5 << kQuoteEndLength << QStringLiteral("abcde");
        // Three units at each end would need 3 + 1 + 3 = 7 pixels, one too many, so two are kept
        // and 5 are used.
        QTest::newRow("one unit too wide")
            << QStringLiteral("abcdefg") << 6 << kQuoteEndLength << QStringLiteral("ab…fg");
        QTest::newRow("shrunk until it fits")
            << letters << 7 << kQuoteEndLength << QStringLiteral("abc…rst");
        // 4 + 1 + 4 fills the nine pixels exactly; a width equal to the room still fits.
        QTest::newRow("shrunk to fit exactly")
            << letters << 9 << kQuoteEndLength << QStringLiteral("abcd…qrst");
        // One unit stays at each end even when the result is wider than the room.
        QTest::newRow("a room of one pixel")
            << letters << 1 << kQuoteEndLength << QStringLiteral("a…t");
        QTest::newRow("one unit") << QStringLiteral("a") << 0 << kQuoteEndLength
                                  << QStringLiteral("a");
        // Left whole although too wide, since an ellipsis between two units would make the text
        // longer.
        QTest::newRow("two units")
            << QStringLiteral("ab") << 1 << kQuoteEndLength << QStringLiteral("ab");
        // Here the ellipsis replaces a single unit. The count stays the same, but the middle is
        // still given up when the text is too wide.
        QTest::newRow("three units")
            << QStringLiteral("abc") << 1 << kQuoteEndLength << QStringLiteral("a…c");
        QTest::newRow("four units")
            << QStringLiteral("abcd") << 1 << kQuoteEndLength << QStringLiteral("a…d");
        // Keeping two units would split a pair at each end; one is kept instead.
        QTest::newRow("pairs at both cuts") << QStringLiteral("x\U0001F600yz\U0001F600x") << 5
                                            << kQuoteEndLength << QStringLiteral("x…x");
        // The six units do not fit into five; two at each end are exactly one emoji, so nothing is
        // split and 2 + 1 + 2 fits.
        QTest::newRow("pairs kept whole")
            << QStringLiteral("\U0001F600ab\U0001F600") << 5 << kQuoteEndLength
            << QStringLiteral("\U0001F600…\U0001F600");
    }
    void shortenedTextsAreExact() {
        QFETCH(QString, input);
        QFETCH(int, room);
        QFETCH(qsizetype, endLength);
        QFETCH(QString, shown);
        // Counts UTF-16 units, so an emoji is two pixels wide and the ellipsis one.
        const auto unitsWide = [](const QString& text) { return static_cast<int>(text.size()); };
        QCOMPARE(platform::ShortenedToWidth(input, unitsWide, room, endLength), shown);
    }
};

int main(int argc, char** argv) {
    return RunQtTest<BoxTextTest>(argc, argv);
}

#include "box_text_test.moc"
