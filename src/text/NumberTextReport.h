#pragma once
// What to tell the user about a text typed where a number belongs and refused, with the text
// quoted as QuotedText quotes it: the panel puts "The field «A, x» " before it, the scene file
// reader the field's name. And how a number the program computed is written in a report.

#include "NumberText.h"

#include <cstddef>
#include <string>
#include <string_view>

// Each report is one sentence about the number its subject names ("The field «A, x»", "«eye»'s x",
// "--eye's y"): the subject, already in the user's language, is its first placeholder.

// "«x» holds «5[U+0007]», which is not a number: unexpected character U+0007 <control> at
// position 2", for a text that the number reader refused so.
std::string NotANumberReport(std::string_view subject, std::string_view text, const NumberReading& reading);

// "«x» holds «1e400», too large a number: the largest the program holds is about 1.8e308", for a
// text that the number reader found to overflow.
std::string TooLargeReport(std::string_view subject, std::string_view text);

// The longest text a field holds, in characters: as many as a desktop edit box keeps, so that a
// text read from a file or typed on the page is one the desktop's fields can hold whole. A scene
// file of such texts stays within the size a scene file may have.
constexpr std::size_t MaxFieldCharacters = 32767;

// "«x» holds «000000…0000005», 40,001 characters long, longer than a number may be: at most
// 32,767 characters", for a number whose text is longer than MaxFieldCharacters.
std::string TooLongReport(std::string_view subject, std::string_view text);

// A number the program computed, as a reader takes it in: two significant figures, thousands
// grouped ("4,300"), millions, billions and trillions in words ("4.3 million", "10 billion"),
// and a power of ten beyond ("2.6e15"), written as the user would type it.
std::string PlainNumber(double value);

// The shortest text that the number reader reads back to exactly this double, written as a
// user types it: "0.8660254037844386", "-0.5", "1e300", "5.3e-7".
std::string TypedText(double value);

// An exponent as a user types it: "1e300", "5.3e-7", never "1e+300" or "5.3e-07".
std::string TidyExponent(const std::string& text);

// A field's text read by the number rule: its value, or the whole report of why it holds none,
// naming the field as the panel shows it. "The field «A, y» holds «2O», which is not a number:
// …"; a number too large for a double is reported as the overflow it is, the fault's own text
// first: "Floating point overflow. The field «Scale x, to» holds «1e400», too large …". A number
// longer than a field holds is refused as TooLongReport words it.
struct FieldNumber {
    bool IsNumber = false;
    double Value = 0.0;
    std::string Report; // empty for a number
};
FieldNumber ReadFieldNumber(std::string_view text, const std::string& fieldName);

// A report's message as its box shows it, ended as a sentence when its last character sorts after
// ".": the language's catalogue says how ("{sentence}." in English). The same report goes without
// it after a file's name and line on the command line, as compilers write theirs.
std::string WithFullStop(std::string message);
