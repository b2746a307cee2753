#pragma once

#include "raster/Image.h"

#include <QString>
#include <functional>
#include <vector>

/// How large the pictures of a contact sheet are, and how many go on a page.
struct SheetGrid {
    int cellSide = 380;
    int columns = 5;
    int rows = 4;
};

/// Labelled pictures side by side, to be judged by eye.
class ContactSheet {
public:
    explicit ContactSheet(SheetGrid grid = {}) : m_grid(grid) {}

    /// Keeps the picture fitted into a cell.
    void add(const QString& label, const Image& picture);

    /// Writes FOLDER/NAME.png, or NAME-1.png, NAME-2.png and so on when one page is not enough.
    void save(const QString& folder, const QString& name) const;

private:
    struct Cell {
        QString label;
        Image picture;
    };

    Image page(const std::vector<Cell>& cells) const;

    SheetGrid m_grid;
    std::vector<Cell> m_cells;
};

/// A sheet that `render sheets` makes of a photo. Defining one as a constant adds it.
class PhotoSheet {
public:
    using Filler = std::function<void(ContactSheet& sheet, const Image& photo)>;

    PhotoSheet(const char* name, Filler fill, SheetGrid grid = {});

    static void saveAll(const Image& photo, const QString& folder);
};
