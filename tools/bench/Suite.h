#pragma once

#include "imaging/blocks/DisplayFit.h"
#include "raster/Image.h"

#include <QString>
#include <functional>

/// A family of measurements. Defining one as a constant, in a file of its own, adds it to the program.
class Suite {
public:
    /// `declare` calls `measure` for each case, once the application is up.
    explicit Suite(std::function<void()> declare);

    static void declareAll();
};

/// Times the work in real time, with making and releasing its result.
void measure(const QString& name, std::function<Image()> work);

/// A photo-like picture of 4032 x 3024.
const Image& fullPhoto();

constexpr QSize previewSize(620, 465);

/// The same picture at the size of a preview.
const Image& previewPhoto();

/// How that preview shows the photo: a full-size result draws the recipes' pixel sizes at its scale.
DisplayFit previewFit();
