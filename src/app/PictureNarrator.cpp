// The picture's description, throttled: the first change is said at once, changes that come
// sooner wait for the interval's end, and only the newest of them is said.

#include "PictureNarrator.h"

#include "Graph3d_2005.h"
#include "RunPlace.h"

#include <QAccessible>
#include <QWidget>

// Passes a picture's descriptions on to accessibility at a limited rate. Describe either says the
// words at once or parks them in pending_ until the single-shot timer fires, and both ways end in
// Say. Say restarts the clock that the next Describe measures against.
PictureNarrator::PictureNarrator(QWidget& picture)
    : QObject(&picture), picture_(picture), said_(QStringLiteral("Empty picture")) {
    setObjectName(QStringLiteral("PictureNarrator"));
    delay_.setSingleShot(true);
    connect(&delay_, &QTimer::timeout, this, [this] { Say(pending_); });
}

PictureNarrator* PictureNarrator::Of(const QObject* picture) {
    return picture != nullptr ? picture->findChild<PictureNarrator*>(QString(), Qt::FindDirectChildrenOnly)
                              : nullptr;
}

PictureNarrator* PictureNarrator::OfView() {
    return Draw3D != nullptr ? Of(Draw3D->Image) : nullptr;
}

void PictureNarrator::Describe(const QString& description) {
    // The running timer is not restarted, so a steady stream of changes cannot put off the next
    // words for ever.
    if (delay_.isActive()) {
        pending_ = description;
        return;
    }
    if (!sinceSaid_.isValid() || sinceSaid_.elapsed() >= interval_) {
        Say(description);
        return;
    }
    pending_ = description;
    // With an interval of 250 and 100 milliseconds elapsed, the timer waits the remaining 150.
    delay_.start(static_cast<int>(interval_ - sinceSaid_.elapsed()));
}

void PictureNarrator::Describe(const RunPlace& place) {
    Describe(QString::fromStdString(place.Description()));
}

void PictureNarrator::Say(const QString& description) {
    // The clock restarts even when the words are unchanged and no event follows.
    sinceSaid_.start();
    if (description == said_)
        return;
    said_ = description;
    QAccessibleEvent changed(&picture_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    emit Said(description);
}
