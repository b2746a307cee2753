#pragma once

#include "core/Stage.h"

#include <QImage>
#include <QQuickItem>
#include <functional>

class SteppedAnimations;

/// Uses a stage as a person would: looks for things by name, touches them with real input events, and waits.
///
/// A name is an item's object name, its accessible name or the text that it shows. Points are in the stage's screen
/// pixels. Time is virtual and passes only inside these calls. Any QML warning fails the test.
class StageDriver {
public:
    enum class Pointer { Finger, Mouse };

    StageDriver();
    ~StageDriver();

    void drive(Stage& stage, Pointer pointer = Pointer::Finger);

    // Time
    void wait(int ms);
    /// Long enough for every transition to end, and short enough for a toast to be still there.
    void settle() { wait(1000); }
    /// Waits for something that takes real time too (a server, a worker thread). False after 20 real seconds.
    bool eventually(const std::function<bool()>& condition);

    // Looking
    /// The frontmost item of that name that is on screen now, or null.
    QQuickItem* find(const QString& name) const;
    bool sees(const QString& name) const { return find(name) != nullptr; }
    /// Seen, and not beneath a modal pop-up.
    bool canTouch(const QString& name) const { return findTouchable(name) != nullptr; }
    bool comesToSee(const QString& name);
    /// Presses where the button of that name shows, whatever lies in front of it, and tells whether the press reaches
    /// that button, as it would a finger aimed at what the eye sees there. The press is taken back: nothing is tapped.
    bool pressReaches(const QString& name);
    /// The question with this message is what a finger finds: in front of everything, with its OK taking a press at
    /// its place on the screen. `sees` also finds a question that something else covers.
    bool asksInFront(const QString& message);
    /// Waits until the item can be touched, scrolling lists to get at it. Throws when it cannot.
    QQuickItem& reach(const QString& name);
    QRectF boundsOf(const QQuickItem& item) const;
    QRectF boundsOf(const QString& name) const;
    QImage screenshot() const;
    /// Writes NAME.png into the folder that ZOLVANI_SCREENSHOTS names, if it is set.
    void keepScreenshot(const QString& name) const;

    // Whole gestures, each followed by `settle`
    void tap(const QString& name);
    void tap(QPointF point);
    /// Rests before it lifts, so that a list stays where it was dragged to.
    void drag(QPointF from, QPointF to);
    /// With a mouse's right button, whatever the pointer.
    void dragWithRightButton(QPointF from, QPointF to);
    /// Two fingers on a level line through `centre` go from one distance to another.
    void pinch(QPointF centre, double fromDistance, double toDistance);
    void wheel(QPointF point, int notches);
    /// Drags a list most of a page on (1) or back (-1). False when it is at that end.
    bool scrollPage(QQuickItem& list, int direction);
    /// "\n" is the Enter key and "\b" is Backspace.
    void type(const QString& text);
    void back();

    // Their parts, for what happens in between
    void press(QPointF point);
    void moveTo(QPointF point, int ms = 160);
    void release();
    /// Ends a press without a tap: a finger's is cancelled, the mouse leaves the window before it lets go.
    void withdraw();
    void tapAtOnce(QPointF point);
    void pinchAtOnce(QPointF centre, double fromDistance, double toDistance);
    void wheelAtOnce(QPointF point, int notches);
    void pressKey(Qt::Key key, const QString& text = {});

private:
    enum class Contact { Down, Moved, Up };

    void send(Contact contact, const QList<QPointF>& points);
    QQuickItem* findTouchable(const QString& name) const;
    QQuickItem* scrollTo(const QString& name);

    Stage* m_stage = nullptr;
    Pointer m_pointer = Pointer::Finger;
    QPointF m_position;
    std::unique_ptr<SteppedAnimations> m_animations;
    QtMessageHandler m_earlierHandler;
};
