#include "ViewEngine.h"
