// A run fault's cause as a report gives it. The value alone: RunFaultFinding.cpp finds the cause
// and RunFaultAdvice words it.

#include "RunFaultCause.h"

#include "Translation.h"

std::string RunFaultCause::Message(const std::string& faultText) const {
    if (Explanation.empty())
        return Tr(faultText);
    return Filled(Tr("{fault}. {explanation}"), {{"fault", Tr(faultText)}, {"explanation", Explanation}});
}
