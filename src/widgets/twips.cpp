#include "widgets/twips.h"

#include <cmath>

int twipsToPixels(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}
