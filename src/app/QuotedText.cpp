// Quoting what the user typed: shortening a long text around its fault, naming invisible
// characters, and isolating right-to-left text. Character data comes from ICU, which Qt's own
// core already loads, so the names and properties follow the Unicode version of the system.

#include "QuotedText.h"

#include <unicode/uchar.h>

#include <array>

namespace {

constexpr char16_t Ellipsis = u'\u2026';
constexpr char16_t FirstStrongIsolate = u'\u2068';
constexpr char16_t PopDirectionalIsolate = u'\u2069';

// Wide and full-width characters take about two columns of a proportional face.
bool IsWide(char32_t character) {
    const auto width = u_getIntPropertyValue(UChar32(character), UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}

// A character that can move text beside it out of the sentence's left-to-right order.
bool ReordersItsSurroundings(char32_t character) {
    switch (u_charDirection(UChar32(character))) {
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
    case U_ARABIC_NUMBER:
    case U_LEFT_TO_RIGHT_EMBEDDING:
    case U_LEFT_TO_RIGHT_OVERRIDE:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_RIGHT_TO_LEFT_OVERRIDE:
    case U_POP_DIRECTIONAL_FORMAT:
    case U_LEFT_TO_RIGHT_ISOLATE:
    case U_RIGHT_TO_LEFT_ISOLATE:
    case U_FIRST_STRONG_ISOLATE:
    case U_POP_DIRECTIONAL_ISOLATE:
        return true;
    default:
        return false;
    }
}

QString CodePoint(char32_t character) {
    return QStringLiteral("U+%1").arg(QString::number(character, 16).toUpper().rightJustified(4, u'0'));
}

} // namespace

QuotedText::QuotedText(const QString& text, qsizetype faultIndex) : codePoints_(text.toUcs4()) {
    const qsizetype length = codePoints_.size();
    int total = 0;
    for (qsizetype index = 0; index < length && total <= WholeColumns; ++index)
        total += Columns(index);
    if (total <= WholeColumns) {
        quote_ = Isolated(Piece(0, length));
        return;
    }
    shortened_ = true;

    // The pieces grow one character at a time while they stay within their columns.
    const auto fits = [this](int& used, qsizetype index) {
        if (used + Columns(index) > PieceColumns)
            return false;
        used += Columns(index);
        return true;
    };
    qsizetype headEnd = 0;
    for (int used = 0; headEnd < length && fits(used, headEnd);)
        ++headEnd;
    qsizetype tailBegin = length;
    for (int used = 0; tailBegin > headEnd && fits(used, tailBegin - 1);)
        --tailBegin;

    struct Range {
        qsizetype Begin;
        qsizetype End;
    };
    QList<Range> ranges{{0, headEnd}};
    if (faultIndex >= headEnd && faultIndex < tailBegin) {
        // The fault's character first, then its neighbours on both sides in turn, so the user
        // sees what comes before and after it.
        qsizetype begin = faultIndex;
        qsizetype end = faultIndex + 1;
        int used = Columns(faultIndex);
        for (bool grew = true; grew;) {
            grew = false;
            if (begin > headEnd && fits(used, begin - 1)) {
                --begin;
                grew = true;
            }
            if (end < tailBegin && fits(used, end)) {
                ++end;
                grew = true;
            }
        }
        ranges.push_back({begin, end});
    }
    ranges.push_back({tailBegin, length});

    QString quote;
    qsizetype shownEnd = 0;
    for (const Range& range : ranges) {
        if (range.Begin > shownEnd)
            quote += Ellipsis;
        quote += Piece(range.Begin, range.End);
        shownEnd = range.End;
    }
    quote_ = Isolated(quote);
}

int QuotedText::Columns(qsizetype index) const {
    const char32_t character = codePoints_[index];
    if (IsInvisible(character))
        return int(Marker(character).size());
    return IsWide(character) ? 2 : 1;
}

QString QuotedText::Piece(qsizetype begin, qsizetype end) {
    QString piece;
    for (qsizetype index = begin; index < end; ++index) {
        const char32_t character = codePoints_[index];
        if (IsInvisible(character)) {
            piece += Marker(character);
            if (!shownInvisibles_.contains(character))
                shownInvisibles_.push_back(character);
        } else {
            piece += QString::fromUcs4(&character, 1);
        }
    }
    return piece;
}

bool QuotedText::IsInvisible(char32_t character) {
    if (character == U'\t' || character == U' ')
        return false;
    switch (u_charType(UChar32(character))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
        return true;
    default:
        // Fillers and variation selectors are letters or marks that fonts draw as nothing.
        return u_hasBinaryProperty(UChar32(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
    }
}

QString QuotedText::CharacterName(char32_t character) {
    std::array<char, 128> buffer{};
    UErrorCode status = U_ZERO_ERROR;
    int32_t length =
        u_charName(UChar32(character), U_UNICODE_CHAR_NAME, buffer.data(), int32_t(buffer.size()), &status);
    QString name;
    if (U_SUCCESS(status) && length > 0) {
        name = QString::fromLatin1(buffer.data(), length);
    } else {
        // Controls, private-use and unassigned code points have no name, only a kind:
        // "<control-0007>", which repeats the code point that the name already starts with.
        status = U_ZERO_ERROR;
        length = u_charName(UChar32(character), U_EXTENDED_CHAR_NAME, buffer.data(), int32_t(buffer.size()),
                            &status);
        name = U_SUCCESS(status) ? QString::fromLatin1(buffer.data(), length) : QStringLiteral("<unknown>");
        const qsizetype dash = name.lastIndexOf(u'-');
        if (dash > 0 && name.endsWith(u'>'))
            name = name.left(dash) + u'>';
    }
    return CodePoint(character) + u' ' + name;
}

QString QuotedText::Marker(char32_t character) {
    return u'[' + CodePoint(character) + u']';
}

QString QuotedText::Isolated(const QString& text) {
    for (const uint character : text.toUcs4()) {
        if (ReordersItsSurroundings(character))
            return FirstStrongIsolate + text + PopDirectionalIsolate;
    }
    return text;
}
