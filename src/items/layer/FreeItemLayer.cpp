/*
 * Keeps the items of one canvas in painting order and turns presses, edits and deletions into
 * changes of that list. A press is looked up from the top down, and the transform tool then
 * carries the drag and reports its moves back here. Additions, moves, new looks, reordering and
 * deletions pass through noteChange(), which announces an edit only when a picture would show it.
 * Deletion takes two steps: deleteItem() starts the fade, and remove() destroys the item
 * afterwards.
 */
#include "items/layer/FreeItemLayer.h"

#include "raster/Blend.h"

namespace {

constexpr QPointF copyOffset(5, 5);

bool isText(const std::unique_ptr<FreeItem>& item) {
    return qobject_cast<TextTool*>(item.get()) != nullptr;
}

} // namespace

FreeItemLayer::FreeItemLayer(ItemCanvas& canvas, double iconWidthFactor)
    : m_canvas(canvas), m_iconWidthFactor(iconWidthFactor), m_transformTool(iconWidthFactor) {
    connect(&m_transformTool, &QuzTransformManager::moved, this, [this] {
        if (const FreeItem* item = m_transformTool.dispObj())
            noteChange(*item);
    });
}

void FreeItemLayer::setZoom(double zoom) {
    if (std::exchange(m_zoom, zoom) != zoom)
        emit zoomChanged();
}

int FreeItemLayer::textItemscount() const {
    return static_cast<int>(std::ranges::count_if(m_items, isText));
}

int FreeItemLayer::goodieItemscount() const {
    return count() - textItemscount();
}

TextTool& FreeItemLayer::insertText(const QString& text, const FontVo& style) {
    auto made = std::make_unique<TextTool>(text, style, m_iconWidthFactor);
    TextTool& item = *made;
    // The item is placed before it is added, so that listeners to itemAdded() find it in position.
    item.setPlacement(m_canvas.placeText(item.size()));
    add(std::move(made));
    activate(item);
    return item;
}

void FreeItemLayer::changeTextProperties(const QString& text, const FontVo& style) {
    if (TextTool* item = activeText()) {
        item->setFontStyle(text, style);
        activate(*item);
    }
}

GoodieItem& FreeItemLayer::insertGoodies(const GoodiePreset& preset) {
    auto made = std::make_unique<GoodieItem>(preset);
    GoodieItem& item = *made;
    // With a preset factor of 0.5, an icon factor of 2 and a zoom of 0.5, the enlargement is 2 and
    // so is the scale. At a zoom of 1 or more nothing is enlarged.
    const double scale = preset.scaleFactor * m_iconWidthFactor * enlargement();
    item.setPlacement({.position = m_canvas.placeGoodie(item.size() * scale), .scale = scale});
    item.fadeIn();
    add(std::move(made));
    return item;
}

void FreeItemLayer::copyGoodie() {
    const GoodieItem* source = activeGoodie();
    if (!source)
        return;
    ItemPlacement placement = source->placement();
    placement.position += copyOffset;
    // The insert places and scales the twin like any new sticker, so the source's placement and
    // look are set over it afterwards. The list holds pointers, so `source` stays valid when the
    // list grows.
    GoodieItem& copy = insertGoodies(source->preset());
    copy.setPlacement(placement);
    copy.setLook({.opacity = source->look().opacity, .color = source->look().color});
}

void FreeItemLayer::transformToolForward() {
    shift(1);
}

void FreeItemLayer::transformToolBackward() {
    shift(-1);
}

void FreeItemLayer::deleteItem() {
    FreeItem* item = m_transformTool.dispObj();
    if (!item)
        return;
    m_transformTool.activateSprite(nullptr);
    item->fadeOut();
    // fadeOut() has already marked the item as leaving, so it counts as unpainted here and the
    // edit is announced now, not when the fade ends.
    noteChange(*item);
    after(item, FreeItem::fadeMs, [this, item] { remove(*item); });
}

void FreeItemLayer::clearFreeItem() {
    // The transform tool lets go of its item before the items are destroyed. `m_painted` is
    // emptied too, since it holds bare addresses that a later item could be given again.
    m_transformTool.activateSprite(nullptr);
    m_handlesLevel = 0;
    m_items.clear();
    m_painted.clear();
}

bool FreeItemLayer::takesPressAt(QPointF point) const {
    return hitAt(point).item != nullptr;
}

void FreeItemLayer::press(QPointF point) {
    const Hit hit = hitAt(point);
    if (hit.isHandle) {
        m_transformTool.beginTurn();
    } else if (hit.item) {
        // Activating the same item again would reset the level of its handles, which shift() may
        // have left above the item.
        if (hit.item != m_transformTool.dispObj())
            activate(*hit.item);
        m_transformTool.beginMove(point);
    }
}

bool FreeItemLayer::hasItems() const {
    return std::ranges::any_of(m_items, [this](const auto& item) { return isPainted(*item); });
}

void FreeItemLayer::paintInto(Image& picture) const {
    const QTransform toPixels = m_canvas.scaleTo(picture.size());
    for (const auto& item : m_items) {
        if (!isPainted(*item))
            continue;
        if (const ItemPixels pixels = item->rendered(toPixels, picture.rect()); !pixels.image.isNull())
            draw(picture, pixels.image, {.at = pixels.at});
    }
}

bool FreeItemLayer::isPainted(const FreeItem& item) const {
    return !item.isLeaving() && !(m_leavesOut && m_leavesOut(item));
}

// Both the state before and the state after count. A text that drops out of the picture is
// announced once, because it was painted until then; further changes while it stays out are
// silent.
void FreeItemLayer::noteChange(const FreeItem& item) {
    const bool wasPainted = m_painted.contains(&item);
    const bool painted = isPainted(item);
    if (painted)
        m_painted.insert(&item);
    else
        m_painted.erase(&item);
    if (painted || wasPainted)
        emit edited();
}

// The look is connected before itemAdded() goes out, so a change that a listener makes is already
// noticed.
void FreeItemLayer::add(std::unique_ptr<FreeItem> item) {
    m_items.push_back(std::move(item));
    const FreeItem* added = m_items.back().get();
    connect(added, &FreeItem::lookChanged, this, [this, added] { noteChange(*added); });
    emit itemAdded(m_items.back().get());
    emit orderChanged();
    noteChange(*added);
}

void FreeItemLayer::remove(const FreeItem& item) {
    const int index = getFreeChildIndex(item);
    // The kind is read while the item still exists, as it decides which signal follows.
    const bool wasText = isText(m_items[index]);
    m_painted.erase(&item);
    m_items.erase(m_items.begin() + index);
    // The handles stay above the same neighbours: with a level of 3, removing the item at index 0
    // gives 2.
    if (index < m_handlesLevel)
        --m_handlesLevel;
    emit orderChanged();
    if (!wasText) {
        emit goodieDeleted();
        return;
    }
    // An item that the user has picked during the fade stays active.
    if (!m_transformTool.dispObj())
        autoFocusLastText();
    emit textDeleted();
}

void FreeItemLayer::activate(FreeItem& item) {
    m_transformTool.activateSprite(&item);
    // The level counts the items beneath the handles, so the bottom item, at index 0, gives level
    // 1.
    m_handlesLevel = getFreeChildIndex(item) + 1;
    emit orderChanged();
}

void FreeItemLayer::autoFocusLastText() {
    const auto topmost = std::find_if(m_items.rbegin(), m_items.rend(),
                                      [](const auto& item) { return isText(item) && !item->isLeaving(); });
    if (topmost != m_items.rend())
        activate(**topmost);
}

// Swaps the item with one neighbour after another until it has passed one that overlaps it. In A,
// B, C, where A overlaps only C, moving A forward gives B, C, A. A fading item is passed but does
// not count as an overlap. Without any overlap the item goes to the end of the list.
void FreeItemLayer::shift(int direction) {
    const FreeItem* active = m_transformTool.dispObj();
    if (!active)
        return;
    const int start = getFreeChildIndex(*active);
    int index = start;
    bool passedOverlap = false;
    while (!passedOverlap && index + direction >= 0 && index + direction < count()) {
        const FreeItem& passed = *m_items[index + direction];
        passedOverlap = !passed.isLeaving() && passed.bounds().intersects(active->bounds());
        std::swap(m_items[index], m_items[index + direction]);
        index += direction;
    }
    // The handles do not go down with their item, so that it can still be dragged from behind the others.
    m_handlesLevel = std::max(m_handlesLevel, index + 1);
    emit orderChanged();
    // An item that was already at the end has not moved, and is no edit.
    if (index != start)
        noteChange(*active);
}

void FreeItemLayer::flip(Qt::Orientation orientation) {
    if (GoodieItem* item = activeGoodie()) {
        GoodieLook look = item->look();
        // The exclusive or toggles one axis and leaves the other, so the same flip twice restores
        // the sticker.
        look.flips ^= orientation;
        item->setLook(look);
    }
}

// Searches from the top down. The active item is also tested at the level of its handles, where
// the handle goes before the box. If it was sent from index 2 to 0 among three items, it is still
// tested first, at level 3, and so can be dragged from behind the others.
FreeItemLayer::Hit FreeItemLayer::hitAt(QPointF point) const {
    FreeItem* active = m_transformTool.dispObj();
    for (int level = count(); level > 0; --level) {
        if (active && level == m_handlesLevel) {
            if (m_transformTool.isOnHandle(point, m_zoom))
                return {active, true};
            if (active->contains(point))
                return {active};
        }
        if (FreeItem* item = m_items[level - 1].get(); !item->isLeaving() && item->contains(point))
            return {item};
    }
    return {};
}

// The item must be in the list: for a stranger the result is count(), which is no valid index.
int FreeItemLayer::getFreeChildIndex(const FreeItem& item) const {
    return static_cast<int>(std::ranges::find(m_items, &item, &std::unique_ptr<FreeItem>::get) - m_items.begin());
}
