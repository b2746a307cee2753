#pragma once

#include "controls/SettingsPanel.h"
#include "controls/lists/ToolOptionEntry.h"

#include <QColor>
#include <QtQmlIntegration/qqmlintegration.h>

class FreeItemLayer;

/// The options of the active sticker: colour and opacity, layer order, flips, copy and delete.
class GoodiesSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QList<ToolOptionEntry> rows READ rows CONSTANT)
    /// From 0 to 1.
    Q_PROPERTY(double opacity READ opacity NOTIFY opacityChanged)

public:
    explicit GoodiesSettings(FreeItemLayer& layer);

    SettingsPanel panel();
    static QList<ToolOptionEntry> rows();
    double opacity() const;

    Q_INVOKABLE void choose(int row);
    Q_INVOKABLE void changeColor(QColor color, bool isBacktoOriginal);
    Q_INVOKABLE void changeOpacity(double percent);
    /// One of "send_forward", "send_backward", "fliph" and "flipv".
    Q_INVOKABLE void arrangeProperty(const QString& id);

signals:
    void opacityChanged();
    void deletionBegan();

private:
    FreeItemLayer& m_layer;
};
