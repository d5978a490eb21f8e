#pragma once
// Reading the system's font configuration on a thread of its own while the program opens its
// display, so the first text the windows lay out does not wait for it.

#include <thread>

class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;
    // Waits until the configuration has been read.
    ~FontConfigWarmUp();

private:
    std::thread thread_;
};
