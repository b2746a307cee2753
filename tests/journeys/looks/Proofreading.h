#pragma once

#include <QStringList>

class Stage;

/// One line for each fault of a label in front: a bare text key, a character that no font has, or a wording that is
/// cut short, shrunk beyond reading or runs outside its parent or the screen.
QStringList proofread(const Stage& stage);
