// fuzz --TARGET CORPUS_FOLDER_OR_FILE [libFuzzer options]; libFuzzer passes over arguments that begin with "--".

#include "fuzz/FuzzTargets.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const FuzzTarget* chosen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The picture formats' plug-ins are found through the application.
    new QCoreApplication(*argc, *argv);
    const QStringList arguments = QCoreApplication::arguments();
    for (const FuzzTarget& target : fuzzTargets()) {
        if (arguments.value(1) == QString("--") + target.name)
            chosen = &target;
    }
    if (!chosen)
        qFatal("The first argument names no target");

    if (const QString corpus = arguments.value(2); QFileInfo(corpus).isDir()) {
        int number = 0;
        for (const QByteArray& seed : chosen->seeds())
            replaceFile(corpus + "/seed-" + QString::number(++number), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    // Not a copy, whose terminating zero would hide a read just past the end.
    chosen->accepts(QByteArray::fromRawData(data, static_cast<qsizetype>(size)));
    return 0;
}
