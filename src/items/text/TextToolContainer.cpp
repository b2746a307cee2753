/*
 * Runs the text tool: menu rows and panels call in here, and the changes go to the layer's active
 * text. The style kept here mirrors that text and also seeds the next new one, so entry points
 * call getTextParams first to avoid writing an older text's style onto the active one. Style
 * changes go through restyle, which applies them, reads back what the layer made of them and so
 * emits changed. The finish is not mirrored but read from and written to the text item directly.
 */
#include "items/text/TextToolContainer.h"

#include "core/Analytics.h"
#include "core/Shell.h"
#include "core/Stage.h"
#include "items/layer/FreeItemLayer.h"

#include <QLocale>

namespace {

constexpr int keyboardDelayMs = 100;

// Indexes into the list that rows() returns, so both must keep the same order.
enum StripRow { AddRow, FontRow, ColorRow, AlignRow, MoreRow };

// In the order of alignRows(): row 1, for example, is the centred one.
constexpr std::array alignments{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};

/// What a new text says until the user writes it.
QString defaultWording() {
    return qtTrId("unwritten_text");
}

} // namespace

TextToolContainer::TextToolContainer(const ItemScreen& screen, FreeItemLayer& layer)
    : ItemTool(screen, layer, "Text"), m_fontSelectionPanel(*this),
      m_textColorSettings(*this, screen.services.stage.gLength().defaultColors) {
    connect(&layer, &FreeItemLayer::textDeleted, this, [this] {
        // After a deletion the tool either closes, when no text is left, or takes over the style
        // of the text that is active now.
        if (this->layer().textItemscount() == 0)
            disposer();
        else
            getTextParams();
    });
}

void TextToolContainer::viewShowHandler() {
    m_isOpen = true;
    if (layer().textItemscount() == 0)
        addTextHandler();
}

void TextToolContainer::listClearIndex() {
    m_isOpen = false;
    // Otherwise a keyboard still waiting for its delay would open after the user has left the
    // tool.
    m_keyboardDelay.cancel();
    ItemTool::listClearIndex();
}

QList<ToolOptionEntry> TextToolContainer::rows() {
    return {{.type = ToolOptionEntry::TextCallout, .lang = "write", .calloutid = "AddTextCallout"},
            {.type = ToolOptionEntry::TextAction, .src = "textFontIcon", .lang = "font"},
            {.type = ToolOptionEntry::TextAction, .src = "textColorIcon", .lang = "color"},
            {.type = ToolOptionEntry::TextAction, .src = "textAlignIcon", .lang = "align"},
            {.type = ToolOptionEntry::TextCallout, .lang = "more", .calloutid = "TextMoreCallout"}};
}

QList<ToolOptionEntry> TextToolContainer::alignRows() {
    return {{.type = ToolOptionEntry::TextAlign, .src = "alignLeftIcon", .lang = "align_left"},
            {.type = ToolOptionEntry::TextAlign, .src = "justifyIcon", .lang = "align_center"},
            {.type = ToolOptionEntry::TextAlign, .src = "alignRightIcon", .lang = "align_right"}};
}

void TextToolContainer::list1_changeHandler(int row) {
    // Must come before a panel opens, since the panels show the style kept here. The first and
    // last rows are callouts and open no panel.
    getTextParams();
    ToolHost& host = screen().host;
    if (row == FontRow)
        host.openSettingsContainer(m_fontSelectionPanel.panel());
    else if (row == ColorRow)
        host.openSettingsContainer(m_textColorSettings.panel());
    else if (row == AlignRow)
        host.openSettingsContainer({SettingsState::TextAlign, {"Items/text/TextAlignSettings", this}});
}

void TextToolContainer::textAlignChangeHandler(int row) {
    m_style.align = alignments.at(row);
    restyle();
}

void TextToolContainer::addText() {
    addTextHandler();
    getTextParams();
}

void TextToolContainer::editText() {
    getTextParams();
    openKeyboardPanel(true);
}

void TextToolContainer::moreAction(const QString& id) {
    getTextParams();
    if (id == "send_forward")
        layer().transformToolForward();
    else if (id == "send_backward")
        layer().transformToolBackward();
    else if (id == "copy")
        copyText();
    else if (id == "delete")
        layer().deleteItem();
}

void TextToolContainer::getTextParams() {
    // Without an active text the last style stays, ready for the next new text.
    if (const TextTool* item = layer().activeText()) {
        m_style = item->selectedFont();
        emit changed();
    }
}

void TextToolContainer::changeFont(const QString& fontName) {
    m_style.fontName = fontName;
    restyle();
    screen().services.analytics.GaTrackerEvent("TEXT", "FONT_NAME", QLocale().toUpper(fontName));
}

void TextToolContainer::changeColors(const FontVo& colors) {
    // Copies just these three fields, so the font and alignment are not touched by what the caller
    // passes.
    m_style.fontColor = colors.fontColor;
    m_style.bgColor = colors.bgColor;
    m_style.bgTransparent = colors.bgTransparent;
    restyle();
}

TextFinish TextToolContainer::finish() const {
    const TextTool* item = layer().activeText();
    return item ? item->finish() : TextFinish();
}

void TextToolContainer::changeFinish(const TextFinish& finish) {
    if (TextTool* item = layer().activeText()) {
        item->setFinish(finish);
        emit changed();
    }
}

bool TextToolContainer::staysOffPhoto(const FreeItem& item) const {
    // The cast gives null for an item that is no text, and such an item is never held back.
    const auto* text = qobject_cast<const TextTool*>(&item);
    return text && !text->isWritten();
}

void TextToolContainer::addTextHandler() {
    FontVo style = m_style;
    // A new text takes over the last style except for its font, which goes back to the default
    // one.
    style.fontName = FontVo().fontName;
    layer().insertText(defaultWording(), style);
    screen().host.beginChange(ActionType::Text);
    // The keyboard is for whichever text is active when the delay ends; openKeyboardPanel does
    // nothing if there is none by then.
    m_keyboardDelay.start(keyboardDelayMs, [this] { openKeyboardPanel(false); });
    reportAdded();
}

void TextToolContainer::copyText() {
    if (const TextTool* source = layer().activeText()) {
        TextTool& copy = layer().insertText(source->text(), source->selectedFont());
        // Finish and written state are not part of the font style that insertText receives, so
        // they are carried over separately. The written state decides whether the copy belongs to
        // the picture.
        copy.setFinish(source->finish());
        copy.setWritten(source->isWritten());
        reportAdded();
    }
}

void TextToolContainer::openKeyboardPanel(bool isEdit) {
    const TextTool* item = layer().activeText();
    if (!item)
        return;
    screen().services.shell.openKeyboardPanel({.isEdit = isEdit,
                                               .text = item->isWritten() ? item->text() : QString(),
                                               .align = item->selectedFont().align,
                                               .done = [this](const QString& text) { changeWording(text); }});
}

void TextToolContainer::changeWording(const QString& text) {
    if (TextTool* item = layer().activeText()) {
        item->setWritten(!text.isEmpty());
        restyle(text.isEmpty() ? defaultWording() : text);
    }
    reportAdded();
}

void TextToolContainer::restyle() {
    if (const TextTool* item = layer().activeText())
        restyle(item->text());
}

void TextToolContainer::restyle(const QString& text) {
    // Kept aside because getTextParams overwrites the style with what the text really got. A
    // different font name afterwards means that the wanted font was replaced, which the user is
    // told about.
    const QString wantedFont = m_style.fontName;
    layer().changeTextProperties(text, m_style);
    getTextParams();
    // The stand-in is not the user's wording, so a font that lacks its characters is no news to them.
    if (const TextTool* item = layer().activeText(); m_style.fontName != wantedFont && item && item->isWritten())
        screen().services.shell.openToast("one_or_more_character_is_not_supported");
}

void TextToolContainer::reportAdded() const {
    screen().services.analytics.GaTrackerEvent(screen().isCollage() ? "COLLAGE" : "PHOTO_EDITOR", "TEXT", "ADD_TEXT");
}

void TextToolContainer::disposer() {
    // In the collage the text fades on after the user has left the tool.
    if (m_isOpen)
        screen().host.leaveTool();
}
