#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class EditorContainer;

/// What the editor's header bar offers besides back and apply: the list of history steps, and full screen.
class EditorHeaderBarContainer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The `thumb` and the `actionName` of each step.
    Q_PROPERTY(QVariantList historyList READ historyList NOTIFY historyChanged)
    Q_PROPERTY(bool isExpanded READ isExpanded NOTIFY expandedChanged)
    /// How far the bottom panels have slid out, from 0 to 1.
    Q_PROPERTY(double expansion MEMBER m_expansion NOTIFY moved)
    /// The open panel has put controls of its own into the middle of the bar, and whether they are tabs.
    Q_PROPERTY(bool hasSwitches READ hasSwitches NOTIFY contextChanged)
    Q_PROPERTY(bool hasTabs READ hasTabs NOTIFY contextChanged)

public:
    explicit EditorHeaderBarContainer(EditorContainer& editor);

    QVariantList historyList() const;
    Q_INVOKABLE void pickStep(int index);

    bool isExpanded() const { return m_isExpanded; }
    Q_INVOKABLE void setExpanded(bool expanded);
    /// Before a panel transition, which starts from the ordinary layout.
    void leaveFullScreenAtOnce();

    bool hasSwitches() const;
    bool hasTabs() const;

signals:
    void historyChanged();
    void expandedChanged();
    void moved();
    void contextChanged();

private:
    EditorContainer& m_editor;
    bool m_isExpanded = false;
    double m_expansion = 0;
    Tween m_expandTimeLine;
};
