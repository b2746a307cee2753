#include "render/ContactSheet.h"

#include "assets/Fonts.h"
#include "imaging/blocks/ImageUtils.h"
#include "raster/Painting.h"
#include "render/ImageFiles.h"

#include <QPainter>
#include <map>

namespace {

constexpr int cellSide = 380;
constexpr int gap = 12;
constexpr int labelHeight = 26;
constexpr int columns = 5;
constexpr int cellsToAPage = 20;

std::map<QString, PhotoSheet::Filler>& fillersByName() {
    static std::map<QString, PhotoSheet::Filler> fillers;
    return fillers;
}

} // namespace

void ContactSheet::add(const QString& label, const Image& picture) {
    m_cells.push_back({label, ImageUtils::matrixResizeImage(picture, {cellSide, cellSide})});
}

void ContactSheet::save(const QString& folder, const QString& name) const {
    const int count = static_cast<int>(m_cells.size());
    for (int first = 0; first < count; first += cellsToAPage) {
        const QString number = count > cellsToAPage ? QString("-%1").arg(first / cellsToAPage + 1) : QString();
        writeImage(page({m_cells.begin() + first, m_cells.begin() + std::min(first + cellsToAPage, count)}),
                   folder + '/' + name + number + ".png");
    }
}

Image ContactSheet::page(const std::vector<Cell>& cells) {
    QSize box(0, 0);
    for (const Cell& cell : cells)
        box = box.expandedTo(cell.picture.size());
    const QSize step = box + QSize(gap, labelHeight + gap);
    const int count = static_cast<int>(cells.size());
    const int rows = (count + columns - 1) / columns;

    Image sheet = Image::opaque({std::min(count, columns) * step.width() + gap, rows * step.height() + gap}, 0x4A4E57);
    paintOn(sheet, [&](QPainter& painter) {
        QFont font = Fonts::regular();
        font.setPixelSize(16);
        painter.setFont(font);
        painter.setPen(Qt::white);
        for (int i = 0; i < count; ++i) {
            const QPoint corner(gap + i % columns * step.width(), gap + i / columns * step.height());
            const QSize spare = (box - cells[i].picture.size()) / 2;
            painter.drawImage(corner + QPoint(spare.width(), spare.height()), cells[i].picture.toQImage());
            painter.drawText(QRect(corner + QPoint(0, box.height()), QSize(box.width(), labelHeight)), Qt::AlignCenter,
                             cells[i].label);
        }
    });
    return sheet;
}

PhotoSheet::PhotoSheet(const char* name, Filler fill) {
    fillersByName().emplace(name, std::move(fill));
}

void PhotoSheet::saveAll(const Image& photo, const QString& folder) {
    for (const auto& [name, fill] : fillersByName()) {
        ContactSheet sheet;
        fill(sheet, photo);
        sheet.save(folder, name);
    }
}
