#pragma once

#include "core/Stage.h"

#include <QtQml/qqml.h>

/// The stage whose engine made this object.
inline Stage& stageOf(const QObject& madeByQml) {
    return *Stage::create(qmlEngine(&madeByQml), nullptr);
}
