#pragma once
// The property grid lives with the model's windows, so that the windows of
// every layer can use it; this header keeps the older include working.

#include "model/gui/PropertyGrid.h"
