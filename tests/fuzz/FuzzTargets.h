#pragma once

#include <QByteArrayList>
#include <span>

/// Code that reads bytes from outside the application.
struct FuzzTarget {
    const char* name;
    /// Whether the bytes were taken as sound. Throws std::logic_error when the code breaks a promise.
    bool (*accepts)(const QByteArray& bytes);
    /// Sound inputs for the fuzzer to start from.
    QByteArrayList (*seeds)();
};

std::span<const FuzzTarget> fuzzTargets();
