/*
 * Gathers labelled pictures, each resized to the grid's cell on arrival, and paints them onto
 * numbered PNG pages. PhotoSheet constants register a filler and a grid under a name; saveAll then
 * hands each filler a fresh sheet with the same photo and saves what it added under that name.
 */
#include "render/ContactSheet.h"

#include "assets/Fonts.h"
#include "imaging/blocks/ImageUtils.h"
#include "raster/Painting.h"
#include "render/ImageFiles.h"

#include <QPainter>
#include <map>

namespace {

constexpr int gap = 12;
constexpr int labelHeight = 26;

struct SheetPlan {
    PhotoSheet::Filler fill;
    SheetGrid grid;
};

std::map<QString, SheetPlan>& plansByName() {
    static std::map<QString, SheetPlan> plans;
    return plans;
}

} // namespace

void ContactSheet::add(const QString& label, const Image& picture) {
    m_cells.push_back({label, ImageUtils::matrixResizeImage(picture, QSizeF(m_grid.cellSide, m_grid.cellSide))});
}

void ContactSheet::save(const QString& folder, const QString& name) const {
    const int count = static_cast<int>(m_cells.size());
    const int cellsToAPage = m_grid.columns * m_grid.rows;
    // With 45 cells at 20 to a page, first is 0, 20 and 40, which gives the suffixes -1, -2 and
    // -3, the last page holding 5 cells. A sheet without cells writes no file.
    for (int first = 0; first < count; first += cellsToAPage) {
        const QString number = count > cellsToAPage ? QString("-%1").arg(first / cellsToAPage + 1) : QString();
        writeImage(page({m_cells.begin() + first, m_cells.begin() + std::min(first + cellsToAPage, count)}),
                   folder + '/' + name + number + ".png");
    }
}

Image ContactSheet::page(const std::vector<Cell>& cells) const {
    const int columns = m_grid.columns;
    // Cells are as large as the largest picture on this page, not cellSide, so pages of one sheet
    // can differ in size.
    QSize box(0, 0);
    for (const Cell& cell : cells)
        box = box.expandedTo(cell.picture.size());
    const QSize step = box + QSize(gap, labelHeight + gap);
    const int count = static_cast<int>(cells.size());
    // Rounds up: 7 cells in 5 columns take (7 + 4) / 5 = 2 rows.
    const int rows = (count + columns - 1) / columns;

    // Each step brings the gap after its cell; the extra gap is the left and top margin.
    Image sheet = Image::opaque({std::min(count, columns) * step.width() + gap, rows * step.height() + gap}, 0x4A4E57);
    paintOn(sheet, [&](QPainter& painter) {
        QFont font = Fonts::regular();
        font.setPixelSize(16);
        painter.setFont(font);
        painter.setPen(Qt::white);
        for (int i = 0; i < count; ++i) {
            const QPoint corner(gap + i % columns * step.width(), gap + i / columns * step.height());
            // Half of the unused room on each side centres a picture smaller than the box.
            const QSize spare = (box - cells[i].picture.size()) / 2;
            painter.drawImage(corner + QPoint(spare.width(), spare.height()), cells[i].picture.toQImage());
            painter.drawText(QRect(corner + QPoint(0, box.height()), QSize(box.width(), labelHeight)), Qt::AlignCenter,
                             cells[i].label);
        }
    });
    return sheet;
}

PhotoSheet::PhotoSheet(const char* name, Filler fill, SheetGrid grid) {
    // A name registered twice keeps its first plan.
    plansByName().emplace(name, SheetPlan{std::move(fill), grid});
}

void PhotoSheet::saveAll(const Image& photo, const QString& folder) {
    for (const auto& [name, plan] : plansByName()) {
        ContactSheet sheet(plan.grid);
        plan.fill(sheet, photo);
        sheet.save(folder, name);
    }
}
