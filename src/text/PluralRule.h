#pragma once
// A language's plural rule, as a catalogue's header states it ("nplurals=3; plural=(n==1 ? 0 : …);"):
// the C expression of n that picks a message's form, read once and evaluated for any count.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PluralRule {
public:
    // English's rule, and any catalogue's that states none: one form for 1, another for the rest.
    PluralRule();

    // The rule of a header's "Plural-Forms:" value, or nothing when it is not one: a syntax error,
    // no form at all, or more forms than any language has.
    static std::optional<PluralRule> Read(std::string_view forms);
    // The rule a catalogue's header gives, or English's where the header states none.
    static std::optional<PluralRule> OfHeader(std::string_view header);

    int Forms() const { return forms_; }
    // The form for a count, counted from 0. Arithmetic is on unsigned longs, as C's gettext does
    // it, so a rule picks the same form here as there; a rule that divides by zero or names a
    // form past its last gives the first.
    int FormOf(unsigned long count) const;

    // Past this many forms a header is refused; the languages with most have six.
    static constexpr int MostForms = 16;

private:
    // The expression as a tree in one array: each node names its operands by their index.
    struct Node {
        enum Kind : uint8_t {
            Count,
            Number,
            Not,
            Multiply,
            Divide,
            Remainder,
            Add,
            Subtract,
            Less,
            Greater,
            LessOrEqual,
            GreaterOrEqual,
            Equal,
            NotEqual,
            And,
            Or,
            Choose
        };
        Kind What = Count;
        unsigned long Value = 0; // a Number's
        int Operands[3] = {-1, -1, -1};
    };
    class Parser;

    std::optional<unsigned long> Evaluate(int node, unsigned long count) const;

    int forms_ = 2;
    std::vector<Node> nodes_;
    int root_ = -1;
};
