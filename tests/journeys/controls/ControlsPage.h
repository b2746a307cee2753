#pragma once

#include "support/StageDriver.h"

#include <QQmlPropertyMap>
#include <gmock/gmock.h>

/// A white page of controls, written in QML by each test. Its handlers report with `note(text)`.
class ControlsPage : public testing::Test, public StageDriver {
protected:
    void show(const QString& controls, QSize screen = {640, 1136}, Pointer pointer = Pointer::Finger);

    /// Makes a value known to the page as `given.<name>`, as a presenter's property would be.
    template <typename T>
    void give(const QString& name, const T& value) {
        m_given.insert(name, QVariant::fromValue(value));
    }

    /// What the page has noted since the last call.
    std::vector<std::string> notes();
    /// Runs a script in the page's scope.
    QVariant run(const QString& script);
    QColor colourAt(QPointF point) const { return screenshot().pixelColor(point.toPoint()); }
    Stage& stage() { return *m_stage; }

private:
    QQmlPropertyMap m_given;
    std::unique_ptr<Stage> m_stage;
    QQuickItem* m_page = nullptr;
};
