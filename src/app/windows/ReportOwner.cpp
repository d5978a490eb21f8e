// The owner of the reports of the action under way.

#include "ReportOwner.h"

namespace {

QPointer<QWidget> current;

} // namespace

ReportOwner::ReportOwner(QWidget* window) : previous_(current) {
    current = window;
}

ReportOwner::~ReportOwner() {
    current = previous_;
}

QWidget* ReportOwner::Current() {
    return current;
}
