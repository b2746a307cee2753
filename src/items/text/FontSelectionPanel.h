#pragma once

#include "controls/SettingsPanel.h"
#include "platform/Clock.h"

#include <QFont>
#include <QtQmlIntegration/qqmlintegration.h>

class TextToolContainer;

/// The font chooser: the app's own fonts ("ours"), or the device's ("yours"), which are read on first demand.
class FontSelectionPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isOurFonts MEMBER m_isOurFonts NOTIFY rowsChanged)
    Q_PROPERTY(QStringList rows READ rows NOTIFY rowsChanged)
    /// The font of the text, which neither list may hold.
    Q_PROPERTY(QString fontName READ fontName NOTIFY fontNameChanged)

public:
    explicit FontSelectionPanel(TextToolContainer& tool);

    SettingsPanel panel();
    QStringList rows() const;
    QString fontName() const;

    Q_INVOKABLE void btnbar_changeHandler(bool isOurFonts);
    Q_INVOKABLE void choose(const QString& fontName);
    /// The face in which a row writes its name.
    Q_INVOKABLE static QFont faceOf(const QString& fontName, int pixelSize);

signals:
    void rowsChanged();
    void fontNameChanged();

private:
    TextToolContainer& m_tool;
    bool m_isOurFonts = true;
    QStringList m_yoursFonts;
    Delay m_reading;
};
