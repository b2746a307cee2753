#pragma once

#include "core/PublicVarsList.h"

#include <array>
#include <memory>

struct DeviceProfile;
class QPointerEvent;
class QQuickItem;
class QQuickWindow;
Q_MOC_INCLUDE(<QQuickItem>)

/// The phone-shaped window: a fixed number of screen pixels, scaled as a whole, holding the layers that views go into.
class Stage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The unclipped layer for callouts and value tips.
    Q_PROPERTY(QQuickItem* topLayer READ topLayer CONSTANT)
    /// Device pixels to one screen pixel of the stage.
    Q_PROPERTY(double pixelRatio READ pixelRatio NOTIFY pixelRatioChanged)

public:
    /// Back to front. The device's own screens take input also while the application takes none, and a question takes
    /// it over everything: whatever the user was at waits beneath it as it was.
    enum class Layer { View, PopUp, Top, Device, Question };

    struct Screen {
        QSize size{640, 1136};
        int dpi = 326;
        QString osDescription;
    };

    static Screen screenOf(const DeviceProfile& profile);

    explicit Stage(const Screen& screen);
    ~Stage() override;
    static Stage* create(QQmlEngine* engine, QJSEngine*);

    PublicVarsList& gLength() { return m_gLength; }
    QQmlEngine& engine() { return *m_engine; }
    QQuickWindow& window() { return *m_window; }
    QQuickItem* layer(Layer layer) const { return m_layers.at(static_cast<size_t>(layer)); }
    QQuickItem* topLayer() const { return layer(Layer::Top); }
    double pixelRatio() const { return m_pixelRatio; }
    /// The screen has a notch and a home bar, which the layers keep clear of.
    bool IS_IPHONE_X() const { return m_usableArea.size() != m_screenSize; }

    /// Opens the window, as large as the monitor allows.
    void show();

    /// Makes a view such as "Editor/EditorView" that fills `parent` and belongs to it.
    /// `presenter` goes into the view's required property of that name.
    QQuickItem* makeView(const QString& name, QObject* presenter, QQuickItem* parent);
    /// Destroys every view, so that none outlives the presenter that it is bound to.
    void clear();

    void setInputEnabled(bool enabled);
    bool isInputEnabled() const;
    /// A pop-up of the application lies over its views, a question included.
    bool showsPopUp() const;
    /// One of the device's own screens lies over the application.
    bool showsDeviceScreen() const;
    bool showsQuestion() const;
    /// Hands the keyboard to the frontmost pop-up of any layer, which gets it back for the field that had it there.
    void focusFrontPopUp();

signals:
    /// The back key, meant for the application: nothing in front of its pop-ups and views takes it.
    void backKey();
    /// The back key while a question shows. It is meant for the application too, but not for what waits beneath the
    /// question, even a device's screen.
    void questionBackKey();
    /// A modal pop-up has come over whatever was showing. A question does not: once it is answered, the user is where
    /// they were.
    void covered();
    void pixelRatioChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveBackKey();
    bool cancelsCoveredPresses(QPointerEvent& event) const;
    /// A pop-up, or the lock that takes input from the application, lies in front of the item.
    bool isCovered(const QQuickItem& item) const;
    void fitToWindow();

    const QSize m_screenSize;
    const QRect m_usableArea;
    PublicVarsList m_gLength;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_screen;
    QQuickItem* m_inputLock;
    std::array<QQuickItem*, 5> m_layers{};
    double m_pixelRatio = 1;
};
