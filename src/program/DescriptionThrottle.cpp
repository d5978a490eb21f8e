// The picture's words, at most one change an interval.

#include "DescriptionThrottle.h"

bool DescriptionThrottle::Describe(const std::string& words, int64_t now) {
    if (waiting_) {
        pending_ = words;
        return false;
    }
    // Words already said are no change, and start no interval.
    if (words == said_)
        return false;
    if (!everSaid_ || now - lastSaid_ >= interval_)
        return Say(words, now);
    pending_ = words;
    waiting_ = true;
    return false;
}

bool DescriptionThrottle::SayDue(int64_t now) {
    if (!waiting_ || now < DueAt())
        return false;
    waiting_ = false;
    // The words may have come back to what was said meanwhile: then nothing changes.
    if (pending_ == said_)
        return false;
    return Say(pending_, now);
}

bool DescriptionThrottle::Say(const std::string& words, int64_t now) {
    said_ = words;
    everSaid_ = true;
    lastSaid_ = now;
    return true;
}
