#pragma once

#include "core/PopUp.h"
#include "core/TextEntry.h"

class Device;

/// The pop-up in which the wording of a text item is typed. Every way out but Done leaves the item as it was.
class KeyBoardDonePanel : public PopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY opened)
    Q_PROPERTY(QString text READ text NOTIFY opened)
    Q_PROPERTY(int align READ align NOTIFY opened)
    /// What the field holds now.
    Q_PROPERTY(QString typed MEMBER m_typed)

public:
    KeyBoardDonePanel(Stage& stage, const Device& device);

    /// Does nothing while the pop-up is open.
    void openFor(TextEntry entry);

    bool isEdit() const { return m_entry.isEdit; }
    const QString& text() const { return m_entry.text; }
    int align() const { return m_entry.align; }
    /// The field holds a wording other than the one that it opened with, which only Done would keep.
    bool holdsTyping() const { return isOpen() && m_typed != m_entry.text; }

    Q_INVOKABLE void doneButton_clickHandler(const QString& text);
    Q_INVOKABLE void cancelbutton_clickHandler() { close(); }

private:
    TextEntry m_entry;
    QString m_typed;
};
