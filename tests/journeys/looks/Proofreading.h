#pragma once

#include <QStringList>

class Stage;

/// One line for each fault in front: a missing picture, a bare text key, a character that no font has, or a label that
/// is cut short, shrunk beyond reading or well below its neighbours, or runs outside its parent or the screen.
QStringList proofread(const Stage& stage);
