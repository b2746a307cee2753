#include "bench/Suite.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

/// The unit of every other figure: one core's copy of the photo between two buffers already written to.
void measureCopy() {
    measure("copy", [target = Image()]() mutable {
        const Image& photo = fullPhoto();
        if (target.isNull())
            target = Image::opaque(photo.size(), 0);
        std::memcpy(target.writableRow(0), photo.row(0), sizeof(QRgb) * photo.width() * photo.height());
        return target;
    });
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const QGuiApplication application(argc, argv);
    measureCopy();
    Suite::declareAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
