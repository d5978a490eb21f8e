#include "Raster.h"
