/*
 * Runs a manifest as one build step: it parses the recipes, bakes them in parallel into a freshly
 * emptied folder, and then writes a dependency rule and a stamp. A failing recipe does not stop
 * the others, but it keeps both of those files from being written, so the stamp is renewed only
 * after a complete bake.
 */
#include "bake/Generator.h"

#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QThreadPool>
#include <atomic>
#include <cstdio>
#include <stdexcept>

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A write may only fill the buffer; the flush brings out errors such as a full disk.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("cannot write " + path.toStdString());
}

/// Bakes every recipe, and reports each one that fails.
bool bakeAll(const std::vector<Recipe>& recipes, QDir folder) {
    // Clears out pictures whose recipes have left the manifest.
    folder.removeRecursively();
    std::atomic<bool> succeeded = true;
    QThreadPool pool;
    for (const Recipe& recipe : recipes)
        pool.start([&, path = folder.filePath(recipe.key)] {
            // An exception that left the task would end the whole process, so it is caught and
            // reported here.
            try {
                const Artwork artwork = bake(recipe);
                write(path + '.' + artwork.suffix, artwork.bytes);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s: %s\n", qUtf8Printable(recipe.key), error.what());
                succeeded = false;
            }
        });
    // The tasks hold references to the recipes and the flag, so they must finish before this
    // function returns.
    pool.waitForDone();
    return succeeded;
}

/// The rule that tells the build which files the recipes read.
QByteArray dependencies(const QString& stamp, const QString& manifest, const std::vector<Recipe>& recipes) {
    const auto escaped = [](QString path) { return path.replace(' ', "\\ "); };
    // A rule that named no file would count as missing, and be baked again by every build.
    QString rule = escaped(stamp) + ": " + escaped(manifest);
    // Any word may name a file, so each is tested instead of knowing which arguments a generator
    // reads.
    for (const Recipe& recipe : recipes)
        for (const QString& word : recipe.arguments + recipe.options.values() + QStringList{recipe.source})
            if (isFile(word) && !word.startsWith("node_modules/"))
                rule += ' ' + escaped(QFileInfo(word).absoluteFilePath());
    return rule.toUtf8() + '\n';
}

} // namespace

int main(int argc, char** argv) {
    // Must be set before the application object, which picks its platform plugin when it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("default.warning=false"); // a build machine has no desktop to complain about
    const QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules({});
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage, from art/: %s MANIFEST FOLDER STAMP\n", argv[0]);
        return 2;
    }
    try {
        const auto recipes = parseManifest(QString::fromUtf8(Artwork::file(arguments[1]).bytes));
        if (!bakeAll(recipes, arguments[2]))
            return 1;
        write(arguments[3] + ".d", dependencies(arguments[3], arguments[1], recipes));
        // Last, so that a failure to write the rule leaves the stamp as it was.
        write(arguments[3], "baked\n");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(arguments[1]), error.what());
        return 1;
    }
}
