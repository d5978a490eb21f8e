#pragma once
// What the view window's picture shows, in words, for a screen reader: the picture's accessible
// description. A run changes it at every frame, far faster than anyone can listen, so the
// words reach the reader at most a few times a second, the latest words always last.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;
struct RunPlace;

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
    QString Description() const { return said_; }
    // New words for the picture: said at once when the last were said long enough ago, else
    // kept and said when the interval is over, unless newer words replace them meanwhile.
    void Describe(const QString& description);
    void Describe(const RunPlace& place);

    // The shortest time between two descriptions, in milliseconds.
    void SetInterval(int milliseconds) { interval_ = milliseconds; }

signals:
    // New words were said, with the accessible event that tells a reader.
    void Said(const QString& description);

private:
    void Say(const QString& description);

    QWidget& picture_;
    QString said_;
    QString pending_;
    QTimer delay_;
    QElapsedTimer sinceSaid_;
    int interval_ = 250; // four descriptions a second: a reader can still finish a phrase
};
