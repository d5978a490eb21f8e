#pragma once
// The picture's description as a screen reader gets it. A run changes the words at every frame,
// far faster than anyone can listen, so they are said at most once an interval, the latest
// words always last: the first change is said at once, changes that come sooner wait for the
// interval's end, and only the newest of them is said then. Time is whatever clock the face
// keeps, in milliseconds: the desktop's elapsed time, the page's timer.

#include <cstdint>
#include <string>
#include <utility>

class DescriptionThrottle {
public:
    // Four descriptions a second: a reader can still finish a phrase.
    static constexpr int64_t DefaultInterval = 250;

    explicit DescriptionThrottle(std::string first, int64_t interval = DefaultInterval)
        : said_(std::move(first)), interval_(interval) {}

    // New words at `now`; true when they are said at once.
    bool Describe(const std::string& words, int64_t now);
    // Says the waiting words if their time has come; true when that changed what is said.
    bool SayDue(int64_t now);

    const std::string& Said() const { return said_; }
    bool Waiting() const { return waiting_; }
    // When the waiting words are due.
    int64_t DueAt() const { return lastSaid_ + interval_; }

    void SetInterval(int64_t milliseconds) { interval_ = milliseconds; }

private:
    bool Say(const std::string& words, int64_t now);

    std::string said_;
    std::string pending_;
    bool waiting_ = false;
    bool everSaid_ = false;
    int64_t lastSaid_ = 0;
    int64_t interval_;
};
