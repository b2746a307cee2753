#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// The one selected row of a list. A tap moves it without breaking a binding on `index`; only a tap is announced.
class ListSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// -1 for none.
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)

public:
    int index() const { return m_index; }
    void setIndex(int index);

    /// Selects the row as the user's choice.
    Q_INVOKABLE void tap(int index);
    /// Goes back to the row that the owner set last, for when the rows are replaced.
    Q_INVOKABLE void forgetTaps() { moveTo(m_ownersIndex); }

signals:
    void indexChanged();
    /// The user has chosen another row.
    void change(int index);
    /// The user has tapped a row, selected already or not. It follows `change`.
    void itemClick(int index);

private:
    bool moveTo(int index);

    int m_index = -1;
    int m_ownersIndex = -1;
};
