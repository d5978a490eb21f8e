// The history of field texts that the program set, step by step.

#include "FieldTextHistory.h"

#include <algorithm>

void FieldTextHistory::Record(Step before) {
    if (!before.empty())
        steps_.push_back(std::move(before));
}

bool FieldTextHistory::CanUndo(int field) const {
    return !steps_.empty() && std::any_of(steps_.back().begin(), steps_.back().end(),
                                          [field](const FieldText& text) { return text.Field == field; });
}

FieldTextHistory::Step FieldTextHistory::Undo() {
    if (steps_.empty())
        return {};
    Step latest = std::move(steps_.back());
    steps_.pop_back();
    return latest;
}
