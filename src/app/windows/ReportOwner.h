#pragma once
// The window whose action is under way: a failure report raised meanwhile without a window of
// its own stands over this one.

#include <QPointer>
#include <QWidget>

class ReportOwner {
public:
    // Makes the window the owner until this scope ends; scopes nest, as actions do when one
    // runs inside another's event loop.
    explicit ReportOwner(QWidget* window);
    ~ReportOwner();
    ReportOwner(const ReportOwner&) = delete;
    ReportOwner& operator=(const ReportOwner&) = delete;

    // The owner of the innermost scope, or null outside every scope or once it is gone.
    static QWidget* Current();

private:
    QPointer<QWidget> previous_;
};
