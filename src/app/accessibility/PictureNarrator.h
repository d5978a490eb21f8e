#pragma once
// What the view window's picture shows, in words, for a screen reader: the picture's accessible
// description. The words reach the reader through the program's throttle, at most a few times
// a second, the latest words always last.

#include "DescriptionThrottle.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

class PictureNarrator : public QObject {
    Q_OBJECT

public:
    // Narrates the picture shown by this control, and belongs to it. It starts with the white
    // raster that every view window starts with.
    explicit PictureNarrator(QWidget& picture);

    // The narrator of a control, or nullptr when it has none.
    static PictureNarrator* Of(const QObject* picture);
    // The narrator of the view window's picture, or nullptr before the window exists.
    static PictureNarrator* OfView();

    // The words a reader gets now.
    QString Description() const { return QString::fromStdString(throttle_.Said()); }
    // New words for the picture: said at once when the last were said long enough ago, else
    // kept and said when the interval is over, unless newer words replace them meanwhile.
    void Describe(const QString& description);

    // The shortest time between two descriptions, in milliseconds.
    void SetInterval(int milliseconds) { throttle_.SetInterval(milliseconds); }

signals:
    // New words were said, with the accessible event that tells a reader.
    void Said(const QString& description);

private:
    void SayDue();
    void Told();

    QWidget& picture_;
    DescriptionThrottle throttle_;
    QTimer delay_;
    QElapsedTimer clock_;
};
