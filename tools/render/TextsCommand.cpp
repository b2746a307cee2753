#include "assets/Fonts.h"
#include "assets/Texts.h"
#include "core/Stage.h"
#include "platform/Clock.h"
#include "popups/GeneralConfirmationPanel.h"
#include "render/Command.h"
#include "render/ContactSheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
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

/// A message box on the screen of a 640 x 1136 phone, as the app shows it.
class Screen {
public:
    Screen() : m_stage({}), m_box(m_stage) { Clock::hold(); }

    struct Shown {
        QStringList lines;
        QImage picture;
    };

    Shown toast(const QString& message) {
        m_box.toast(message, {});
        return shown();
    }

    Shown question(const QString& message) {
        m_box.ask(message, {});
        return shown();
    }

private:
    /// The lines of the message and a picture of its box, which holds the label in a row or a column.
    Shown shown() {
        Clock::advance(1000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        const QImage screen = m_stage.window().grabWindow();
        QQuickItem* label = itemNamed(m_stage.layer(Stage::Layer::PopUp), "message");
        if (!label)
            fail("the message box shows no message");
        const QQuickItem* boxItem = label->parentItem()->parentItem();
        const QRectF box = boxItem->mapRectToScene(QRectF({}, boxItem->size()));
        const double scale = screen.width() / double(m_stage.window().width());
        const QRect place =
            QRectF(box.topLeft() * scale, box.size() * scale).toAlignedRect().adjusted(-8, -8, 8, 8) & screen.rect();
        return {label->property("text").toString().split(u'\n'), screen.copy(place)};
    }

    Stage m_stage;
    GeneralConfirmationPanel m_box;
};

/// The toast above the question, on the sheet's ground.
Image cellOf(const QImage& toast, const QImage& question) {
    QImage cell(std::max(toast.width(), question.width()), toast.height() + question.height() + 8,
                QImage::Format_RGB32);
    cell.fill(0x4A4E57);
    QPainter painter(&cell);
    painter.drawImage((cell.width() - toast.width()) / 2, 0, toast);
    painter.drawImage((cell.width() - question.width()) / 2, toast.height() + 8, question);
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

    Screen screen;
    const QStringList ids = messageIds();
    ContactSheet sheet({.cellSide = cellSide, .columns = columns, .rows = int(ids.size() + columns - 1) / columns});
    for (const QString& id : ids) {
        const QString message = qtTrId(qPrintable(id));
        const Screen::Shown toast = screen.toast(message);
        const Screen::Shown question = screen.question(message);
        for (const auto& [box, shown] : {std::pair{"toast", &toast}, std::pair{"question", &question}})
            for (qsizetype line = 0; line < shown->lines.size(); ++line)
                table.write(
                    QString("%1\t%2\t%3\t%4\n").arg(id, box).arg(line + 1).arg(field(shown->lines[line])).toUtf8());
        sheet.add(id, cellOf(toast.picture, question.picture));
    }
    sheet.save(folder.path(), locale);
}

const Command texts("texts LOCALE DIR", renderTexts);

} // namespace
