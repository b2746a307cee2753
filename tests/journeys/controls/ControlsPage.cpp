/*
 * Wraps a test's QML in a page, puts it on a fresh stage and lets the test talk to it. Handlers on
 * the page collect texts, which notes() fetches through run().
 */
#include "ControlsPage.h"

#include "assets/Fonts.h"
#include "assets/Texts.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlExtensionPlugin>

// Statically linked QML modules have to be imported by name, or the page's import lines would
// fail.
Q_IMPORT_QML_PLUGIN(Zolvani_CorePlugin)
Q_IMPORT_QML_PLUGIN(Zolvani_ControlsPlugin)

namespace {

constexpr auto pageAround = R"(
    import QtQuick
    import Zolvani.Controls
    import Zolvani.Core
    Rectangle {
        property var noted: []
        function note(text) { noted.push(text) }
        width: Metrics.applicationWidth
        height: Metrics.applicationHeight
        %1
    })";

} // namespace

void ControlsPage::show(const QString& controls, QSize screen, Pointer pointer) {
    Texts::install("en_US");
    Fonts::load();
    m_stage = std::make_unique<Stage>(Stage::Screen{.size = screen, .dpi = screen.width() / 2});

    // Has to precede creation, as the page's first bindings already read it.
    m_stage->engine().rootContext()->setContextProperty("given", &m_given);
    QQmlComponent component(&m_stage->engine());
    component.setData(QString(pageAround).arg(controls).toUtf8(), QUrl("qrc:/Page.qml"));
    m_page = qobject_cast<QQuickItem*>(component.create());
    if (!m_page)
        throw std::runtime_error(qPrintable(component.errorString()));
    // The QObject parent owns the page, so it goes with its stage; the item parent makes it
    // visible.
    m_page->setParent(m_stage->layer(Stage::Layer::View));
    m_page->setParentItem(m_stage->layer(Stage::Layer::View));
    drive(*m_stage, pointer);
    settle();
}

std::vector<std::string> ControlsPage::notes() {
    std::vector<std::string> texts;
    // splice(0) returns all the notes and empties the array in one go.
    for (const QString& text : run("noted.splice(0)").toStringList())
        texts.push_back(text.toStdString());
    return texts;
}

QVariant ControlsPage::run(const QString& script) {
    // The page is the scope, so scripts reach its ids and properties directly.
    QQmlExpression expression(qmlContext(m_page), m_page, script);
    QVariant result = expression.evaluate();
    if (expression.hasError())
        throw std::runtime_error(qPrintable(expression.error().toString()));
    return result;
}
