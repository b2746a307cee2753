#pragma once

#include "collage/model/TemplateChild.h"
#include "collage/model/TemplateVo.h"

#include <QObject>
#include <functional>

/// The cells of a collage, back to front, with their photos and the one that is selected.
/// Photos are named by their ids, since a move or a new layout may take one elsewhere at any time.
class Template : public QObject {
    Q_OBJECT

public:
    explicit Template(const TemplatePreset& preset);

    /// Another layout: the photos close up from its first cell on, and those that find no cell are dropped.
    void createTemplate(const TemplatePreset& preset);
    const TemplateVo& properties() const { return m_properties; }
    void changeGap(double gap);
    void changeRoundness(double roundness);

    const std::vector<TemplateChild>& cells() const { return m_cells; }
    /// Both are null when there is none.
    const TemplateChild* cellAt(QPointF point) const;
    const TemplateChild* cellOf(PhotoId id) const;
    int getEmptyChildCount() const;

    /// Puts the photo into the first empty cell. False when there is none.
    bool addItem(CellPhoto photo);
    /// Changes the cell that holds a photo, if any does. A selected cell stays selected while it holds one.
    void change(PhotoId id, const std::function<void(TemplateChild&)>& edit);
    /// Gives a photo back the pixels that its file holds, as they were before they were released; without them the
    /// cell becomes empty.
    void reload(PhotoId id, const Image& fromFile);
    /// How many of the photos would find no cell in this layout.
    int photosLeftOutBy(const TemplatePreset& preset) const;
    /// Moves the photo to the cell at the point, swapping it with one that is there, and ends the selection.
    /// False when that is its own cell, or none: then nothing changes.
    bool dropItem(PhotoId id, QPointF point);
    /// Releases the pixels of every photo, or of all but the selected one.
    void backupAndDisposeBitmap(bool all);
    /// Empties every cell, and puts spacing and corners back to the catalogue's.
    void clearAll();

    PhotoId selectedPhoto() const { return m_selected; }
    const TemplateChild* selectedItem() const { return cellOf(m_selected); }
    /// An id that no cell holds, such as `None`, ends the selection.
    void select(PhotoId id);

signals:
    /// Anything that the canvas shows of the cells.
    void changed();
    /// What a picture of the collage would show of its cells: their photos, where those lie, the layout, its spacing or
    /// its corners. Selections and the pixels that are let go and read again meanwhile are no part of it.
    void edited();
    void selectionChanged();
    /// Another cell has become the selected one.
    void selecteditem();

private:
    TemplateChild* writable(const TemplateChild* cell);
    void redraw();

    TemplateVo m_properties;
    std::vector<TemplateChild> m_cells;
    PhotoId m_selected = PhotoId::None;
};
