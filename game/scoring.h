// What a landing scores, and how the level and the fall interval rise.
#pragma once

const int TopLevel = 20;
const int BlocksPerLevel = 50;      // removed blocks that raise the level by one
const float FirstInterval = 0.75f;  // seconds per row at level 1

// Points for a landing that removes `cleared` blocks at `level`.
int LandingScore(int cleared, int level);

// Raises the level by one when totalCleared has reached nextLevelAt and the level is below 20: nextLevelAt
// grows by 50 and baseInterval (seconds per row) shrinks by the old level's factor. At most one level a call.
// Returns true when the level rose.
bool RaiseLevel(int totalCleared, int& level, int& nextLevelAt, float& baseInterval);
