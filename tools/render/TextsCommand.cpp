#include "assets/Fonts.h"
#include "assets/TextLines.h"
#include "assets/Texts.h"
#include "controls/TextBoxes.h"
#include "core/Stage.h"
#include "platform/Clock.h"
#include "popups/GeneralConfirmationPanel.h"
#include "render/Command.h"
#include "render/ContactSheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Zolvani_CorePlugin)
Q_IMPORT_QML_PLUGIN(Zolvani_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Zolvani_PopupsPlugin)

namespace {

constexpr int cellSide = 420;
constexpr int columns = 10;

/// The ids of the bundle's messages, in the order of its English file.
QStringList messageIds() {
    QFile file(TRANSLATIONS "/mobile_en_US.ts");
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read " + file.fileName());
    QStringList ids;
    for (QXmlStreamReader reader(&file); !reader.atEnd();)
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"message")
            ids << reader.attributes().value("id").toString();
    return ids;
}

QQuickItem* itemNamed(QQuickItem* root, const QString& name) {
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = itemNamed(child, name))
            return found;
    return nullptr;
}

/// Values that a user would have, for the parameters of the texts that take them, as the app puts them in.
const QHash<QString, QStringList> sampleArguments{
    {"an_email_has_been_sent_to", {"alexandra.konstantinopoulou@example.com"}},
    {"device_consent_question", {heldName("Alexandra Konstantinopoulou")}},
    {"device_no_photos_hint", {"/home/alexandra/Pictures"}},
    {"device_selected_count", {"3", "10"}},
    {"picture_saved_as", {"Zolvani_20240320_140537-2.jpg", "Pictures"}},
};

/// Counts for the texts whose words follow a count, so that each of a language's plural forms shows: one, a few, many.
const QHash<QString, QList<int>> sampleCounts{{"layout_leaves_out_photos", {1, 3, 5}}};

QString filled(const QString& id, int count) {
    static const QRegularExpression parameter("%\\d|%n");
    QString text = qtTrId(qPrintable(id), count);
    for (const QString& value : sampleArguments.value(id))
        text = text.arg(value);
    if (text.contains(parameter))
        fail("no sample value for the parameters of " + id);
    return text;
}

/// A text as one box shows it: its lines, and a picture of the box.
struct Shown {
    QString kind;
    QStringList lines;
    QImage picture;
    /// What the sheet writes above the box.
    QString caption = kind;
};

/// The boxes of the screen of a 640 x 1136 phone, as the app shows them.
class Screen {
public:
    Screen() : m_stage({}), m_box(m_stage) {
        Clock::hold();
        m_label.setData("import QtQuick\n"
                        "import Zolvani.Controls\n"
                        "Rectangle {\n"
                        "    required property textBox box\n"
                        "    required property string message\n"
                        "    readonly property string lines: label.text\n"
                        "    width: label.maximumWidth + 24\n"
                        "    height: label.height + 24\n"
                        "    border.color: Theme.outline\n"
                        "    WrappedLabel {\n"
                        "        id: label\n"
                        "        anchors.centerIn: parent\n"
                        "        box: parent.box\n"
                        "        message: parent.message\n"
                        "        horizontalAlignment: Text.AlignHCenter\n"
                        "    }\n"
                        "}\n",
                        {});
    }

    /// With the sign that the app gives this text.
    Shown toast(const QString& id, const QString& message) {
        m_box.toast(message, GeneralConfirmationPanel::toastOf(id.toStdString()));
        return messageBox("toast", Stage::Layer::PopUp);
    }

    Shown question(const QString& message) {
        m_box.ask(message, {});
        Shown shown = messageBox("question", Stage::Layer::Question);
        // A question stays until it is answered, and a toast would wait for that.
        m_box.cancel();
        return shown;
    }

    /// The text in a plain box of that kind, which a frame shows as wide as its lines may be.
    Shown inBox(const TextBox& box, const QString& message) {
        QQuickItem* layer = m_stage.layer(Stage::Layer::Top);
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(m_label.createWithInitialProperties(
            {{"box", QVariant::fromValue(box)}, {"message", message}, {"parent", QVariant::fromValue(layer)}})));
        if (!item)
            fail("cannot lay out a " + box.kind + ": " + m_label.errorString());
        const QImage picture = grabbed(*item);
        return {box.kind, item->property("lines").toString().split(u'\n'), picture};
    }

private:
    /// The lines of the message and a picture of its box, which holds the label in a row or a column.
    Shown messageBox(const QString& kind, Stage::Layer layer) {
        Clock::advance(1000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QQuickItem* label = itemNamed(m_stage.layer(layer), "message");
        if (!label)
            fail("the message box shows no message");
        const QImage picture = grabbed(*label->parentItem()->parentItem(), 8);
        return {kind, label->property("text").toString().split(u'\n'), picture};
    }

    /// The item as the window shows it, with that much of what lies round it.
    QImage grabbed(const QQuickItem& item, int margin = 0) {
        QCoreApplication::processEvents();
        const QImage screen = m_stage.window().grabWindow();
        const QRectF box = item.mapRectToScene(QRectF({}, item.size()));
        const double scale = screen.width() / double(m_stage.window().width());
        const QRect place = QRectF(box.topLeft() * scale, box.size() * scale)
                                .toAlignedRect()
                                .adjusted(-margin, -margin, margin, margin) &
                            screen.rect();
        return screen.copy(place);
    }

    Stage m_stage;
    GeneralConfirmationPanel m_box;
    QQmlComponent m_label{&m_stage.engine()};
};

/// The boxes one above the other, each under its kind, at their size on a square of the sheet's ground.
Image cellOf(const std::vector<Shown>& boxes) {
    constexpr int gap = 8;
    constexpr int captionHeight = 30;
    int side = 600;
    int height = 0;
    for (const Shown& shown : boxes) {
        side = std::max(side, shown.picture.width());
        height += captionHeight + shown.picture.height() + gap;
    }
    QImage cell(QSize(side, side).expandedTo({0, height}).expandedTo({height, 0}), QImage::Format_RGB32);
    cell.fill(0x4A4E57);
    QPainter painter(&cell);
    QFont font = Fonts::regular();
    font.setPixelSize(22);
    painter.setFont(font);
    painter.setPen(0xC5CDDA);
    int y = (cell.height() - height) / 2;
    for (const Shown& shown : boxes) {
        painter.drawText(QRect(0, y, cell.width(), captionHeight), Qt::AlignCenter, shown.caption);
        painter.drawImage((cell.width() - shown.picture.width()) / 2, y + captionHeight, shown.picture);
        y += captionHeight + shown.picture.height() + gap;
    }
    painter.end();
    return Image::fromQImage(cell);
}

QString field(QString text) {
    return text.replace(u'\t', u' ');
}

void renderTexts(const QStringList& arguments) {
    const QString& locale = arguments[0];
    if (!Texts::locales().contains(locale))
        fail("no texts for " + locale);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    Texts::install(locale);
    Fonts::load();

    const QDir folder(arguments[1]);
    if (!QDir().mkpath(folder.path()))
        fail("cannot make " + folder.path());
    QFile table(folder.filePath(locale + ".tsv"));
    if (!table.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail("cannot write " + table.fileName());

    const QList<TextBox> kinds = TextBoxes::all();

    const TextBoxes named;
    Screen screen;
    // A text that no box wraps is a one-line label or a button's, and not listed.
    QStringList ids = messageIds();
    ids.removeIf([&](const QString& id) {
        return std::ranges::none_of(kinds, [&](const TextBox& box) { return box.keys.contains(id); });
    });
    ContactSheet sheet({.cellSide = cellSide, .columns = columns, .rows = int(ids.size() + columns - 1) / columns});
    for (const QString& id : ids) {
        std::vector<Shown> boxes;
        std::vector<QString> paths;
        for (const int count : sampleCounts.value(id, {-1})) {
            const QString message = filled(id, count);
            for (const TextBox& box : kinds) {
                if (!box.keys.contains(id))
                    continue;
                if (box.kind == named.toast.kind)
                    boxes.push_back(screen.toast(id, message));
                else if (box.kind == named.question.kind)
                    boxes.push_back(screen.question(message));
                else
                    boxes.push_back(screen.inBox(box, message));
                paths.push_back(box.paths.value(id));
                if (!paths.back().isEmpty())
                    boxes.back().caption += ", through " + paths.back();
                if (count >= 0)
                    boxes.back().caption += QString(", for %1").arg(count);
            }
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (qsizetype line = 0; line < boxes[i].lines.size(); ++line)
                table.write(QString("%1\t%2\t%3\t%4\t%5\n")
                                .arg(id, boxes[i].kind)
                                .arg(line + 1)
                                .arg(field(boxes[i].lines[line]), field(paths[i]))
                                .toUtf8());
        sheet.add(id, cellOf(boxes));
    }
    sheet.save(folder.path(), locale);
}

const Command texts("texts LOCALE DIR", renderTexts);

} // namespace
