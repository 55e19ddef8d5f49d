// What a landing scores, and how the level and the fall interval rise.

#include "scoring.h"

const double IntervalFactorBase = 0.84;      // each level's fall interval is the last one's times
const double IntervalFactorPerLevel = 0.0007;  // ... this base plus this much per old level

// Points for a landing that removes `cleared` blocks at `level`: more for every block when many go at once.
int LandingScore(int cleared, int level)
{
    return cleared * (2 * ((level + 4) * cleared + level) + 13);
}

// Raises the level by one when totalCleared has reached nextLevelAt and the level is below 20.
// At most one level a call, so a landing that clears a lot catches up over the following landings.
bool RaiseLevel(int totalCleared, int& level, int& nextLevelAt, float& baseInterval)
{
    if (totalCleared < nextLevelAt || level >= TopLevel)
        return false;
    nextLevelAt += BlocksPerLevel;
    baseInterval = float(baseInterval * (IntervalFactorBase + IntervalFactorPerLevel * level));
    level++;
    return true;
}
