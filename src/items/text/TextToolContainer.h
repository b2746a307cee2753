#pragma once

#include "controls/lists/ToolOptionEntry.h"
#include "items/ItemTool.h"
#include "items/layer/TextTool.h"
#include "items/text/FontSelectionPanel.h"
#include "items/text/TextColorSettings.h"

/// The text tool: adds texts, and edits, restyles, orders, copies and deletes the active one.
class TextToolContainer : public ItemTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QList<ToolOptionEntry> rows READ rows CONSTANT)
    Q_PROPERTY(QList<ToolOptionEntry> alignRows READ alignRows CONSTANT)

public:
    TextToolContainer(const ItemScreen& screen, FreeItemLayer& layer);

    HostedView strip() override { return {"Items/text/TextToolContainerView", this}; }
    /// Adds a first text to a canvas that has none.
    void viewShowHandler() override;
    void listClearIndex() override;

    static QList<ToolOptionEntry> rows();
    static QList<ToolOptionEntry> alignRows();
    Q_INVOKABLE void list1_changeHandler(int row);
    Q_INVOKABLE void textAlignChangeHandler(int row);

    Q_INVOKABLE void addText();
    Q_INVOKABLE void editText();
    /// One of "send_forward", "send_backward", "copy" and "delete".
    Q_INVOKABLE void moreAction(const QString& id);

    /// The style of the text that was worked on last, which the next new text takes over.
    const FontVo& style() const { return m_style; }
    /// Takes over the active text's style.
    void getTextParams();
    void changeFont(const QString& fontName);
    /// Takes the colours and the background setting of that style.
    void changeColors(const FontVo& colors);

    /// These two are the active text's; without one they are a new text's, and cannot be changed.
    TextFinish finish() const;
    void changeFinish(const TextFinish& finish);

    /// A text that the user has not written yet shows the invitation to write only on the screen, and is no part of
    /// the picture.
    bool staysOffPhoto(const FreeItem& item) const;

signals:
    /// `style` or `finish` may be different now.
    void changed();

private:
    void addTextHandler();
    void copyText();
    void openKeyboardPanel(bool isEdit);
    void changeWording(const QString& text);
    void restyle();
    void restyle(const QString& text);
    void reportAdded() const;
    void disposer();

    FontVo m_style;
    bool m_isOpen = false;
    Delay m_keyboardDelay;
    FontSelectionPanel m_fontSelectionPanel;
    TextColorSettings m_textColorSettings;
};
