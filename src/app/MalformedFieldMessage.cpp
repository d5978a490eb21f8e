// Wording the report on a malformed field, with the text quoted as QuotedText makes it fit.

#include "MalformedFieldMessage.h"

#include "QuotedText.h"

#include <QLocale>
#include <QStringList>

namespace {

// The reports are written in English, so their counts are grouped as English writes them.
QString Count(qsizetype number) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(qlonglong(number));
}

// Counts the code points in the first `bytes` bytes of a UTF-8 text: every byte but a
// continuation byte starts one.
qsizetype CodePointsIn(const QByteArray& utf8, std::size_t bytes) {
    qsizetype count = 0;
    for (std::size_t index = 0; index < bytes; ++index)
        count += (static_cast<unsigned char>(utf8[qsizetype(index)]) & 0xC0) != 0x80;
    return count;
}

// Names a character the reader blamed but could describe only by its kind. A visible one is
// shown as well as named; an invisible one can only be named.
QString UnexpectedCharacter(char32_t character) {
    if (QuotedText::IsInvisible(character))
        return QStringLiteral("unexpected character %1").arg(QuotedText::CharacterName(character));
    return QStringLiteral("unexpected character '%1' (%2)")
        .arg(QuotedText::Isolated(QString::fromUcs4(&character, 1)), QuotedText::CharacterName(character));
}

} // namespace

QString MalformedFieldMessage(const QString& fieldName, const QString& text, const NumberReading& reading) {
    const QByteArray utf8 = text.toUtf8();
    const qsizetype faultIndex = CodePointsIn(utf8, reading.ErrorPosition);
    const QuotedText quoted(text, faultIndex);
    const QList<uint> codePoints = text.toUcs4();

    QString problem = QString::fromStdString(reading.Problem);
    char32_t named = 0;
    if (reading.UnexpectedCharacter && faultIndex < codePoints.size()) {
        const char32_t character = codePoints[faultIndex];
        // Printable ASCII and the tab are named well enough by the reader already.
        if (character > U'~' || (character < U' ' && character != U'\t')) {
            problem = UnexpectedCharacter(character);
            named = character;
        }
    }

    QString where;
    if (reading.ErrorPosition < std::size_t(utf8.size()))
        where = QStringLiteral(" at position %1").arg(Count(faultIndex + 1));
    else if (!text.trimmed().isEmpty())
        where = QStringLiteral(" at the end of the text");

    const QString length =
        quoted.IsShortened() ? QStringLiteral(", %1 characters long").arg(Count(quoted.Length())) : QString();
    QString message = QStringLiteral("The field «%1» holds «%2»%3, which is not a number: %4%5")
                          .arg(fieldName, quoted.Quote(), length, problem, where);

    // Every other code point the quote shows gets its name, so none is left to guess.
    QStringList legend;
    for (const char32_t character : quoted.ShownInvisibles()) {
        if (character != named)
            legend << QuotedText::CharacterName(character);
    }
    if (!legend.isEmpty()) {
        message += QStringLiteral(". The quote shows invisible characters by their code points: %1")
                       .arg(legend.join(QStringLiteral(", ")));
    }
    return message;
}
