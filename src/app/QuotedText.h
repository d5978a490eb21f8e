#pragma once
// A text the user typed, made fit to quote inside a sentence of a report: short enough for a
// screen, with every invisible character shown by its code point, and kept from reordering
// the sentence around it.

#include <QList>
#include <QString>

class QuotedText {
public:
    // A text of at most this many columns is quoted whole.
    static constexpr int WholeColumns = 60;
    // A longer one is quoted as pieces of at most this many columns each: its start, the place
    // of the fault when that lies between, and its end, with "…" for what is left out.
    static constexpr int PieceColumns = 20;

    // faultIndex counts code points from 0; the text's length means its end.
    QuotedText(const QString& text, qsizetype faultIndex);

    // The quote, without guillemets; isolated when it would otherwise reorder its sentence.
    const QString& Quote() const { return quote_; }
    bool IsShortened() const { return shortened_; }
    // The whole text's length in code points, as the user counts characters.
    qsizetype Length() const { return codePoints_.size(); }
    // The invisible characters that the quote shows by their code points, each once, in order.
    const QList<char32_t>& ShownInvisibles() const { return shownInvisibles_; }

    // Whether a character shows nothing a reader could point at: a control or format
    // character, a space other than the plain blank, or one that fonts ignore. A tab reads as
    // the gap it makes, so it stays as it is.
    static bool IsInvisible(char32_t character);
    // "U+200B ZERO WIDTH SPACE"; a character without a name gets its kind, as in "<control>".
    static QString CharacterName(char32_t character);
    // How an invisible character stands in a quote: "[U+200B]".
    static QString Marker(char32_t character);
    // The text between first-strong and pop directional isolates when it holds a right-to-left
    // or Arabic-number character; any other text cannot reorder a left-to-right sentence, so it
    // stays as typed.
    static QString Isolated(const QString& text);

private:
    int Columns(qsizetype index) const;
    QString Piece(qsizetype begin, qsizetype end);

    QList<uint> codePoints_;
    QString quote_;
    bool shortened_ = false;
    QList<char32_t> shownInvisibles_;
};
