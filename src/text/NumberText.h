#pragma once
// The rule by which every number typed into the panel becomes a double: blanks, an optional
// sign, digits with an optional ".", an optional exponent, trailing blanks. The separator is
// always ".", whatever the locale. A text of any other shape is refused, with the place where
// it goes wrong.

#include <cstddef>
#include <string>
#include <string_view>

struct NumberReading {
    bool IsNumber = false;
    double Value = 0.0;               // the correctly rounded value, when IsNumber
    std::size_t ErrorPosition = 0;    // 0-based index of the first character that breaks the shape
                                      // (the text's length when the text ends too early)
    std::string Problem;              // what is wrong there, as a short phrase for the user
    bool UnexpectedCharacter = false; // Problem names the character at ErrorPosition only by its
                                      // kind, so a caller that sees the whole text may name it better
};

// Reads a whole text. A magnitude that does not round to a finite double throws
// FloatFault "Floating point overflow"; a tiny one gives a subnormal or zero.
NumberReading ReadNumber(std::string_view text);

// The shortest text that reads back as the value, in fixed or exponent form, whichever is
// shorter (fixed on a tie): "0.1", "1e+300", "123456", "1e+05". The same on every processor.
std::string ShortestText(double value);
// The value to the given number of significant figures, as printf's "%.*g" writes it.
std::string RoundedText(double value, int figures);
