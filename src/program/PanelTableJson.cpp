// The panel's table written as JSON by hand: the layer links no JSON library, and the table is
// a few flat lists.

#include "PanelTableJson.h"

#include "PanelTable.h"
#include "ProgramConstants.h"
#include "SpeedWords.h"

#include <array>
#include <cstdio>
#include <vector>

// Turns the panel's table into one JSON object, built from strings inside out. JsonString quotes
// and escapes text, Number writes integers, and Member, Array and Object wrap pieces that are
// already JSON. PanelTableJson first collects the lists for fields, rows, groups and labels, then
// sets them into the outer object. Rows refer to fields, and groups to rows, by their index in
// those lists, so the order of the lists is part of the result.
std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (const char character : text) {
        // Where char is signed, the bytes of a UTF-8 letter are negative and would pass the test
        // for control characters below. As unsigned values they are 0x80 or more.
        const auto byte = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\') {
            json += '\\';
            json += character;
        } else if (byte < 0x20) {
            std::array<char, 7> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\u%04x", byte);
            json += escaped.data();
        } else {
            // Bytes of a UTF-8 sequence go through one by one unchanged, so the output has the
            // encoding of the input.
            json += character;
        }
    }
    return json + "\"";
}

namespace {

std::string Members(const std::vector<std::string>& members) {
    std::string json;
    for (const std::string& member : members)
        json += (json.empty() ? "" : ", ") + member;
    return json;
}

std::string Object(const std::vector<std::string>& members) {
    return "{" + Members(members) + "}";
}

std::string Array(const std::vector<std::string>& items) {
    return "[" + Members(items) + "]";
}

// Only the key is quoted here. The value must already be JSON, so plain text has to go through
// Text first, or it would land in the output without quotes or escapes.
std::string Member(std::string_view key, const std::string& value) {
    return JsonString(key) + ": " + value;
}

std::string Text(std::string_view text) {
    return JsonString(text);
}

std::string Number(int number) {
    return std::to_string(number);
}

// Writes out the indices a row or group covers: first 6 and count 3 give 6, 7, 8. A count of 0
// gives an empty list.
std::vector<std::string> Range(int first, int count) {
    std::vector<std::string> numbers;
    for (int number = first; number < first + count; ++number)
        numbers.push_back(Number(number));
    return numbers;
}

} // namespace

std::string PanelTableJson(std::string_view version) {
    std::vector<std::string> fields;
    for (int field = 0; field < SceneFieldCount; ++field)
        fields.push_back(Object({Member("widget", Text(PanelFieldWidgets[static_cast<std::size_t>(field)])),
                                 Member("name", Text(PanelFieldName(field))),
                                 Member("text", Text(PanelInitialText(field)))}));
    std::vector<std::string> rows;
    for (const PanelRow& row : PanelRows)
        rows.push_back(Object({Member("widget", Text(row.LabelWidget)), Member("text", Text(row.Label)),
                               Member("fields", Array(Range(row.FirstField, row.FieldCount)))}));
    std::vector<std::string> groups;
    for (const PanelGroup& group : PanelGroups)
        groups.push_back(
            Object({Member("widget", Text(group.HeadingWidget)), Member("text", Text(group.Heading)),
                    Member("rows", Array(Range(group.FirstRow, group.RowCount)))}));
    std::vector<std::string> speedLabels;
    for (const std::string_view label : PanelSpeedBar.LabelWidgets)
        speedLabels.push_back(Text(label));
    std::vector<std::string> speedWords;
    // Both ends are included, so the words for a position stand at index position minus minimum in
    // the list.
    for (int position = PanelSpeedBar.Minimum; position <= PanelSpeedBar.Maximum; ++position)
        speedWords.push_back(Text(SpeedWords(position)));
    std::vector<std::string> smallLabels;
    for (const std::string_view label : SmallLabelWidgets)
        smallLabels.push_back(Text(label));

    return Object({
               Member("fields", Array(fields)),
               Member("rows", Array(rows)),
               Member("groups", Array(groups)),
               Member("hint",
                      Object({Member("widget", Text(NumberHintWidget)), Member("text", Text(NumberHint))})),
               Member("version", Object({Member("widget", Text(VersionWidget)),
                                         Member("tip", Text(VersionTip(version)))})),
               Member("speedBar",
                      Object({Member("widget", Text(PanelSpeedBar.Widget)),
                              Member("name", Text(PanelSpeedBar.Name)), Member("labels", Array(speedLabels)),
                              Member("minimum", Number(PanelSpeedBar.Minimum)),
                              Member("maximum", Number(PanelSpeedBar.Maximum)),
                              Member("value", Number(PanelSpeedBar.Initial)),
                              Member("words", Array(speedWords))})),
               Member("labelPixelSize", Number(LabelPixelSize)),
               Member("smallLabels", Array(smallLabels)),
               Member("smallLabelPixelSize", Number(SmallLabelPixelSize)),
               Member("narrowestLetterSpacing", Number(NarrowestLetterSpacing)),
               Member("picture", Object({Member("size", Number(PictureSize)),
                                         Member("description", Text(EmptyPictureDescription))})),
           }) +
           "\n";
}
