#include "core/Stage.h"

#include "core/BackKeyTarget.h"
#include "core/EngineSingleton.h"
#include "core/InputShield.h"
#include "platform/DeviceProfile.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScreen>

namespace {

constexpr QRgb backgroundColor = 0x202734;
/// Leaves room on the monitor for the title bar.
constexpr double largestShareOfMonitor = 0.95;

std::unique_ptr<QQmlEngine> makeEngine() {
    // On a full disk Qt leaves cache files cut short, and crashes on them at every later start.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    return std::make_unique<QQmlEngine>();
}

template <typename Item>
Item* place(QQuickItem* parent, const QRectF& area) {
    auto* item = new Item(parent);
    item->setPosition(area.topLeft());
    item->setSize(area.size());
    return item;
}

/// The item of the layer that shows in front of the others that `is` holds for.
template <typename Predicate>
QQuickItem* frontOf(const QQuickItem& layer, Predicate is) {
    QList<QQuickItem*> items = layer.childItems();
    std::ranges::stable_sort(items, {}, &QQuickItem::z);
    const auto front = std::find_if(items.rbegin(), items.rend(), is);
    return front == items.rend() ? nullptr : *front;
}

/// The pop-up that shows in front of the others of its layer.
QQuickItem* frontShieldOf(const QQuickItem& layer) {
    return frontOf(layer, [](const QQuickItem* item) { return qobject_cast<const InputShield*>(item); });
}

/// Of two items of one parent, whether the first shows in front of the second.
bool isStackedOver(const QQuickItem& front, const QQuickItem& back) {
    if (front.z() != back.z())
        return front.z() > back.z();
    const QList<QQuickItem*> siblings = front.parentItem()->childItems();
    return siblings.indexOf(&front) > siblings.indexOf(&back);
}

/// The child of `parent` that holds `item`, or null.
const QQuickItem* childHolding(const QQuickItem& parent, const QQuickItem& item) {
    const QQuickItem* child = &item;
    while (child && child->parentItem() != &parent)
        child = child->parentItem();
    return child;
}

BackKeyTarget* frontBackKeyTargetOf(const QQuickItem& layer) {
    QQuickItem* front = frontOf(layer, [](QQuickItem* item) {
        const auto* target = dynamic_cast<const BackKeyTarget*>(item);
        return target && item->isVisible() && target->takesBackKey();
    });
    return dynamic_cast<BackKeyTarget*>(front);
}

} // namespace

Stage::Screen Stage::screenOf(const DeviceProfile& profile) {
    return {profile.screenSize, profile.dpi, profile.osDescription};
}

Stage::Stage(const Screen& screen)
    : m_screenSize(screen.size), m_usableArea(PublicVarsList::usableArea(screen.size, screen.osDescription)),
      m_gLength(m_usableArea.size(), screen.dpi), m_engine(makeEngine()), m_window(std::make_unique<QQuickWindow>()),
      m_screen(place<QQuickItem>(m_window->contentItem(), m_usableArea)) {
    m_engine->addImportPath(":/qml");
    provideSingleton(*m_engine, *this);
    provideSingleton(*m_engine, m_gLength);

    m_screen->setClip(true);
    m_screen->setTransformOrigin(QQuickItem::TopLeft);
    const QRect area({}, m_usableArea.size());
    for (QQuickItem*& layer : m_layers)
        layer = place<QQuickItem>(m_screen, area);
    m_inputLock = place<InputShield>(m_screen, area);
    m_inputLock->stackBefore(layer(Layer::Device));
    m_inputLock->setVisible(false);

    m_window->setTitle("Zolvani");
    m_window->setColor(backgroundColor);
    m_window->resize(m_screenSize);
    m_window->installEventFilter(this);
    connect(m_window.get(), &QWindow::widthChanged, this, &Stage::fitToWindow);
    connect(m_window.get(), &QWindow::heightChanged, this, &Stage::fitToWindow);
    connect(m_window.get(), &QWindow::screenChanged, this, &Stage::fitToWindow);
    fitToWindow();
}

Stage::~Stage() {
    m_window->disconnect(this);
    m_window->removeEventFilter(this);
    clear();
}

Stage* Stage::create(QQmlEngine* engine, QJSEngine*) {
    return providedSingleton<Stage>(engine);
}

void Stage::show() {
    const QSize room = m_window->screen()->availableSize() * largestShareOfMonitor;
    m_window->resize(m_screenSize.scaled(room.boundedTo(m_screenSize), Qt::KeepAspectRatio));
    m_window->show();
}

QQuickItem* Stage::makeView(const QString& name, QObject* presenter, QQuickItem* parent) {
    QQmlComponent component(m_engine.get(), QUrl("qrc:/qml/Zolvani/" + name + ".qml"));
    QVariantMap properties{
        {"parent", QVariant::fromValue(parent)}, {"width", parent->width()}, {"height", parent->height()}};
    if (presenter) {
        QQmlEngine::setObjectOwnership(presenter, QQmlEngine::CppOwnership);
        properties.insert("presenter", QVariant::fromValue(presenter));
    }
    auto* view = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
    if (!view)
        qFatal("The view %s cannot be made: %s", qPrintable(name), qPrintable(component.errorString()));
    view->setParent(parent);
    return view;
}

void Stage::clear() {
    for (QQuickItem* layer : m_layers) {
        while (auto* view = layer->findChild<QQuickItem*>({}, Qt::FindDirectChildrenOnly))
            delete view;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Stage::setInputEnabled(bool enabled) {
    m_inputLock->setVisible(!enabled);
}

bool Stage::isInputEnabled() const {
    return !m_inputLock->isVisible();
}

bool Stage::showsPopUp() const {
    return !layer(Layer::PopUp)->childItems().isEmpty() || showsQuestion();
}

bool Stage::showsDeviceScreen() const {
    return !layer(Layer::Device)->childItems().isEmpty();
}

bool Stage::showsQuestion() const {
    return !layer(Layer::Question)->childItems().isEmpty();
}

void Stage::focusFrontPopUp() {
    for (size_t index = m_layers.size(); index-- > 0;) {
        if (QQuickItem* shield = frontShieldOf(*m_layers.at(index))) {
            shield->setFocus(true);
            return;
        }
    }
}

bool Stage::isCovered(const QQuickItem& item) const {
    for (size_t index = 0; index < m_layers.size(); ++index) {
        const QQuickItem* root = childHolding(*m_layers.at(index), item);
        if (!root)
            continue;
        if (!isInputEnabled() && index < static_cast<size_t>(Layer::Device))
            return true;
        if (const QQuickItem* shield = frontShieldOf(*m_layers.at(index)); shield && isStackedOver(*shield, *root))
            return true;
        return std::any_of(m_layers.begin() + static_cast<qsizetype>(index) + 1, m_layers.end(),
                           [](const QQuickItem* later) { return frontShieldOf(*later) != nullptr; });
    }
    return false;
}

// A pop-up that comes over a finger, or the mouse, that is still down ends its press as if it had left the screen:
// what lies beneath is not tapped when it lifts, nor dragged meanwhile.
bool Stage::cancelsCoveredPresses(QPointerEvent& event) const {
    if (event.isBeginEvent())
        return false;
    bool isCancelled = false;
    bool isAnyHeld = false;
    for (const QEventPoint& point : event.points()) {
        const auto* grabber = qobject_cast<const QQuickItem*>(event.exclusiveGrabber(point));
        if (grabber && isCovered(*grabber)) {
            event.setExclusiveGrabber(point, nullptr);
            isCancelled = true;
        } else if (grabber) {
            isAnyHeld = true;
        }
    }
    return isCancelled && !isAnyHeld;
}

bool Stage::eventFilter(QObject*, QEvent* event) {
    if (event->isPointerEvent())
        return cancelsCoveredPresses(static_cast<QPointerEvent&>(*event));
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back)
        return !isInputEnabled() && !showsDeviceScreen();
    // A held key must not step back through every screen and out of the application.
    if (key->isAutoRepeat())
        return true;
    giveBackKey();
    return true;
}

// One press goes to one thing, the front one: a question, then a device's screen, then a help screen or a callout,
// and only then the application's own order.
void Stage::giveBackKey() {
    if (showsQuestion()) {
        emit questionBackKey();
        return;
    }
    for (const Layer front : {Layer::Device, Layer::Top}) {
        if (BackKeyTarget* target = frontBackKeyTargetOf(*layer(front))) {
            target->backKey();
            return;
        }
    }
    if (!showsDeviceScreen())
        emit backKey();
}

void Stage::fitToWindow() {
    const QSizeF window = m_window->size();
    const double scale = std::min(window.width() / m_screenSize.width(), window.height() / m_screenSize.height());
    const QSizeF spare = window - QSizeF(m_screenSize) * scale;
    const QPointF corner = QPointF(spare.width(), spare.height()) / 2 + QPointF(m_usableArea.topLeft()) * scale;
    m_screen->setScale(scale);
    m_screen->setPosition(corner.toPoint());
    m_pixelRatio = scale * m_window->effectiveDevicePixelRatio();
    emit pixelRatioChanged();
}
