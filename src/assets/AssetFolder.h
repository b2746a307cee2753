#pragma once

#include <QDir>

/// Where the baked pictures, fonts and texts lie: share/zolvani, beside the folder that holds the program.
QDir assetFolder();
