#pragma once

#include "Sheet.h"

// The marks that time and handling leave on film, glass and paper. Each is a coverage of the sheet's size.

/// Specks of dust, a few of them as large as `largest`, and the odd curled hair.
Field dust(const Sheet& sheet, int count, float largest);
/// Fine scratches in all directions.
Field scratches(const Sheet& sheet, int count, float longest);
/// The broken upright lines that a film gets in a dirty gate.
Field tramlines(const Sheet& sheet, int count);
/// The short bent fibres of handmade paper. Those that leave by one edge come back in at the opposite one.
Field fibres(const Sheet& sheet, int count);
/// The branching cracks of a dried-out emulsion, running in from the edges.
Field cracks(const Sheet& sheet, int count, float longest);
/// Drops flung from a brush, landing within `reach` of the edges.
Field splatter(const Sheet& sheet, int bursts, float reach);
/// Pale pools with the dark tide line that a drying liquid leaves, clear of the middle, where faces are.
/// The higher `rarity`, the fewer.
Field waterStains(const Sheet& sheet, float cell, float rarity);
/// The rusty spots of old paper, in loose colonies.
Field foxing(const Sheet& sheet);

/// Creases the sheet along a line, with its fibres broken white there.
void fold(Sheet& sheet, QLineF line, float strength);
/// Gives the sheet the mottle and tooth of paper; 1 is a fine drawing paper.
void addPaperTooth(Sheet& sheet, float coarseness);
