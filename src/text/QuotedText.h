#pragma once
// A text the user typed, made fit to quote inside a sentence of a report: short enough for a
// screen, with every invisible character shown by its code point, and kept from reordering
// the sentence around it. The panel, the scene file reader and the command line all quote
// through here, so a text reads the same in every report, and characters are counted here
// alone. Texts are UTF-8; a byte that is not part of a well-formed sequence stands for U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class QuotedText {
public:
    // A text of at most this many columns is quoted whole.
    static constexpr int WholeColumns = 60;
    // A longer one is quoted as pieces of at most this many columns each: its start, the place
    // of the fault when that lies between, and its end, with "…" for what is left out.
    static constexpr int PieceColumns = 20;

    // faultIndex counts code points from 0; the text's length, or more, means its end.
    QuotedText(std::string_view text, std::size_t faultIndex);

    // The quote, without guillemets; isolated when it would otherwise reorder its sentence.
    const std::string& Quote() const { return quote_; }
    bool IsShortened() const { return shortened_; }
    // The whole text's length in code points, as the user counts characters.
    std::size_t Length() const { return codePoints_.size(); }
    // The invisible characters that the quote shows by their code points, each once, in order.
    const std::vector<char32_t>& ShownInvisibles() const { return shownInvisibles_; }

    // The quote between guillemets, with the text's whole length when it is shortened:
    // "«1 1 1…1 1», 32,767 characters long". For a text that has no fault to show.
    static std::string Guillemets(std::string_view text);
    // This quote between guillemets, with the text's whole length when it is shortened.
    static std::string Framed(const QuotedText& quoted);

    // A path or a file's name as a report names it: as it is when every character shows and none
    // can reorder the sentence, so "cannot write out/run.gif: …" reads as a shell prints it;
    // otherwise quoted as Guillemets quotes typed text, a long one shortened around its first
    // invisible character, so that no control sequence reaches a terminal and none hides.
    static std::string Path(std::string_view path);

    // Whether a character shows nothing a reader could point at: a control or format
    // character, a space other than the plain blank, or one that fonts ignore. A tab reads as
    // the gap it makes, so it stays as it is.
    static bool IsInvisible(char32_t character);
    // "U+200B ZERO WIDTH SPACE"; a character without a name gets its kind, as in "<control>".
    static std::string CharacterName(char32_t character);
    // How an invisible character stands in a quote: "[U+200B]".
    static std::string Marker(char32_t character);
    // The text between first-strong and pop directional isolates when it holds a right-to-left
    // or Arabic-number character; any other text cannot reorder a left-to-right sentence, so it
    // stays as typed.
    static std::string Isolated(std::string_view text);

    // The length of the well-formed UTF-8 sequence at the start of text, or 0 when there is
    // none (overlong forms, surrogates and code points beyond U+10FFFF included).
    static std::size_t SequenceLength(std::string_view text, char32_t* codePoint = nullptr);
    static bool IsUtf8(std::string_view text);
    // The text's code points; each byte of an ill-formed sequence gives one U+FFFD.
    static std::vector<char32_t> CodePoints(std::string_view text);
    // How many code points the first `bytes` bytes of the text hold.
    static std::size_t CodePointsIn(std::string_view text, std::size_t bytes);
    // A count that is only read, grouped as the user's language groups it: "32,767" in English.
    static std::string Count(std::size_t number);
    static std::string Utf8(char32_t character);

private:
    int Columns(std::size_t index) const;
    std::string Piece(std::size_t begin, std::size_t end);

    std::vector<char32_t> codePoints_;
    std::string quote_;
    bool shortened_ = false;
    std::vector<char32_t> shownInvisibles_;
};
