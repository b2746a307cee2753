/*
 * Holds the photos in a vector of cells that matches the layout's matrix item by item, and finds
 * them there by id. Whatever alters the layout, spacing or corners goes through redraw, which
 * resizes the vector and lays out each cell. Changes to the collage's content emit changed and
 * then edited, while selecting, releasing pixels and reading them back emit only changed.
 */
#include "collage/model/Template.h"

namespace {

bool isEmpty(const TemplateChild& cell) {
    return !cell.photo();
}

} // namespace

Template::Template(const TemplatePreset& preset) : m_properties(preset) {
    redraw();
}

void Template::createTemplate(const TemplatePreset& preset) {
    select(PhotoId::None);
    // Only the CellPhoto is carried over, so pinched zooms and pans end here. The new cells have
    // no rectangle until redraw, which also cuts the vector to the matrix: of five photos, a
    // layout of three cells keeps the first three.
    const std::vector<TemplateChild> before = std::exchange(m_cells, {});
    for (const TemplateChild& cell : before) {
        if (const CellPhoto* photo = cell.photo())
            m_cells.emplace_back().addItem(*photo);
    }
    m_properties = TemplateVo(preset);
    redraw();
    emit edited();
}

void Template::changeGap(double gap) {
    if (std::exchange(m_properties.gap, gap) == gap)
        return;
    redraw();
    emit edited();
}

void Template::changeRoundness(double roundness) {
    if (std::exchange(m_properties.itemRoundness, roundness) == roundness)
        return;
    redraw();
    emit edited();
}

const TemplateChild* Template::cellAt(QPointF point) const {
    // The search runs from the end because later cells lie on top. It tests the plain rectangle,
    // so a point in a rounded-off corner still hits the cell.
    const auto topmost = std::find_if(m_cells.rbegin(), m_cells.rend(),
                                      [point](const TemplateChild& cell) { return cell.rect().contains(point); });
    return topmost == m_cells.rend() ? nullptr : &*topmost;
}

const TemplateChild* Template::cellOf(PhotoId id) const {
    const auto found = std::ranges::find_if(
        m_cells, [id](const TemplateChild& cell) { return cell.photo() && cell.photo()->id == id; });
    return found == m_cells.end() ? nullptr : &*found;
}

int Template::getEmptyChildCount() const {
    return static_cast<int>(std::ranges::count_if(m_cells, isEmpty));
}

bool Template::addItem(CellPhoto photo) {
    const auto cell = std::ranges::find_if(m_cells, isEmpty);
    if (cell == m_cells.end())
        return false;
    cell->addItem(std::move(photo));
    emit changed();
    emit edited();
    return true;
}

void Template::change(PhotoId id, const std::function<void(TemplateChild&)>& edit) {
    TemplateChild* cell = writable(cellOf(id));
    if (!cell)
        return;
    edit(*cell);
    if (id == m_selected) {
        // The edit may have put another photo into the cell or emptied it, so the id is read
        // again: if photo 4 gave way to photo 9, the selection moves on to 9. No selecteditem is
        // emitted for that.
        m_selected = cell->photo() ? cell->photo()->id : PhotoId::None;
        if (m_selected != id)
            emit selectionChanged();
    }
    emit changed();
    emit edited();
}

void Template::reload(PhotoId id, const Image& fromFile) {
    if (fromFile.isNull()) {
        // Goes through change so that a selection of this photo ends and edited is emitted, as the
        // picture has lost a photo.
        change(id, &TemplateChild::removeBitmap);
        return;
    }
    if (TemplateChild* cell = writable(cellOf(id))) {
        cell->reBackupBitmapData(fromFile);
        emit changed();
    }
}

int Template::photosLeftOutBy(const TemplatePreset& preset) const {
    const auto photos = std::ranges::count_if(m_cells, [](const TemplateChild& cell) { return !isEmpty(cell); });
    return std::max(0, static_cast<int>(photos) - static_cast<int>(TemplateVo(preset).matrix.items.size()));
}

bool Template::dropItem(PhotoId id, QPointF point) {
    TemplateChild* source = writable(cellOf(id));
    TemplateChild* target = writable(cellAt(point));
    if (!source || !target || source == target)
        return false;
    select(PhotoId::None);
    // A copy, since the source cell is overwritten or emptied before the target takes the photo.
    // In a swap each photo takes on the pan of the cell that it lands in.
    CellPhoto dropped = *source->photo();
    if (target->photo())
        source->addItem(*target->photo());
    else
        source->removeBitmap();
    target->addItem(std::move(dropped));
    emit changed();
    emit edited();
    return true;
}

void Template::backupAndDisposeBitmap(bool all) {
    for (TemplateChild& cell : m_cells) {
        if (all || &cell != selectedItem())
            cell.backupAndDisposeBitmap();
    }
    emit changed();
}

void Template::clearAll() {
    select(PhotoId::None);
    m_cells.clear();
    m_properties.gap = TemplateVo::defaultGap;
    m_properties.itemRoundness = 0;
    redraw();
    emit edited();
}

void Template::select(PhotoId id) {
    const PhotoId selected = cellOf(id) ? id : PhotoId::None;
    // Selecting the selected photo again emits nothing, not even selecteditem.
    if (std::exchange(m_selected, selected) == selected)
        return;
    emit selectionChanged();
    emit changed();
    if (selected != PhotoId::None)
        emit selecteditem();
}

TemplateChild* Template::writable(const TemplateChild* cell) {
    // The pointer must point into m_cells as it is now; one taken before a resize gives a wrong
    // index.
    return cell ? &m_cells[cell - m_cells.data()] : nullptr;
}

void Template::redraw() {
    const std::vector<TemplateMatrixItem>& items = m_properties.matrix.items;
    m_cells.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        m_cells[i].layOut(m_properties.cellRect(items[i]), m_properties.itemRoundness, m_properties.gap);
    emit changed();
}
