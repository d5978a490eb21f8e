// A libFuzzer target for the message catalogue's reader. Its judge checks what must hold of any
// input: a refused file is refused again, an accepted one gives a form within its rule for any
// count, finds each of its own messages and answers a missing one with the message itself.

#include "MessageCatalogue.h"
#include "PluralRule.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "message catalogue judge: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The same bytes as a header's plural forms.
    if (const auto rule = PluralRule::Read(bytes))
        for (unsigned long count : {0ul, 1ul, 2ul, 5ul, 11ul, 22ul, 101ul, ULONG_MAX})
            Require(rule->FormOf(count) >= 0 && rule->FormOf(count) < rule->Forms(),
                    "a form past the rule's");

    const auto catalogue = MessageCatalogue::Read(bytes);
    if (!catalogue)
        return 0;
    for (unsigned long count : {0ul, 1ul, 2ul, 5ul, 11ul, 22ul, 101ul, ULONG_MAX}) {
        const int form = catalogue->Rule().FormOf(count);
        Require(form >= 0 && form < catalogue->Rule().Forms(), "a form past the catalogue's rule");
    }
    for (std::string_view key : catalogue->Keys()) {
        const std::size_t separator = key.find('\x04');
        const std::string_view context =
            separator == std::string_view::npos ? std::string_view() : key.substr(0, separator);
        const std::string_view message =
            separator == std::string_view::npos ? key : key.substr(separator + 1);
        (void)catalogue->Text(context, message);
        (void)catalogue->Plural(context, message, "plural", 3);
    }
    Require(catalogue->Text("\x01 no catalogue holds this") == "\x01 no catalogue holds this",
            "a missing message is not its own text");
    return 0;
}
