#pragma once

#include "core/Stage.h"

#include <QPointer>

/// The presenter of a modal pop-up. Its view fills the application, draws its own backdrop and exists only while the
/// pop-up is open; nothing beneath it takes input.
class PopUp : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// `view` is a name for `Stage::makeView`.
    PopUp(Stage& stage, QString view, Stage::Layer layer = Stage::Layer::PopUp);
    ~PopUp() override;

    /// Shows the pop-up over all others; an open one only comes to the front.
    void open();
    /// Safe to call from one of the view's own handlers. Hold a pop-up that is dropped on closing in a `LaterPtr`.
    void close();
    bool isOpen() const { return !m_shield.isNull(); }
    /// The back key, while this pop-up is the front one of the top or the device layer. The application's own pop-ups
    /// lie beneath those, and it gives them the key in its own order.
    virtual void back() { close(); }

signals:
    void opened();
    void closed();

protected:
    Stage& stage() const { return m_stage; }
    /// Takes effect at the next opening.
    void setLayer(Stage::Layer layer) { m_layer = layer; }
    /// Until it closes, an open pop-up is not covered by those that open after it.
    void stayInFront();

private:
    Stage& m_stage;
    QString m_view;
    Stage::Layer m_layer;
    QPointer<QQuickItem> m_shield;
};
